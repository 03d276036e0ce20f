#pragma once
// What the accessible parts read of the object that shows a calendar, the widget or the Qt Quick
// item: each gives one, a child of its QObject, so that it lives as long as the object does and
// the parts can find it from the object alone.

#include <QLocale>
#include <QObject>
#include <QRect>
#include <QString>

#include "qvcalendar/host/Geometry.h"

class QWindow;

namespace qv {
class TQVCalendar;
}

namespace qv::qt {

class CalendarDates;

class AccessibleHost : public QObject {
 public:
  explicit AccessibleHost(QObject& shown) : QObject(&shown) {}
  // The host of the object that shows a calendar; null for any other object.
  static AccessibleHost* Of(const QObject* shown);
  // The object whose interface is the group.
  QObject* Shown() const { return parent(); }

  virtual TQVCalendar& Calendar() const = 0;
  virtual CalendarDates& Dates() const = 0;
  // A rectangle of the calendar's client area on the screen.
  virtual QRect ScreenRect(const TRect& client) const = 0;
  virtual QWindow* Window() const = 0;
  // The keys go to the calendar: the day's focus is a focus of its own then.
  virtual bool HasFocus() const = 0;
  virtual QLocale Locale() const = 0;
  virtual bool Visible() const = 0;
  // The name the application gave the calendar; empty for none.
  virtual QString GivenName() const = 0;
};

}  // namespace qv::qt

#pragma once
// The calendar item as assistive technology sees it: the same group, tables and cells as the
// widget's (src/qt/AccessibleCalendar.h), read through the item's host, listed by Qt Quick among
// the scene's accessible items. The month list's overlay has no interface of its own.

#include <QAccessibleObject>

#include "qvcalendar/qt/AccessibleCalendar.h"

namespace qv::qt {
class CalendarDates;
}

namespace qv::quick {

class QVCalendarItem;

// Installs the item's factory (once per process), its host and event source.
void AttachAccessibility(QVCalendarItem& item, qt::CalendarDates& dates);
// Makes Qt Quick list the item among the scene's accessible items, once its QML engine is known.
void ListAccessible(QVCalendarItem& item);

// The item's interface: the group.
class AccessibleCalendarItem : public qt::AccessibleGroup<QAccessibleObject> {
 public:
  AccessibleCalendarItem(QVCalendarItem* item, qt::AccessibleHost& host);
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Grouping; }
  QAccessible::State state() const override;
  QWindow* window() const override;

 private:
  QVCalendarItem* Item() const;
};

}  // namespace qv::quick

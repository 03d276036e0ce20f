// The calendar widget's side of its accessibility: what the parts read of the widget, the
// factory of its interfaces and of its month list's, and its signals passed to the events.

#include <QApplication>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/AccessibleCalendar.h"
#include "qvcalendar/qt/AccessibleEvents.h"
#include "qvcalendar/qt/AccessibleMonthList.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace qv::qt {
namespace {

// The AccessibleHost of one QVCalendarWidget, answering from the widget, its calendar and its
// CalendarDates. It holds them by reference, so it must not outlive them.
class WidgetHost : public AccessibleHost {
 public:
  WidgetHost(QVCalendarWidget& widget, CalendarDates& dates)
      : AccessibleHost(widget), widget_(widget), dates_(dates) {}

  TQVCalendar& Calendar() const override { return widget_.calendar(); }
  CalendarDates& Dates() const override { return dates_; }
  QRect ScreenRect(const TRect& client) const override {
    // Client rects are shifted by the calendar's client origin on screen: a cell at (10, 20) with
    // origin (300, 400) becomes (310, 420), with the same size.
    const TPoint origin = widget_.calendar().ClientToScreen({0, 0});
    return QRect(client.Left + origin.X, client.Top + origin.Y, client.Width(), client.Height());
  }
  QWindow* Window() const override { return widget_.window()->windowHandle(); }
  // Focus on any descendant, such as the calendar's own window, counts as the widget's.
  bool HasFocus() const override { return Inside(QApplication::focusWidget()); }
  QLocale Locale() const override { return widget_.locale(); }
  bool Visible() const override { return widget_.isVisible(); }
  QString GivenName() const override { return widget_.accessibleName(); }

  bool Inside(const QWidget* other) const {
    return other && (other == &widget_ || widget_.isAncestorOf(other));
  }

 private:
  QVCalendarWidget& widget_;
  CalendarDates& dates_;
};

// Qt's factory hook. A calendar widget that has a host gets AccessibleCalendar, and an object that
// CalendarOfMonthList ties to a calendar gets AccessibleMonthList. Anything else returns nullptr,
// leaving it to Qt's other factories.
QAccessibleInterface* CalendarFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QVCalendarWidget*>(object);
  if (AccessibleHost* host = widget ? AccessibleHost::Of(widget) : nullptr) {
    return new AccessibleCalendar(widget, *host);
  }
  if (QVCalendarWidget* owner = CalendarOfMonthList(object)) {
    return new AccessibleMonthList(static_cast<QWidget*>(object), owner);
  }
  return nullptr;
}

}  // namespace

void AttachAccessibility(QVCalendarWidget& widget, CalendarDates& dates) {
  // The function-local static installs the factory once per process, however many widgets are
  // attached.
  static const bool installed = [] {
    QAccessible::installFactory(&CalendarFactory);
    return true;
  }();
  Q_UNUSED(installed);
  auto* host = new WidgetHost(widget, dates);
  auto* events = new AccessibleEvents(*host);
  QObject::connect(&widget, &QVCalendarWidget::focusDateChanged, events,
                   &AccessibleEvents::FocusDayMoved);
  QObject::connect(&widget, &QVCalendarWidget::selectionChanged, events,
                   &AccessibleEvents::SelectionChanged);
  QObject::connect(&widget, &QVCalendarWidget::currentPageChanged, events,
                   &AccessibleEvents::PageChanged);
  // This announces focus only when it comes from outside the widget; moves between the widget's
  // own children stay silent.
  QObject::connect(qApp, &QApplication::focusChanged, events, [host, events](QWidget* old, QWidget* now) {
    if (host->Inside(now) && !host->Inside(old)) events->FocusEntered();
  });
}

}  // namespace qv::qt

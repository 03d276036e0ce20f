// The month buttons in the top corners, pressed as the mouse presses them.

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/AccessibleCalendar.h"
#include "qvcalendar/qt/CalendarDates.h"

namespace qv::qt {

QAccessibleInterface* AccessibleMonthButton::parent() const {
  return Group();
}

QString AccessibleMonthButton::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return CalendarWord(next_ ? "Next month" : "Previous month");
}

// The squares the mouse presses, in the corners that a mirrored calendar swaps.
QRect AccessibleMonthButton::rect() const {
  if (!host_) return {};
  return host_->ScreenRect(host_->Calendar().MonthButtonRect(next_));
}

bool AccessibleMonthButton::CanStep() const {
  if (!host_) return false;
  return next_ ? host_->Calendar().CanGoToNextMonth() : host_->Calendar().CanGoToPrevMonth();
}

QAccessible::State AccessibleMonthButton::state() const {
  QAccessible::State s;
  s.disabled = !CanStep();
  s.invisible = !host_ || !host_->Visible();
  return s;
}

void* AccessibleMonthButton::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList AccessibleMonthButton::actionNames() const {
  return CanStep() ? QStringList{pressAction()} : QStringList{};
}

void AccessibleMonthButton::doAction(const QString& name) {
  if (name != pressAction() || !CanStep()) return;
  host_->Dates().PageBy(next_ ? 1 : -1);
}

}  // namespace qv::qt

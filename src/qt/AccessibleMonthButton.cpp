// The month buttons in the top corners, pressed as the mouse presses them.

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/AccessibleCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace qv::qt {

QAccessibleInterface* AccessibleMonthButton::parent() const {
  return widget_ ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
}

QString AccessibleMonthButton::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return {};
  return CalendarWord(next_ ? "Next month" : "Previous month");
}

// The squares the mouse presses, in the corners that a mirrored calendar swaps.
QRect AccessibleMonthButton::rect() const {
  if (!widget_) return {};
  return ScreenRect(*widget_, widget_->calendar().MonthButtonRect(next_));
}

bool AccessibleMonthButton::CanStep() const {
  if (!widget_) return false;
  return next_ ? widget_->calendar().CanGoToNextMonth() : widget_->calendar().CanGoToPrevMonth();
}

QAccessible::State AccessibleMonthButton::state() const {
  QAccessible::State s;
  s.disabled = !CanStep();
  s.invisible = !widget_ || !widget_->isVisible();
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
  next_ ? widget_->goToNextMonth() : widget_->goToPreviousMonth();
}

}  // namespace qv::qt

// The group's children, and the widget's interface that is the group.

#include "qvcalendar/qt/AccessibleCalendar.h"

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/AccessibleEvents.h"
#include "qvcalendar/qt/AccessibleMonth.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace qv::qt {

// Null when the shown object has no interface or its interface is not a CalendarGroup, since the
// pointer dynamic_cast fails to null.
CalendarGroup* AccessibleOf(const AccessibleHost& host) {
  return dynamic_cast<CalendarGroup*>(QAccessible::queryAccessibleInterface(host.Shown()));
}

CalendarGroup::CalendarGroup(AccessibleHost& host) : host_(&host) { AccessibleEvents::Heard(host); }

// A button id stays 0 until that button is first asked for, so only made buttons are deleted;
// every table id was registered when pushed.
CalendarGroup::~CalendarGroup() {
  for (QAccessible::Id id : tables_) QAccessible::deleteAccessibleInterface(id);
  for (QAccessible::Id id : buttons_) {
    if (id) QAccessible::deleteAccessibleInterface(id);
  }
}

QAccessibleInterface* CalendarGroup::Button(bool next) const {
  // Made on first request and kept: index 1 holds the next-month button, index 0 the previous one.
  QAccessible::Id& id = buttons_[next ? 1 : 0];
  if (!id) id = QAccessible::registerAccessibleInterface(new AccessibleMonthButton(host_, next));
  return QAccessible::accessibleInterface(id);
}

// Prev before next, each only while the calendar shows it, so child indices shift when a button is
// hidden; none once the host is gone.
std::vector<QAccessibleInterface*> CalendarGroup::Buttons() const {
  std::vector<QAccessibleInterface*> shown;
  if (!host_) return shown;
  if (host_->Calendar().PrevMonthButton()) shown.push_back(Button(false));
  if (host_->Calendar().NextMonthButton()) shown.push_back(Button(true));
  return shown;
}

// Tables of panels that a smaller grid no longer has are deleted as soon as the count is asked.
int CalendarGroup::TableCount() const {
  // With the host gone the count is 0 and every table is deleted.
  const auto count = static_cast<std::size_t>(host_ ? PanelCount(*host_) : 0);
  while (tables_.size() > count) {
    QAccessible::deleteAccessibleInterface(tables_.back());
    tables_.pop_back();
  }
  return static_cast<int>(count);
}

AccessibleMonthTable* CalendarGroup::Table(int panel) const {
  if (panel < 0 || panel >= TableCount()) return nullptr;
  // Fills every missing index up to panel, so tables_[i] is always panel i's table.
  while (static_cast<int>(tables_.size()) <= panel) {
    const int next = static_cast<int>(tables_.size());
    tables_.push_back(QAccessible::registerAccessibleInterface(new AccessibleMonthTable(host_, next)));
  }
  return static_cast<AccessibleMonthTable*>(QAccessible::accessibleInterface(tables_[panel]));
}

QAccessibleInterface* CalendarGroup::Cell(const QDate& day) const {
  // An unplaced day keeps panel -1, which Table rejects, giving null.
  const DayPlace place = host_ ? PlaceOfDay(*host_, day) : DayPlace{};
  AccessibleMonthTable* table = Table(place.panel);
  return table ? table->cellAt(place.row, place.column) : nullptr;
}

int CalendarGroup::ChildCount() const {
  return static_cast<int>(Buttons().size()) + TableCount();
}

QAccessibleInterface* CalendarGroup::Child(int index) const {
  const std::vector<QAccessibleInterface*> buttons = Buttons();
  const int count = static_cast<int>(buttons.size());
  // Buttons come first: with both shown, index 2 is table 0; a negative index reaches Table below
  // 0 and yields null.
  if (index >= 0 && index < count) return buttons[index];
  return Table(index - count);
}

QAccessibleInterface* CalendarGroup::FocusChild() const {
  return host_ && host_->HasFocus() ? Cell(host_->Dates().FocusDate()) : nullptr;
}

AccessibleCalendar::AccessibleCalendar(QVCalendarWidget* widget, AccessibleHost& host)
    : AccessibleGroup(host, widget, QAccessible::Grouping) {}

QString AccessibleCalendar::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !Host()) return QAccessibleWidget::text(t);
  return GroupName(*Host());
}

}  // namespace qv::qt

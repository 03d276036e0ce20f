// A day's cell: named by its full date, its states from the selection, the date range and the
// focus, and an action that selects it as a press on it would. The cells of other months' days
// and the blank ones are empty cells: no name, no states, no action.

#include "qvcalendar/qt/AccessibleMonth.h"

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/CalendarDates.h"
#include "qvcalendar/qt/QtConversions.h"

namespace qv::qt {

bool AccessibleDayCell::isValid() const {
  return host_ && place_.panel < PanelCount(*host_);
}

QDate AccessibleDayCell::Day() const {
  return isValid() ? DayInCell(*host_, place_.panel, place_.column, place_.row) : QDate();
}

AccessibleMonthTable* AccessibleDayCell::Table() const {
  CalendarGroup* calendar = host_ ? AccessibleOf(*host_) : nullptr;
  return calendar ? calendar->Table(place_.panel) : nullptr;
}

QAccessibleInterface* AccessibleDayCell::parent() const { return Table(); }

QString AccessibleDayCell::text(QAccessible::Text t) const {
  const QDate day = Day();
  if (!day.isValid()) return {};
  if (t == QAccessible::Name) return DayTitle(host_->Locale(), day);
  if (t != QAccessible::Description) return {};
  const auto flags = PanelData(*host_, place_.panel).Cells[place_.column][place_.row].Flags;
  QStringList notes;
  if (flags & dcToday) notes.append(CalendarWord("Today"));
  if (flags & dcMarked) notes.append(CalendarWord("Marked"));
  return notes.join(QStringLiteral(", "));
}

QRect AccessibleDayCell::rect() const {
  if (!isValid()) return {};
  return host_->ScreenRect(PanelCellRect(*host_, place_.panel, place_.column, place_.row));
}

// Days outside the date range are shown greyed and refuse every selection.
bool AccessibleDayCell::Selectable() const {
  TDate serial = 0;
  return FromQDate(Day(), serial) && host_->Calendar().InDateRange(serial);
}

QAccessible::State AccessibleDayCell::state() const {
  QAccessible::State s;
  const QDate day = Day();
  if (!day.isValid()) return s;
  s.invisible = !host_->Visible();
  s.selectable = s.focusable = Selectable();
  s.disabled = !Selectable();
  s.selected = host_->Dates().IsDaySelected(day);
  s.focused = day == host_->Dates().FocusDate() && host_->HasFocus();
  return s;
}

void* AccessibleDayCell::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

bool AccessibleDayCell::isSelected() const {
  const QDate day = Day();
  return day.isValid() && host_->Dates().IsDaySelected(day);
}

QList<QAccessibleInterface*> AccessibleDayCell::columnHeaderCells() const {
  AccessibleMonthTable* table = Table();
  if (!table) return {};
  return {table->child(AccessibleMonthTable::Cells + place_.column)};
}

QList<QAccessibleInterface*> AccessibleDayCell::rowHeaderCells() const {
  AccessibleMonthTable* table = Table();
  if (!table || !host_->Calendar().ShowWeekNumbers()) return {};
  return {table->child(AccessibleMonthTable::Cells + AccessibleMonthTable::Columns + place_.row)};
}

// Pressing selects the day alone; in multi-select mode the day is toggled in the list instead.
QStringList AccessibleDayCell::actionNames() const {
  if (!Selectable()) return {};
  return {host_->Calendar().MultiSelect() ? toggleAction() : pressAction()};
}

void AccessibleDayCell::doAction(const QString& name) {
  if (!actionNames().contains(name)) return;
  const QDate day = Day();
  // The day becomes the focus day, as a press on it makes it.
  host_->Dates().SetFocusDate(day);
  if (!host_->Calendar().MultiSelect()) return host_->Dates().SelectDate(day);
  QList<QDate> days = host_->Dates().SelectedDates();
  if (!days.removeAll(day)) days.append(day);
  days.isEmpty() ? host_->Dates().ClearSelection() : host_->Dates().SelectDates(days);
}

bool AccessibleHeader::isValid() const {
  return host_ && panel_ < PanelCount(*host_);
}

QAccessibleInterface* AccessibleHeader::parent() const {
  CalendarGroup* calendar = host_ ? AccessibleOf(*host_) : nullptr;
  return calendar ? calendar->Table(panel_) : nullptr;
}

QString AccessibleHeader::text(QAccessible::Text t) const {
  auto* table = static_cast<AccessibleMonthTable*>(parent());
  if (t != QAccessible::Name || !table) return {};
  return column_ ? table->columnDescription(index_) : table->rowDescription(index_);
}

QRect AccessibleHeader::rect() const {
  if (!isValid()) return {};
  const TQVCalendar& c = host_->Calendar();
  const int columns = std::max(1, c.MonthsInWidth());
  const int x = panel_ % columns, y = panel_ / columns;
  return host_->ScreenRect(column_ ? c.TitleRect(x, y, index_) : c.WeekNumberRect(x, y, index_));
}

}  // namespace qv::qt

// A panel's table: its cells and headers on demand, the selection read and written by rows and
// columns of the month's own days.

#include "qvcalendar/qt/AccessibleMonth.h"

#include <algorithm>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/CalendarDates.h"

namespace qv::qt {

// The cells and headers are registered with Qt by id, so the table deletes their interfaces when
// it goes.
AccessibleMonthTable::~AccessibleMonthTable() { Forget(); }

// Const so that child() can call it when the page key changes; each registered id is deleted and
// the map emptied, so the next child() makes and registers new interfaces.
void AccessibleMonthTable::Forget() const {
  for (const auto& [index, id] : children_) QAccessible::deleteAccessibleInterface(id);
  children_.clear();
}

// The first panel's month and the first day of the week place every day; the grid's width says
// which month this panel is.
AccessibleMonthTable::PageKey AccessibleMonthTable::KeyNow() const {
  // A change of year, month, week start or grid width gives a new key, and child() then drops
  // every cached cell.
  const TQVCalendar& c = host_->Calendar();
  return {c.Year(), c.Month(), c.WeekStart(), c.MonthsInWidth()};
}

bool AccessibleMonthTable::isValid() const {
  return host_ && panel_ < PanelCount(*host_);
}

QAccessibleInterface* AccessibleMonthTable::parent() const {
  return Group();
}

int AccessibleMonthTable::childCount() const {
  if (!isValid()) return 0;
  // 42 cells and 7 column headers are always there; the 6 row headers count only while week
  // numbers are shown, so there are 55 children then, 49 otherwise.
  return Cells + Columns + (host_->Calendar().ShowWeekNumbers() ? Rows : 0);
}

QAccessibleInterface* AccessibleMonthTable::MakeChild(int index) const {
  // Cells go row by row: index 17 is column 3 (17 % 7) in row 2 (17 / 7).
  if (index < Cells) {
    return new AccessibleDayCell(host_, panel_, index % Columns, index / Columns);
  }
  // Indices 42 to 48 are the weekday headers, 42 over column 0; from 49 on they are week-number
  // headers, 49 beside row 0.
  if (index < Cells + Columns) return new AccessibleHeader(host_, panel_, true, index - Cells);
  return new AccessibleHeader(host_, panel_, false, index - Cells - Columns);
}

QAccessibleInterface* AccessibleMonthTable::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // When the page key changed since the last call, every cached child is dropped before one is
  // looked up, so an old id never answers for a new day.
  if (const PageKey now = KeyNow(); now != key_) {
    Forget();
    key_ = now;
  }
  // The placeholder id is replaced only on the first request for an index; later calls return the
  // same registered interface.
  auto [it, made] = children_.try_emplace(index, 0);
  if (made) it->second = QAccessible::registerAccessibleInterface(MakeChild(index));
  return QAccessible::accessibleInterface(it->second);
}

int AccessibleMonthTable::indexOfChild(const QAccessibleInterface* child) const {
  // The parent test turns away cells of other panels' tables before the cached ids are searched by
  // pointer.
  if (!child || child->parent() != this) return -1;
  for (const auto& [index, id] : children_) {
    if (QAccessible::accessibleInterface(id) == child) return index;
  }
  return -1;
}

QAccessibleInterface* AccessibleMonthTable::childAt(int x, int y) const {
  return ChildUnder(*this, x, y);
}

QString AccessibleMonthTable::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return {};
  const TQVMonthData& month = PanelData(*host_, panel_);
  return MonthTitle(host_->Locale(), month.Month, month.Year);
}

// From the caption's top left to the last cell's bottom right.
QRect AccessibleMonthTable::rect() const {
  if (!isValid()) return {};
  // Panels fill rows of MonthsInWidth each: with 3 across, panel 4 is in column 1 (4 % 3), row 1
  // (4 / 3); the max keeps a zero width from dividing by zero.
  const int columns = std::max(1, host_->Calendar().MonthsInWidth());
  const TRect caption = host_->Calendar().CaptionRect(panel_ % columns, panel_ / columns);
  const TRect last = PanelCellRect(*host_, panel_, Columns - 1, Rows - 1);
  return host_->ScreenRect(TRect{caption.Left, caption.Top, last.Right, last.Bottom});
}

QAccessible::State AccessibleMonthTable::state() const {
  QAccessible::State s;
  s.invisible = !host_ || !host_->Visible();
  s.multiSelectable = host_ && host_->Calendar().MultiSelect();
  s.extSelectable = true;
  return s;
}

void* AccessibleMonthTable::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return nullptr;
}

QAccessibleInterface* AccessibleMonthTable::cellAt(int row, int column) const {
  if (row < 0 || row >= Rows || column < 0 || column >= Columns) return nullptr;
  // Same row-major order as MakeChild: row 2, column 3 is child 17.
  return child(row * Columns + column);
}

QList<QAccessibleInterface*> AccessibleMonthTable::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  if (!isValid()) return cells;
  for (int row = 0; row < Rows; ++row) {
    for (int column = 0; column < Columns; ++column) {
      // Cells without a valid day, the blank ones and other months' days, are skipped even if
      // their date is selected.
      const QDate day = DayInCell(*host_, panel_, column, row);
      if (day.isValid() && host_->Dates().IsDaySelected(day)) cells.append(cellAt(row, column));
    }
  }
  return cells;
}

QString AccessibleMonthTable::columnDescription(int column) const {
  if (!isValid() || column < 0 || column >= Columns) return {};
  // Column 0 is the calendar's week start, so a column names another weekday when WeekStart
  // changes.
  return WeekdayTitle(host_->Locale(), host_->Calendar().WeekStart(), column);
}

QString AccessibleMonthTable::rowDescription(int row) const {
  if (!isValid() || row < 0 || row >= Rows || !host_->Calendar().ShowWeekNumbers()) return {};
  return QString::fromStdString(PanelData(*host_, panel_).WeekNumbers[row]).trimmed();
}

QList<QDate> AccessibleMonthTable::Line(bool row, int index) const {
  QList<QDate> days;
  // A row walks its 7 columns, a column its 6 rows; invalid days are dropped, so the list holds
  // the month's own days in grid order, earliest first.
  if (!isValid() || index < 0 || index >= (row ? Rows : Columns)) return days;
  for (int i = 0; i < (row ? Columns : Rows); ++i) {
    const QDate day = row ? DayInCell(*host_, panel_, i, index) : DayInCell(*host_, panel_, index, i);
    if (day.isValid()) days.append(day);
  }
  return days;
}

// A row or column of blank cells alone is never selected.
bool AccessibleMonthTable::AllSelected(const QList<QDate>& days) const {
  return !days.isEmpty() && std::all_of(days.begin(), days.end(), [this](const QDate& day) {
           return host_->Dates().IsDaySelected(day);
         });
}

bool AccessibleMonthTable::isRowSelected(int row) const { return AllSelected(Line(true, row)); }

bool AccessibleMonthTable::isColumnSelected(int column) const {
  return AllSelected(Line(false, column));
}

QList<int> AccessibleMonthTable::selectedRows() const {
  QList<int> rows;
  for (int row = 0; row < Rows; ++row) {
    if (isRowSelected(row)) rows.append(row);
  }
  return rows;
}

QList<int> AccessibleMonthTable::selectedColumns() const {
  QList<int> columns;
  for (int column = 0; column < Columns; ++column) {
    if (isColumnSelected(column)) columns.append(column);
  }
  return columns;
}

// In multi-select mode the days join or leave the list; the range store holds one span, so a
// row replaces it and nothing else can be done there.
bool AccessibleMonthTable::Select(const QList<QDate>& days, bool add) {
  // A line of blank cells alone changes nothing and reports failure.
  if (days.isEmpty()) return false;
  if (!host_->Calendar().MultiSelect()) {
    if (!add) return false;
    host_->Dates().SelectRange(days.front(), days.back());
    return true;
  }
  // Each day is removed before it is added back, so no day appears twice; removing a day that was
  // not selected does nothing.
  QList<QDate> selected = host_->Dates().SelectedDates();
  for (const QDate& day : days) {
    selected.removeAll(day);
    if (add) selected.append(day);
  }
  selected.isEmpty() ? host_->Dates().ClearSelection() : host_->Dates().SelectDates(selected);
  return true;
}

bool AccessibleMonthTable::selectRow(int row) { return Select(Line(true, row), true); }

bool AccessibleMonthTable::unselectRow(int row) { return Select(Line(true, row), false); }

bool AccessibleMonthTable::selectColumn(int column) {
  // A column's days lie a week apart, so outside multi-select mode it is refused before Select
  // would take every day from its first to its last as one span.
  return host_ && host_->Calendar().MultiSelect() && Select(Line(false, column), true);
}

bool AccessibleMonthTable::unselectColumn(int column) {
  return Select(Line(false, column), false);
}

void AccessibleMonthTable::modelChange(QAccessibleTableModelChangeEvent* event) {
  // A model reset drops every cached cell and header, as PageChanged does before it sends one.
  if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) Forget();
}

}  // namespace qv::qt

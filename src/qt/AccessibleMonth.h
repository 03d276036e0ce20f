#pragma once
// A month panel as a table of 7 columns (weekdays, the calendar's first day of the week first)
// by 6 rows (weeks). Its children are the 42 cells, row by row, then the 7 column headers, then
// the 6 row headers while week numbers are shown.

#include <QAccessible>
#include <QDate>

#include <map>
#include <tuple>

#include "qvcalendar/qt/AccessibleCalendar.h"

namespace qv::qt {

class AccessibleMonthTable : public AccessibleCalendarPart, public QAccessibleTableInterface {
 public:
  static constexpr int Columns = 7;
  static constexpr int Rows = 6;
  static constexpr int Cells = Columns * Rows;

  AccessibleMonthTable(AccessibleHost* host, int panel)
      : AccessibleCalendarPart(host), panel_(panel) {}
  ~AccessibleMonthTable() override;
  int Panel() const { return panel_; }
  // Drops the cells and headers: the next question makes new ones, with new ids.
  void Forget() const;

  bool isValid() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override { return Columns; }
  int rowCount() const override { return Rows; }
  QList<int> selectedColumns() const override;
  QList<int> selectedRows() const override;
  bool isColumnSelected(int column) const override;
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int column) override;
  bool unselectRow(int row) override;
  bool unselectColumn(int column) override;
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  // What the days of the cells depend on: while it stays, a cell keeps its id and its day.
  using PageKey = std::tuple<int, int, int, int>;
  PageKey KeyNow() const;
  QAccessibleInterface* MakeChild(int index) const;
  // The days of the panel's month in a row or column of cells.
  QList<QDate> Line(bool row, int index) const;
  bool AllSelected(const QList<QDate>& days) const;
  bool Select(const QList<QDate>& days, bool add);

  int panel_;
  mutable std::map<int, QAccessible::Id> children_;
  mutable PageKey key_{};
};

class AccessibleDayCell : public AccessibleCalendarPart,
                          public QAccessibleTableCellInterface,
                          public QAccessibleActionInterface {
 public:
  AccessibleDayCell(AccessibleHost* host, int panel, int column, int row)
      : AccessibleCalendarPart(host), place_{panel, column, row} {}
  QDate Day() const;

  bool isValid() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return place_.column; }
  int rowIndex() const override { return place_.row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  AccessibleMonthTable* Table() const;
  bool Selectable() const;
  DayPlace place_;
};

// A weekday over a column, or a week number beside a row.
class AccessibleHeader : public AccessibleCalendarPart {
 public:
  AccessibleHeader(AccessibleHost* host, int panel, bool column, int index)
      : AccessibleCalendarPart(host), panel_(panel), column_(column), index_(index) {}
  bool isValid() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override {
    return column_ ? QAccessible::ColumnHeader : QAccessible::RowHeader;
  }
  QAccessible::State state() const override { return {}; }

 private:
  int panel_;
  bool column_;
  int index_;
};

}  // namespace qv::qt

// The calendar widget as a screen reader sees it through Qt's accessibility: the tree of the
// group, the month buttons and the month tables, the cells' names and states, and the actions.
// The events are tested on xcb (tests/xcb/AccessibilityEventsTest.cpp): Qt hands them to an
// update handler only on a platform with accessibility, which the offscreen one is not.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <tuple>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Keys.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace {

using qv::qt::QVCalendarWidget;

// The month list's window, while it is shown.
QWidget* ShownMonthList() {
  // The month list is taken to be the first visible tool window among the top-level widgets;
  // nullptr when none is shown, which the caller asserts against before using it.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->windowType() == Qt::Tool && window->isVisible()) return window;
  }
  return nullptr;
}

// Every test starts from the same page, so the rows and columns in the cases below are fixed:
// weeks from Sunday, two panels side by side (December 2026, January 2027), today the 12th.
class WidgetAccessibilityTest : public ::testing::Test {
 protected:
  WidgetAccessibilityTest() {
    widget.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    widget.setFirstWeekDay(QVCalendarWidget::fwdSunday);
    widget.setMonthsInWidth(2);
    widget.setToday(QDate(2026, 12, 12));
    widget.setCurrentPage(2026, 12);
    Group();  // a screen reader has found the widget
  }
  ~WidgetAccessibilityTest() override { widget.setToday(QDate()); }
  // Each helper asks Qt afresh rather than keeping interfaces, since cells of a page left behind
  // are deleted; the tables follow the two month buttons, so panel p is child 2 + p only while
  // both buttons are shown.
  QAccessibleInterface* Group() { return QAccessible::queryAccessibleInterface(&widget); }
  // panel 0 is December 2026, panel 1 January 2027.
  QAccessibleInterface* Table(int panel) { return Group()->child(2 + panel); }
  // Row and column index the six-by-seven day grid of that panel; a missing table gives nullptr
  // instead of a crash.
  QAccessibleInterface* Cell(int panel, int row, int column) {
    QAccessibleInterface* table = Table(panel);
    return table ? table->tableInterface()->cellAt(row, column) : nullptr;
  }
  // A null part prints as "(none)", so a failed lookup shows up in the expectation's message.
  QString Name(QAccessibleInterface* part) { return part ? part->text(QAccessible::Name) : "(none)"; }

  QVCalendarWidget widget;
};

TEST_F(WidgetAccessibilityTest, TheGroupHoldsTheShownButtonsAndOneTablePerPanel) {
  QAccessibleInterface* group = Group();
  ASSERT_TRUE(group);
  EXPECT_EQ(group->role(), QAccessible::Grouping);
  EXPECT_EQ(Name(group), "Calendar");
  // Reading order: the two month buttons first, then one table per panel, left to right.
  const std::vector<std::tuple<QAccessible::Role, QString>> children{
      {QAccessible::Button, "Previous month"},
      {QAccessible::Button, "Next month"},
      {QAccessible::Table, "December 2026"},
      {QAccessible::Table, "January 2027"}};
  // Asserted, not expected, so the loop below never asks for a child that is not there.
  ASSERT_EQ(group->childCount(), static_cast<int>(children.size()));
  for (int i = 0; i < group->childCount(); ++i) {
    QAccessibleInterface* child = group->child(i);
    EXPECT_EQ(child->role(), std::get<0>(children[i])) << i;
    EXPECT_EQ(Name(child), std::get<1>(children[i])) << i;
    EXPECT_EQ(child->parent(), group) << i;
    EXPECT_EQ(group->indexOfChild(child), i);
  }

  // With the previous button hidden and a second row of panels there are one button and four
  // tables (December to March), so the next button moves to child 0 and the tables start at child
  // 1.
  widget.setAccessibleName("Departure");
  widget.setPrevMonthButton(false);
  widget.setMonthsInHeight(2);
  EXPECT_EQ(Name(group), "Departure");
  ASSERT_EQ(group->childCount(), 5);
  EXPECT_EQ(Name(group->child(0)), "Next month");
  EXPECT_EQ(Name(group->child(4)), "March 2027");  // reading order: the second row's right panel
}

// 42 cells are six weeks of seven days; the extra 7 children are the column headers, one per
// weekday.
TEST_F(WidgetAccessibilityTest, ATableIsSevenWeekdaysBySixWeeksWithHeaders) {
  QAccessibleTableInterface* table = Table(0)->tableInterface();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->columnCount(), 7);
  EXPECT_EQ(table->rowCount(), 6);
  EXPECT_EQ(table->columnDescription(0), "Sunday");
  EXPECT_EQ(table->columnDescription(6), "Saturday");
  // Without week numbers the rows carry no description.
  EXPECT_EQ(table->rowDescription(0), "");
  EXPECT_EQ(Table(0)->childCount(), 42 + 7);

  widget.setFirstWeekDay(QVCalendarWidget::fwdMonday);
  widget.setShowWeekNumbers(true);
  EXPECT_EQ(table->columnDescription(0), "Monday");
  EXPECT_EQ(table->columnDescription(6), "Sunday");
  // Week numbers add one row header per week: 42 + 7 + 6.
  EXPECT_EQ(Table(0)->childCount(), 42 + 7 + 6);
  // 1 December 2026 is a Tuesday: with Monday first it sits in column 1 of the first row.
  QAccessibleTableCellInterface* first = Cell(0, 0, 1)->tableCellInterface();
  ASSERT_TRUE(first);
  EXPECT_EQ(Name(Cell(0, 0, 1)), "Tuesday, December 1, 2026");
  EXPECT_EQ(first->rowIndex(), 0);
  EXPECT_EQ(first->columnIndex(), 1);
  EXPECT_EQ(first->table(), Table(0));
  // Each cell links to exactly one column header, named by its weekday, and with week numbers to
  // one row header named like the row.
  ASSERT_EQ(first->columnHeaderCells().size(), 1);
  EXPECT_EQ(first->columnHeaderCells()[0]->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(Name(first->columnHeaderCells()[0]), "Tuesday");
  ASSERT_EQ(first->rowHeaderCells().size(), 1);
  EXPECT_EQ(Name(first->rowHeaderCells()[0]), table->rowDescription(0));
  EXPECT_FALSE(table->rowDescription(0).isEmpty());
}

// With Sunday first, December 2026 starts in column 2 (Tuesday), and the 12th, a Saturday, ends
// row 1; January 2027 starts in column 5 (Friday). The mark function marks the 12th and 25th of
// every month, so 12 January is marked but not today.
TEST_F(WidgetAccessibilityTest, CellsAreNamedByTheirDateAndDescribeTodayAndMarks) {
  widget.setMarkFunction([](const QDate& day) { return day.day() == 12 || day.day() == 25; });
  widget.updateMarks();
  struct Case {
    int panel, row, column;
    QString name, description;
  };
  const Case cases[] = {
      {0, 0, 2, "Tuesday, December 1, 2026", ""},
      {0, 1, 6, "Saturday, December 12, 2026", "Today, Marked"},
      {0, 3, 5, "Friday, December 25, 2026", "Marked"},
      {0, 4, 4, "Thursday, December 31, 2026", ""},
      {0, 0, 0, "", ""},  // 29 November, the previous month's
      {0, 4, 5, "", ""},  // 1 January, shown by its own table
      {1, 0, 5, "Friday, January 1, 2027", ""},
      {1, 2, 2, "Tuesday, January 12, 2027", "Marked"},
  };
  // Cells of a neighbouring month stay in the table with an empty name and are not selectable;
  // their day is named only by its own month's table.
  for (const Case& c : cases) {
    QAccessibleInterface* cell = Cell(c.panel, c.row, c.column);
    ASSERT_TRUE(cell) << c.row << "," << c.column;
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(Name(cell), c.name) << c.row << "," << c.column;
    EXPECT_EQ(cell->text(QAccessible::Description), c.description) << c.name.toStdString();
    // Selectable exactly when the cell names a day of its own month.
    EXPECT_EQ(cell->state().selectable, !c.name.isEmpty()) << c.name.toStdString();
  }
}

// The range runs from 5 December to 20 January and the selection from 30 December to 2 January, so
// it spans both tables: two days in each.
TEST_F(WidgetAccessibilityTest, StatesFollowTheSelectionAndTheDateRange) {
  widget.setDateRange(QDate(2026, 12, 5), QDate(2027, 1, 20));
  widget.setSelectedRange(QDate(2026, 12, 30), QDate(2027, 1, 2));
  struct Case {
    int panel, row, column;
    bool selected, disabled;
  };
  const Case cases[] = {
      {0, 0, 4, false, true},   // 3 December, before the range
      {0, 0, 6, false, false},  // 5 December, its first day
      {0, 4, 3, true, false},   // 30 December
      {1, 0, 6, true, false},   // 2 January
      {1, 3, 3, false, false},  // 20 January, its last day
      {1, 3, 4, false, true},   // 21 January, past it
  };
  for (const Case& c : cases) {
    QAccessibleInterface* cell = Cell(c.panel, c.row, c.column);
    const std::string name = Name(cell).toStdString();
    EXPECT_EQ(cell->state().selected, c.selected) << name;
    EXPECT_EQ(cell->tableCellInterface()->isSelected(), c.selected) << name;
    EXPECT_EQ(cell->state().disabled, c.disabled) << name;
    // A disabled day offers no action at all.
    EXPECT_EQ(cell->actionInterface()->actionNames().isEmpty(), c.disabled) << name;
  }
  QStringList december;
  // Table 0 lists only its own December days; 1 January, also drawn there in row 4, belongs to
  // table 1, whose count is 2 (the 1st and 2nd).
  for (QAccessibleInterface* cell : Table(0)->tableInterface()->selectedCells()) {
    december.append(Name(cell));
  }
  EXPECT_EQ(december, QStringList({"Wednesday, December 30, 2026", "Thursday, December 31, 2026"}));
  EXPECT_EQ(Table(1)->tableInterface()->selectedCellCount(), 2);
}

// Row 2 of December 2026 runs from the 13th to the 19th, so column 4 is Thursday the 17th.
TEST_F(WidgetAccessibilityTest, ACellsActionSelectsItsDayOrTogglesItInMultiSelect) {
  QAccessibleActionInterface* seventeenth = Cell(0, 2, 4)->actionInterface();
  ASSERT_TRUE(seventeenth);
  ASSERT_EQ(seventeenth->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  seventeenth->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(widget.selectedDates(), QList<QDate>{QDate(2026, 12, 17)});
  EXPECT_EQ(widget.focusDate(), QDate(2026, 12, 17));

  // The expected list after the three toggles holds the 17th, so the toggle added that day rather
  // than removing the day pressed above: the multi-select list does not start from the single
  // selection. The list comes back sorted by date, not in toggle order.
  widget.setMultiSelect(true);
  const QString toggle = QAccessibleActionInterface::toggleAction();
  ASSERT_EQ(Cell(0, 2, 4)->actionInterface()->actionNames(), QStringList{toggle});
  Cell(0, 2, 4)->actionInterface()->doAction(toggle);
  Cell(1, 0, 5)->actionInterface()->doAction(toggle);
  Cell(0, 2, 5)->actionInterface()->doAction(toggle);
  EXPECT_EQ(widget.selectedDates(), QList<QDate>({QDate(2026, 12, 17), QDate(2026, 12, 18),
                                                  QDate(2027, 1, 1)}));
  // A second toggle on the 18th removes it again.
  Cell(0, 2, 5)->actionInterface()->doAction(toggle);
  EXPECT_EQ(widget.selectedDates(), QList<QDate>({QDate(2026, 12, 17), QDate(2027, 1, 1)}));

  // A day outside the range offers nothing, and the action does not move the selection to the
  // range's end as setSelectedDate would.
  widget.setDateRange(QDate(2026, 12, 10), QDate());
  // Cell(0, 1, 1) is Monday 7 December, before the new range; the press is sent although the cell
  // lists no action, and the selection stays on the 20th.
  widget.setMultiSelect(false);
  widget.setSelectedDate(QDate(2026, 12, 20));
  Cell(0, 1, 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(widget.selectedDates(), QList<QDate>{QDate(2026, 12, 20)});
}

// Row 1 is 6 to 12 December; without multi-select a whole row is one range selection, so only its
// ends are checked.
TEST_F(WidgetAccessibilityTest, RowsAreSelectedThroughTheTable) {
  QAccessibleTableInterface* table = Table(0)->tableInterface();
  ASSERT_TRUE(table->selectRow(1));
  EXPECT_EQ(widget.selectedDates().front(), QDate(2026, 12, 6));
  EXPECT_EQ(widget.selectedDates().back(), QDate(2026, 12, 12));
  EXPECT_EQ(table->selectedRows(), QList<int>{1});
  EXPECT_TRUE(table->selectedColumns().isEmpty());
  EXPECT_FALSE(table->selectColumn(3));  // no range holds a column

  widget.setMultiSelect(true);
  widget.clearSelection();
  // Column 3 holds five Wednesdays of December (2, 9, 16, 23, 30); the sixth row's Wednesday is in
  // January and is not selected here.
  ASSERT_TRUE(table->selectColumn(3));  // the Wednesdays
  EXPECT_EQ(widget.selectedDates().size(), 5);
  EXPECT_EQ(table->selectedColumns(), QList<int>{3});
  ASSERT_TRUE(table->unselectColumn(3));
  EXPECT_TRUE(widget.selectedDates().isEmpty());
}

// The button interfaces are fetched once and stay valid while the page changes, unlike the cells:
// one step forward to January, two back to November.
TEST_F(WidgetAccessibilityTest, TheMonthButtonsPageAndAreDisabledAtTheRangesEnds) {
  QAccessibleInterface* previous = Group()->child(0);
  QAccessibleInterface* next = Group()->child(1);
  next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(widget.monthShown(), 1);
  previous->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  previous->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(widget.monthShown(), 11);

  // No step may leave both panels without a day of the range.
  widget.setDateRange(QDate(2026, 12, 3), QDate(2027, 1, 30));
  // November and December still show 3 December, so this page is allowed; a step back would show
  // October and November, outside the range, hence the disabled button and the ignored press.
  widget.setCurrentPage(2026, 11);
  EXPECT_TRUE(previous->state().disabled);
  EXPECT_TRUE(previous->actionInterface()->actionNames().isEmpty());
  previous->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(widget.monthShown(), 11);
  EXPECT_FALSE(next->state().disabled);
  // Two steps reach January and February; a third would show only February and March, after 30
  // January.
  next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(widget.monthShown(), 1);
  EXPECT_TRUE(next->state().disabled);
  EXPECT_FALSE(previous->state().disabled);
}

// Cell ids survive a new selection or focus day but not a new page: the old interface is gone, and
// the same position now names a January day.
TEST_F(WidgetAccessibilityTest, CellsKeepTheirIdsWhileThePageStaysAndAreDeletedWhenItChanges) {
  const QAccessible::Id first = QAccessible::uniqueId(Cell(0, 0, 2));
  widget.setSelectedDate(QDate(2026, 12, 9));
  widget.setFocusDate(QDate(2026, 12, 20));
  EXPECT_EQ(QAccessible::uniqueId(Cell(0, 0, 2)), first);

  widget.goToNextMonth();
  EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
  EXPECT_EQ(Name(Cell(0, 0, 5)), "Friday, January 1, 2027");

  // A page changed on the calendar itself, which the widget tells only when it paints next: the
  // cells still do not keep their old days.
  const QAccessible::Id january = QAccessible::uniqueId(Cell(0, 0, 5));
  // Reading the cells again after the calendar's own page change already gives December's days,
  // with January's cell interfaces deleted, without a paint in between.
  widget.calendar().GotoDate(qv::EncodeDate(2026, 12, 1));
  EXPECT_EQ(Name(Cell(0, 0, 2)), "Tuesday, December 1, 2026");
  EXPECT_EQ(QAccessible::accessibleInterface(january), nullptr);

  const QAccessible::Id table = QAccessible::uniqueId(Table(1));
  // With one panel the group is two buttons and one table, and the second table's interface is
  // deleted.
  widget.setMonthsInWidth(1);
  EXPECT_EQ(Group()->childCount(), 3);
  EXPECT_EQ(QAccessible::accessibleInterface(table), nullptr);
}

TEST_F(WidgetAccessibilityTest, TheMonthListIsAListWhoseItemsTakeTheirMonth) {
  // The focus day sets the month the list centres and highlights.
  widget.setFocusDate(QDate(2026, 12, 20));
  qv::TVirtualKey f4 = qv::VK_F4;
  widget.calendar().KeyDown(f4, {});
  QWidget* window = ShownMonthList();
  ASSERT_TRUE(window);
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(Name(list), "Months");
  // The list holds months around the focus month; the middle item is December 2026, so middle + 3
  // is March 2027.
  ASSERT_GE(list->childCount(), 5);
  const int middle = list->childCount() / 2;  // the focus day's month, highlighted
  QAccessibleInterface* december = list->child(middle);
  EXPECT_EQ(december->role(), QAccessible::ListItem);
  EXPECT_EQ(Name(december), "December 2026");
  EXPECT_TRUE(december->state().selected);
  EXPECT_FALSE(list->child(middle + 1)->state().selected);
  EXPECT_EQ(list->focusChild(), december);
  EXPECT_EQ(december->parent(), list);
  EXPECT_EQ(list->indexOfChild(december), middle);

  QAccessibleInterface* march = list->child(middle + 3);
  ASSERT_EQ(Name(march), "March 2027");
  // Pressing an item closes the list and pages the first panel to that month.
  march->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(QDate(widget.yearShown(), widget.monthShown(), 1), QDate(2027, 3, 1));
}

}  // namespace

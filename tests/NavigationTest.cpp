// Moving the view by month, to a date and to today.

#include <limits>

#include "CalendarFixture.h"

using namespace qv;
using qvtest::CalendarTest;
using qvtest::D;

namespace {

class NavigationTest : public CalendarTest {
 protected:
  NavigationTest() {
    ShowWindow();
    CountDatesChanged();
    cal->SetOnSelectionChange([this](TObject*) { ++selectionChanges; });
  }
  // Clearing datesChanged after setting the year and month means that each test counts only the
  // notifications caused by its own navigation steps, not those caused by setting up the view.
  void ShowMonth(int year, int month) {
    cal->SetYear(year);
    cal->SetMonth(month);
    datesChanged.clear();
  }
  // This counts the calls to the selection-change handler that the constructor installs.
  int selectionChanges = 0;
};

// Stepping forward from December 2025 lands on January 2026. Two steps back then reach November
// 2025. Each of the three steps adds one entry to datesChanged.
TEST_F(NavigationTest, MonthStepsCarryTheYear) {
  ShowMonth(2025, 12);
  cal->GotoNextMonth();
  EXPECT_EQ(cal->Year(), 2026);
  EXPECT_EQ(cal->Month(), 1);
  cal->GotoPrevMonth();
  cal->GotoPrevMonth();
  EXPECT_EQ(cal->Year(), 2025);
  EXPECT_EQ(cal->Month(), 11);
  EXPECT_EQ(datesChanged.size(), 3u);
}

// A 3 by 2 grid shows six panels. One step from January 2026 makes February to July visible, so
// the single notification spans 1 February to 31 July 2026. The entry at [2][1], the sixth panel,
// is July.
TEST_F(NavigationTest, ANextMonthStepMovesTheWholeGridAndNotifiesOnce) {
  cal->SetMonthsInWidth(3);
  cal->SetMonthsInHeight(2);
  ShowMonth(2026, 1);
  cal->GotoNextMonth();
  ASSERT_EQ(datesChanged.size(), 1u);
  EXPECT_EQ(datesChanged[0].first, D(2026, 2, 1));
  EXPECT_EQ(datesChanged[0].last, D(2026, 7, 31));
  EXPECT_EQ(cal->Months()[2][1].Month, 7);
  EXPECT_GT(Repaints(), 0);
}

// With two panels showing February and March 2026, today (10 March) is already visible. Only the
// selection moves to it, and there is one selection change.
TEST_F(NavigationTest, TodayInALaterPanelIsSelectedWithoutMoving) {
  cal->SetMonthsInWidth(2);
  ShowMonth(2026, 2);
  cal->GotoToday();
  EXPECT_TRUE(datesChanged.empty());
  EXPECT_EQ(cal->Month(), 2);
  EXPECT_EQ(cal->SelectionFromDate(), D(2026, 3, 10));
  EXPECT_EQ(cal->SelectionToDate(), D(2026, 3, 10));
  EXPECT_EQ(selectionChanges, 1);
}

// From June 2020 today is out of view, so March 2026 becomes the first panel. A second call finds
// today visible and selected, so nothing fires again.
TEST_F(NavigationTest, TodayOutOfViewBecomesTheFirstPanelThenNothingMore) {
  ShowMonth(2020, 6);
  cal->GotoToday();
  EXPECT_EQ(cal->Year(), 2026);
  EXPECT_EQ(cal->Month(), 3);
  EXPECT_EQ(datesChanged.size(), 1u);
  EXPECT_EQ(selectionChanges, 1);
  cal->GotoToday();
  EXPECT_EQ(datesChanged.size(), 1u);
  EXPECT_EQ(selectionChanges, 1);
}

// In multi-select mode today becomes the from/to range, but it is not added to the selection list.
TEST_F(NavigationTest, TodayInMultiSelectModeSetsTheRangeAndLeavesTheList) {
  cal->SetMultiSelect(true);
  cal->AddSelection(D(2026, 3, 2), D(2026, 3, 3));
  cal->GotoToday();
  EXPECT_EQ(cal->Selections(), (std::vector<TDate>{D(2026, 3, 2), D(2026, 3, 3)}));
  EXPECT_EQ(cal->SelectionFromDate(), D(2026, 3, 10));
  EXPECT_FALSE(cal->IsDaySelected(D(2026, 3, 10)));
}

TEST_F(NavigationTest, GotoDateMakesTheMonthTheFirstPanel) {
  cal->SetMonthsInWidth(3);
  ShowMonth(2026, 3);
  cal->SelectDates(D(2026, 3, 5), D(2026, 3, 6));
  // Noon on 31 March still falls in March, which is already the first panel, so the view does not
  // move.
  cal->GotoDate(D(2026, 3, 31) + 0.5);
  EXPECT_TRUE(datesChanged.empty());
  cal->GotoDate(D(2026, 4, 17));
  EXPECT_EQ(cal->Month(), 4);
  EXPECT_EQ(datesChanged.size(), 1u);
  EXPECT_EQ(cal->SelectionFromDate(), D(2026, 3, 5));  // the selection stays
}

// With three panels the first one is pulled back to October 9999, so the last shows December 9999.
// Stepping forward past it changes nothing.
TEST_F(NavigationTest, TheGridNeverLeavesTheCalendar) {
  cal->SetMonthsInWidth(3);
  ShowMonth(9999, 12);
  EXPECT_EQ(cal->Month(), 10);  // the third panel is December 9999
  cal->GotoNextMonth();
  EXPECT_EQ(cal->Year(), 9999);
  EXPECT_EQ(cal->Month(), 10);
  EXPECT_EQ(cal->GetLastVisibleDate(), D(9999, 12, 31));

  ShowMonth(1, 1);
  cal->GotoPrevMonth();
  EXPECT_EQ(cal->Year(), 1);
  EXPECT_EQ(cal->Month(), 1);

  // A date beyond the calendar clamps to the last possible view. Minus infinity and NaN land on
  // year 1.
  cal->GotoDate(1e300);
  EXPECT_EQ(cal->Year(), 9999);
  EXPECT_EQ(cal->Month(), 10);
  cal->GotoDate(-std::numeric_limits<double>::infinity());
  EXPECT_EQ(cal->Year(), 1);
  EXPECT_EQ(cal->Month(), 1);
  cal->GotoDate(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(cal->Year(), 1);

  // Growing the grid at the end pulls the first month back.
  ShowMonth(9999, 10);
  // Six panels must end in December 9999, so the first panel moves back from October to July.
  cal->SetMonthsInHeight(2);
  EXPECT_EQ(cal->Month(), 7);
  EXPECT_EQ(cal->GetLastVisibleDate(), D(9999, 12, 31));
}

}  // namespace

// A date range: the days a user may reach. Outside it days look disabled and are never selected,
// and no navigation leaves a view without a day of it; without one the calendar is as before.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MouseFixture.h"
#include "qvcalendar/calendar/PublishedProperties.h"
#include "qvcalendar/host/RecordingDevice.h"

using namespace qv;
using qvtest::D;
using qvtest::CalendarTest;
using qvtest::MouseTest;

namespace {

class DateRangeTest : public MouseTest {
 protected:
  DateRangeTest() { cal->SetDateRange(D(2026, 3, 5), D(2026, 4, 20)); }

  // The colour the day's number is drawn in.
  TColor NumberColour(TDate day) {
    RecordingDevice device;
    cal->PaintTo(device);
    const std::string text = std::to_string(static_cast<int>(day - D(2026, 3, 1)) + 1);
    const TRect cell = CellOf(day);
    for (const PaintRecord& r : device.Records()) {
      if (r.kind == PaintRecord::Text && r.text == text && r.rect.Left >= cell.Left &&
          r.rect.Top >= cell.Top && r.rect.Right <= cell.Right && r.rect.Bottom <= cell.Bottom) {
        return r.font.Color;
      }
    }
    ADD_FAILURE() << "no number drawn for day " << text;
    return 0;
  }
  TRect CellOf(TDate day) {
    for (int i = 0; i < 7; ++i) {
      for (int t = 0; t < 6; ++t) {
        const TQVDayCell& cell = cal->Months()[0][0].Cells[i][t];
        if ((cell.Flags & dcShown) && cell.Date == day) return cal->CellRect(0, 0, i, t);
      }
    }
    ADD_FAILURE() << "day not shown";
    return {};
  }
};

TEST_F(CalendarTest, WithoutARangeEveryDayOfTheCalendarIsIn) {
  EXPECT_FALSE(cal->HasDateRange());
  EXPECT_EQ(cal->MinimumDate(), MinDateSerial);
  EXPECT_EQ(cal->MaximumDate(), MaxDateSerial);
  EXPECT_TRUE(cal->InDateRange(MinDateSerial));
  EXPECT_TRUE(cal->InDateRange(MaxDateSerial));
  // Nothing of it is written.
  EXPECT_EQ(WriteCalendarProperties(*cal).find("Date"), std::string::npos);
}

TEST_F(DateRangeTest, DaysOutsideAreRefusedWithoutAskingTheVeto) {
  std::vector<TDate> asked;
  cal->SetOnCanSelect([&](TObject*, TDate day, bool&) { asked.push_back(day); });
  EXPECT_FALSE(cal->CanSelect(D(2026, 3, 4)));
  EXPECT_FALSE(cal->CanSelect(D(2026, 4, 21)));
  EXPECT_TRUE(cal->CanSelect(D(2026, 3, 5)));
  EXPECT_TRUE(cal->CanSelect(D(2026, 4, 20)));
  EXPECT_EQ(asked, (std::vector<TDate>{D(2026, 3, 5), D(2026, 4, 20)}));
}

TEST_F(DateRangeTest, TheMouseSelectsOnlyDaysInside) {
  Press(At(D(2026, 3, 2)));
  Release(At(D(2026, 3, 2)));
  EXPECT_EQ(selectionChanges, 0);
  Drag({At(D(2026, 3, 8)), At(D(2026, 3, 3))});
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 5), D(2026, 3, 8)}));
  // A week across the range's first day keeps to the range.
  Press(SideWeek(0));
  Release(SideWeek(0));
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 5), D(2026, 3, 7)}));
}

TEST_F(DateRangeTest, OperationsKeepTheSelectionInside) {
  cal->SelectDates(D(2026, 1, 1), D(2026, 12, 31));
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 5), D(2026, 4, 20)}));
  cal->SetMultiSelect(true);
  cal->AddSelection(D(2026, 4, 18), D(2026, 4, 25));
  EXPECT_EQ(List(), (std::vector<TDate>{D(2026, 4, 18), D(2026, 4, 19), D(2026, 4, 20)}));
  cal->AddSelection(D(2027, 1, 1), D(2027, 1, 5));
  EXPECT_EQ(List().size(), 3u);
}

// A new range moves the selection and the view into it, telling the selection's change once.
TEST_F(CalendarTest, ANewRangeMovesTheSelectionAndTheViewIntoIt) {
  int changes = 0;
  cal->SetOnSelectionChange([&](TObject*) { ++changes; });
  cal->SetYear(2026);
  cal->SetMonth(1);
  cal->SelectDates(D(2026, 1, 10), D(2026, 1, 12));
  cal->AddSelection(D(2026, 1, 10), D(2026, 1, 12));
  cal->AddSelection(D(2026, 3, 8), D(2026, 3, 8));
  changes = 0;
  cal->SetDateRange(D(2026, 4, 20), D(2026, 3, 5));  // either order
  EXPECT_EQ(cal->MinimumDate(), D(2026, 3, 5));
  EXPECT_EQ(cal->MaximumDate(), D(2026, 4, 20));
  EXPECT_EQ(cal->SelectionFromDate(), D(2026, 3, 5));
  EXPECT_EQ(cal->SelectionToDate(), D(2026, 3, 5));
  EXPECT_EQ(cal->Selections(), std::vector<TDate>{D(2026, 3, 8)});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(cal->Month(), 3);
  // A minimum past the maximum takes the maximum with it, and the other way round.
  cal->SetMinimumDate(D(2026, 6, 1));
  EXPECT_EQ(cal->MaximumDate(), D(2026, 6, 1));
  cal->SetMaximumDate(D(2026, 2, 1) + 0.75);  // whole days
  EXPECT_EQ(cal->MinimumDate(), D(2026, 2, 1));
  EXPECT_EQ(cal->MaximumDate(), D(2026, 2, 1));
  // Back to the whole calendar.
  cal->SetDateRange(-1e12, 1e12);
  EXPECT_FALSE(cal->HasDateRange());
}

// A limit lowered after the range was selected refuses even the part inside the new date range:
// no day outside it stays selected.
TEST_F(CalendarTest, ARangeTheLimitRefusesLeavesNoDayOutsideSelected) {
  int changes = 0;
  cal->SetOnSelectionChange([&](TObject*) { ++changes; });
  cal->SelectDates(D(2026, 1, 1), D(2026, 1, 20));
  cal->SetMaxSelections(3);
  changes = 0;
  cal->SetDateRange(D(2026, 1, 5), D(2026, 1, 31));
  EXPECT_FALSE(cal->IsDaySelected(D(2026, 1, 1)));
  EXPECT_EQ(cal->SelectionFromDate(), 0);
  EXPECT_EQ(cal->SelectionToDate(), 0);
  EXPECT_EQ(changes, 1);
}

struct NavigationCase {
  const char* name;
  int width;  // panels in a row
  std::function<void(TQVCalendar&)> go;
  int year, month;  // of the first panel afterwards
  friend void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.name; }
};

class RangeNavigationTest : public DateRangeTest,
                            public ::testing::WithParamInterface<NavigationCase> {};

// No navigation leaves a view without a day of the range: the view stops with one of its months
// in the last or first panel.
TEST_P(RangeNavigationTest, StopsWithADayOfTheRangeInView) {
  cal->SetMonthsInWidth(GetParam().width);
  GetParam().go(*cal);
  EXPECT_EQ(cal->Year() * 100 + cal->Month(), GetParam().year * 100 + GetParam().month);
}

INSTANTIATE_TEST_SUITE_P(
    Views, RangeNavigationTest,
    ::testing::Values(
        NavigationCase{"NextMonthTwice", 1, [](TQVCalendar& c) { c.GotoNextMonth(); c.GotoNextMonth(); }, 2026, 4},
        NavigationCase{"PrevMonth", 1, [](TQVCalendar& c) { c.GotoPrevMonth(); }, 2026, 3},
        NavigationCase{"FarAhead", 1, [](TQVCalendar& c) { c.GotoDate(D(2030, 1, 1)); }, 2026, 4},
        NavigationCase{"YearSetter", 1, [](TQVCalendar& c) { c.SetYear(1990); }, 2026, 3},
        NavigationCase{"ThreePanelsBack", 3, [](TQVCalendar& c) { c.GotoDate(D(2020, 1, 1)); }, 2026, 1},
        NavigationCase{"ThreePanelsAhead", 3, [](TQVCalendar& c) { c.GotoDate(D(2030, 1, 1)); }, 2026, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A held month button stops stepping at the range's end and then looks disabled.
TEST_F(DateRangeTest, AHeldButtonStopsAtTheRangesEndAndLooksDisabled) {
  EXPECT_FALSE(cal->CanGoToPrevMonth());
  EXPECT_TRUE(cal->CanGoToNextMonth());
  const TPoint next{cal->ClientWidth() - 2, 2};
  Press(next);
  sim.Advance(2000);
  Release(next);
  EXPECT_EQ(cal->Month(), 4);
  EXPECT_FALSE(cal->CanGoToNextMonth());
  RecordingDevice device;
  cal->PaintTo(device);
  // The flat arrows are polygons: the next one in grey text, the previous one ready again.
  std::vector<TColor> arrows;
  for (const PaintRecord& r : device.Records()) {
    if (r.kind == PaintRecord::Polygon && r.points.front().Y < cal->CaptionHeight()) {
      arrows.push_back(*r.fill);
    }
  }
  EXPECT_EQ(arrows, (std::vector<TColor>{0x000000, 0x808080}));
}

TEST_F(DateRangeTest, DaysOutsideAreDrawnInTheDisabledTextColour) {
  EXPECT_EQ(NumberColour(D(2026, 3, 4)), 0x808080u);
  EXPECT_EQ(NumberColour(D(2026, 3, 5)), 0x000000u);
}

TEST_F(DateRangeTest, TheRangeIsWrittenAndReadAsDays) {
  const std::string written = WriteCalendarProperties(*cal);
  EXPECT_NE(written.find("MinimumDate = 2026-03-05\n"), std::string::npos) << written;
  EXPECT_NE(written.find("MaximumDate = 2026-04-20\n"), std::string::npos) << written;
  TQVCalendar copy;
  ASSERT_TRUE(ReadCalendarProperties(copy, written).Ok);
  EXPECT_EQ(copy.MinimumDate(), D(2026, 3, 5));
  EXPECT_EQ(copy.MaximumDate(), D(2026, 4, 20));
  for (const char* bad : {"MinimumDate = 2026-02-30", "MinimumDate = 10000-01-01",
                          "MinimumDate = 2026-3", "MinimumDate = -5-01-01", "MinimumDate = 46082"}) {
    const PropertyReadResult result = ReadCalendarProperties(copy, bad);
    EXPECT_FALSE(result.Ok) << bad;
    EXPECT_NE(result.Error.find("expects a date yyyy-mm-dd"), std::string::npos) << result.Error;
  }
  EXPECT_EQ(copy.MinimumDate(), D(2026, 3, 5));
}

}  // namespace

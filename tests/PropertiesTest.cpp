// Construction, property clamps and what each setter sets off.

#include <climits>
#include <functional>
#include <string>

#include "CalendarFixture.h"
#include "qvcalendar/calendar/PublishedProperties.h"

using namespace qv;
using qvtest::CalendarTest;
using qvtest::D;

namespace {

// Walks the published property table and, for every entry that carries an initial value, reads
// that property back from the fresh control and compares the two. Entries without an initial value
// are skipped, so this test does not check them.
TEST_F(CalendarTest, FreshControlHasEveryInitialValueOfThePropertyTable) {
  for (const CalendarProperty& property : PublishedProperties()) {
    if (!property.Initial) continue;
    // The property name goes into the failure message, so a mismatch points at its table entry and
    // not only at the loop.
    EXPECT_EQ(property.Get(*cal), *property.Initial) << property.Name;
  }
}

TEST_F(CalendarTest, FreshControlShowsTodaysMonthInOneWhitePanelWithThePreMarginPanelSize) {
  // The expected 2026 and March rely on the fixture's today falling in March 2026.
  EXPECT_EQ(cal->Year(), 2026);
  EXPECT_EQ(cal->Month(), 3);
  EXPECT_EQ(cal->Color(), clWhite);
  EXPECT_TRUE(cal->DoubleBuffered());
  // With one panel and only that month's days visible, the range runs exactly from 1 to 31 March.
  EXPECT_EQ(cal->GetFirstVisibleDate(), D(2026, 3, 1));
  EXPECT_EQ(cal->GetLastVisibleDate(), D(2026, 3, 31));
  // Computed before the margins were set, and kept until the next geometry recomputation.
  EXPECT_EQ(cal->MonthWidth(), 112);
  EXPECT_EQ(cal->MonthHeight(), 99);
  // Nothing above needed a window: construction alone leaves the handle unallocated.
  EXPECT_FALSE(cal->HandleAllocated());
}

// One clamp check. The setter and getter are std::function, so both lambdas and member function
// pointers such as &TQVCalendar::Year fit. The setter is given written, and the getter must then
// return expected.
struct ClampCase {
  const char* name;
  std::function<void(TQVCalendar&, int)> set;
  std::function<int(const TQVCalendar&)> get;
  int written;
  int expected;
};

// Counts, year, month and limits are clamped into range, while the sizes are stored as written
// even at extreme values. For example, MonthsInWidth 11 and INT_MAX both read back 10, but
// BorderWidth INT_MIN reads back INT_MIN.
TEST_F(CalendarTest, OutOfRangeValuesAreClampedAndSizesAreStoredAsGiven) {
  const auto monthsInWidth = [](TQVCalendar& c, int v) { c.SetMonthsInWidth(v); };
  const auto monthsInHeight = [](TQVCalendar& c, int v) { c.SetMonthsInHeight(v); };
  const ClampCase cases[] = {
      {"MonthsInWidth", monthsInWidth, &TQVCalendar::MonthsInWidth, 0, 1},
      {"MonthsInWidth", monthsInWidth, &TQVCalendar::MonthsInWidth, -5, 1},
      {"MonthsInWidth", monthsInWidth, &TQVCalendar::MonthsInWidth, 11, 10},
      {"MonthsInWidth", monthsInWidth, &TQVCalendar::MonthsInWidth, INT_MAX, 10},
      {"MonthsInWidth", monthsInWidth, &TQVCalendar::MonthsInWidth, 4, 4},
      {"MonthsInHeight", monthsInHeight, &TQVCalendar::MonthsInHeight, INT_MIN, 1},
      {"MonthsInHeight", monthsInHeight, &TQVCalendar::MonthsInHeight, 12, 10},
      {"Year", [](TQVCalendar& c, int v) { c.SetYear(v); }, &TQVCalendar::Year, 0, 1},
      {"Year", [](TQVCalendar& c, int v) { c.SetYear(v); }, &TQVCalendar::Year, 10000, 9999},
      {"Month", [](TQVCalendar& c, int v) { c.SetMonth(v); }, &TQVCalendar::Month, 13, 12},
      {"Month", [](TQVCalendar& c, int v) { c.SetMonth(v); }, &TQVCalendar::Month, -1, 1},
      {"MaxSelections", [](TQVCalendar& c, int v) { c.SetMaxSelections(v); },
       &TQVCalendar::MaxSelections, -3, 0},
      {"PopupListDays", [](TQVCalendar& c, int v) { c.SetPopupListDays(v); },
       &TQVCalendar::PopupListDays, -1, 0},
      {"DayWidth", [](TQVCalendar& c, int v) { c.SetDayWidth(v); }, &TQVCalendar::DayWidth, -7,
       -7},
      {"BorderWidth", [](TQVCalendar& c, int v) { c.SetBorderWidth(v); },
       &TQVCalendar::BorderWidth, INT_MIN, INT_MIN},
      {"CaptionHeight", [](TQVCalendar& c, int v) { c.SetCaptionHeight(v); },
       &TQVCalendar::CaptionHeight, INT_MAX, INT_MAX},
  };
  // Each case gets its own fresh calendar, so one clamp cannot become the starting value of the
  // next case.
  for (const ClampCase& c : cases) {
    TQVCalendar fresh;
    c.set(fresh, c.written);
    EXPECT_EQ(c.get(fresh), c.expected) << c.name << " := " << c.written;
  }
}

// What one setter call sets off: a repaint request, OnDatesChanged, a rebuild of the month table
// (seen as OnMark calls) and a recomputation of the panel size.
struct Reaction {
  const char* name;
  std::function<void(TQVCalendar&)> change;
  // Whether the change must raise the window's invalidate count.
  bool repaint;
  bool datesChanged;
  // Whether OnMark ran during the change, which is how a rebuild of the month table shows up.
  bool layout;
  // Whether the panel and client sizes must agree with the stored sizes after the change.
  bool geometry;
};

class SetterReactionTest : public CalendarTest {
 protected:
  // Runs one Reaction against cal and checks all four flags, each as a yes or no. Any number of
  // repaints, events or marks counts as a single reaction.
  void Expect(const Reaction& r) {
    // The window is shown first, so that invalidations are counted against a real handle.
    ShowWindow();
    datesChanged.clear();
    int marks = 0;
    cal->SetOnMark([&marks](TObject*, TDate, bool&) { ++marks; });
    // Assigning OnMark rebuilds the table by itself and calls the handler once per day, so the
    // count is zeroed again afterwards. That way only the setter's rebuild is counted.
    marks = 0;
    // Repaints from showing the window and from assigning OnMark are cleared here, so they are not
    // charged to the setter.
    sim.ResetInvalidateCount(cal->Handle());
    r.change(*cal);
    EXPECT_EQ(Repaints() > 0, r.repaint) << r.name;
    EXPECT_EQ(!datesChanged.empty(), r.datesChanged) << r.name;
    EXPECT_EQ(marks > 0, r.layout) << r.name;
    if (r.geometry) {
      // A setter that stored a size without recomputing leaves the panel out of step with it.
      EXPECT_EQ(cal->MonthWidth(), 7 * cal->DayWidth() + 2 * cal->BorderWidth()) << r.name;
      // The height is six day rows plus the caption, the titles and 3.
      EXPECT_EQ(cal->MonthHeight(),
                6 * cal->DayHeight() + cal->CaptionHeight() + cal->TitlesHeight() + 3)
          << r.name;
      // The client size is the panel size multiplied by the panel counts, so three panels across
      // take three panel widths.
      EXPECT_EQ(cal->ClientWidth(), cal->MonthsInWidth() * cal->MonthWidth()) << r.name;
      EXPECT_EQ(cal->ClientHeight(), cal->MonthsInHeight() * cal->MonthHeight()) << r.name;
    }
  }
};

// Each setter has its own mix of reactions. BorderWidth repaints and recomputes the geometry but
// does not rebuild the table. Size setters recompute without repainting, and SelectionKind,
// MaxSelections, SideWeekSelect and PopupListDays set off nothing.
TEST_F(SetterReactionTest, EachSetterReactsInItsOwnWay) {
  const Reaction reactions[] = {
      {"FirstWeekDay", [](TQVCalendar& c) { c.SetFirstWeekDay(fwdMonday); }, true, true, true,
       false},
      {"MonthsInWidth", [](TQVCalendar& c) { c.SetMonthsInWidth(3); }, true, true, true, true},
      {"MonthsInHeight", [](TQVCalendar& c) { c.SetMonthsInHeight(2); }, true, true, true, true},
      {"Year", [](TQVCalendar& c) { c.SetYear(2030); }, true, true, true, false},
      {"Month", [](TQVCalendar& c) { c.SetMonth(7); }, true, true, true, false},
      {"ShowPrevMonth", [](TQVCalendar& c) { c.SetShowPrevMonth(true); }, true, false, true,
       false},
      {"ShowNextMonth", [](TQVCalendar& c) { c.SetShowNextMonth(true); }, true, false, true,
       false},
      {"UpdateChanges", [](TQVCalendar& c) { c.UpdateChanges(); }, true, false, true, false},
      {"DayWidth", [](TQVCalendar& c) { c.SetDayWidth(20); }, false, false, false, true},
      {"DayHeight", [](TQVCalendar& c) { c.SetDayHeight(20); }, false, false, false, true},
      {"CaptionHeight", [](TQVCalendar& c) { c.SetCaptionHeight(20); }, false, false, false,
       true},
      {"TitlesHeight", [](TQVCalendar& c) { c.SetTitlesHeight(20); }, false, false, false, true},
      {"FixedSize", [](TQVCalendar& c) { c.SetFixedSize(false); }, false, false, false, true},
      {"BorderWidth", [](TQVCalendar& c) { c.SetBorderWidth(4); }, true, false, false, true},
      {"FlatLook", [](TQVCalendar& c) { c.SetFlatLook(false); }, true, false, false, false},
      {"ShowLines", [](TQVCalendar& c) { c.SetShowLines(false); }, true, false, false, false},
      {"TodayColor", [](TQVCalendar& c) { c.SetTodayColor(clBlue); }, true, false, false, false},
      {"DayAlignment", [](TQVCalendar& c) { c.SetDayAlignment(taLeftJustify); }, true, false,
       false, false},
      {"ShowWeekNumbers", [](TQVCalendar& c) { c.SetShowWeekNumbers(true); }, true, false, false,
       false},
      {"CustomCellsDraw", [](TQVCalendar& c) { c.SetCustomCellsDraw(true); }, true, false, false,
       false},
      {"SelectionKind", [](TQVCalendar& c) { c.SetSelectionKind(skWeek); }, false, false, false,
       false},
      {"MultiSelect", [](TQVCalendar& c) { c.SetMultiSelect(true); }, true, false, false, false},
      {"MaxSelections", [](TQVCalendar& c) { c.SetMaxSelections(4); }, false, false, false,
       false},
      {"SideWeekSelect", [](TQVCalendar& c) { c.SetSideWeekSelect(false); }, false, false, false,
       false},
      {"PopupListDays", [](TQVCalendar& c) { c.SetPopupListDays(5); }, false, false, false,
       false},
  };
  for (const Reaction& r : reactions) {
    // Every row starts on a new control, so no setter inherits the state left by the previous row.
    cal = std::make_unique<qvtest::TestCalendar>();
    CountDatesChanged();
    Expect(r);
  }
}

// Writing a value equal to the current one sets off nothing. In the "MonthsInWidth clamped" row, 0
// clamps to the current 1, so the comparison uses the clamped value.
TEST_F(SetterReactionTest, WritingTheCurrentValueAgainDoesNothing) {
  const Reaction reactions[] = {
      {"FirstWeekDay", [](TQVCalendar& c) { c.SetFirstWeekDay(fwdSunday); }, false, false, false,
       false},
      {"MonthsInWidth", [](TQVCalendar& c) { c.SetMonthsInWidth(1); }, false, false, false,
       false},
      {"MonthsInWidth clamped", [](TQVCalendar& c) { c.SetMonthsInWidth(0); }, false, false,
       false, false},
      {"Year", [](TQVCalendar& c) { c.SetYear(2026); }, false, false, false, false},
      {"Month", [](TQVCalendar& c) { c.SetMonth(3); }, false, false, false, false},
      {"ShowPrevMonth", [](TQVCalendar& c) { c.SetShowPrevMonth(false); }, false, false, false,
       false},
      {"TodayColor", [](TQVCalendar& c) { c.SetTodayColor(clRed); }, false, false, false, false},
      {"BorderWidth", [](TQVCalendar& c) { c.SetBorderWidth(10); }, false, false, false, false},
      {"MultiSelect", [](TQVCalendar& c) { c.SetMultiSelect(false); }, false, false, false,
       false},
  };
  for (const Reaction& r : reactions) {
    cal = std::make_unique<qvtest::TestCalendar>();
    CountDatesChanged();
    Expect(r);
  }
}

// Starting from 12, writing 13 clamps to 12 and then 12 is written again; neither raises an event.
// Moving to 1 raises one event, and 0 then clamps to 1 and raises none, so exactly one is
// recorded.
TEST_F(CalendarTest, MonthClampComesBeforeTheComparison) {
  cal->SetMonth(12);
  CountDatesChanged();
  cal->SetMonth(13);
  cal->SetMonth(12);
  EXPECT_TRUE(datesChanged.empty());
  cal->SetMonth(1);
  cal->SetMonth(0);
  EXPECT_EQ(datesChanged.size(), 1u);
}

// Unlike the value setters, assigning the same handler again still rebuilds the table. Each
// assignment asks once per March day, so the totals are 31 and then 62, with one repaint per
// assignment and no OnDatesChanged.
TEST_F(CalendarTest, AssigningOnMarkAlwaysRebuildsTheTableAndRepaints) {
  ShowWindow();
  CountDatesChanged();
  int asked = 0;
  const TQVCMarkEvent handler = [&asked](TObject*, TDate, bool&) { ++asked; };
  cal->SetOnMark(handler);
  EXPECT_EQ(asked, 31);
  cal->SetOnMark(handler);
  EXPECT_EQ(asked, 62);
  EXPECT_EQ(Repaints(), 2);
  EXPECT_TRUE(datesChanged.empty());
}

// CanSelectAnother and EnableCaptionPopup only store their values; the getters read them back.
TEST_F(CalendarTest, StoreOnlySettersRequestNoRepaint) {
  ShowWindow();
  cal->SetCanSelectAnother(false);
  cal->SetEnableCaptionPopup(false);
  EXPECT_EQ(Repaints(), 0);
  EXPECT_FALSE(cal->CanSelectAnother());
  EXPECT_FALSE(cal->EnableCaptionPopup());
}

// The cursor is held by the calendar and also reaches the base TCustomControl, which is read here
// through a cast.
TEST_F(CalendarTest, CursorIsKeptAndPassedToTheControl) {
  cal->SetCursor(34);
  EXPECT_EQ(cal->Cursor(), 34);
  EXPECT_EQ(static_cast<TCustomControl&>(*cal).Cursor(), 34);
}

// Counts the host's own reaction to a change of the control font.
class FontWatchingCalendar : public TQVCalendar {
 public:
  int fontChanges = 0;

 protected:
  // Counts the call, then forwards it so the calendar's own reaction still runs.
  void CMFontChanged(TMessage& message) override {
    ++fontChanges;
    TQVCalendar::CMFontChanged(message);
  }
};

// Changing the week-numbers font in place, assigning a new one, or changing the control font each
// run CMFontChanged exactly once.
TEST_F(CalendarTest, AChangeOfEitherFontRunsTheControlFontsHandlerAndRepaints) {
  FontWatchingCalendar watched;
  watched.HandleNeeded();
  sim.ResetInvalidateCount(watched.Handle());

  watched.WeekNumbersFont().SetHeight(-20);
  EXPECT_EQ(watched.fontChanges, 1);
  EXPECT_GE(sim.InvalidateCount(watched.Handle()), 1);
  // After a direct font change, the control no longer follows its parent's font.
  EXPECT_FALSE(watched.ParentFont());

  TFont bold;
  bold.SetStyle(fsBold);
  watched.SetWeekNumbersFont(bold);
  EXPECT_EQ(watched.fontChanges, 2);
  EXPECT_EQ(watched.WeekNumbersFont().Style(), fsBold);
  // The height match shows that assignment takes the whole font from bold, not only its style.
  EXPECT_EQ(watched.WeekNumbersFont().Height(), bold.Height());

  watched.Font().SetColor(clBlue);
  EXPECT_EQ(watched.fontChanges, 3);
}

// While loading, setters neither raise OnDatesChanged nor leave OnMark calls behind. After
// EndLoading, the table holds March and April 2027, and each of their 31 + 30 days was asked once.
TEST_F(CalendarTest, LoadedRebuildsTheTableWithoutOnDatesChanged) {
  CountDatesChanged();
  int asked = 0;
  cal->SetOnMark([&asked](TObject*, TDate, bool&) { ++asked; });
  asked = 0;
  cal->BeginLoading();
  cal->SetMonthsInWidth(2);
  cal->SetYear(2027);
  cal->EndLoading();
  EXPECT_TRUE(datesChanged.empty());
  EXPECT_EQ(asked, 31 + 30);  // March and April 2027, each day once
  EXPECT_EQ(cal->Months()[1][0].Month, 4);
  EXPECT_EQ(cal->GetFirstVisibleDate(), D(2027, 3, 1));
}

}  // namespace

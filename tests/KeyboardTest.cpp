// The calendar from the keyboard, as a user drives it: keys delivered by the simulated platform
// to the focused window move the focus day, select by the selection kind, and drive the month
// popup; a mouse gesture in progress keeps its course.

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "MouseFixture.h"
#include "qvcalendar/host/Keys.h"
#include "qvcalendar/host/RecordingDevice.h"

using namespace qv;
using qvtest::D;
using qvtest::MouseTest;

namespace {

// Adds a record of activated days and a count of focus-day changes to the mouse fixture, and gives
// the calendar's window the keyboard focus, so that keys the simulated platform delivers land on
// the calendar.
class KeyboardTest : public MouseTest {
 protected:
  KeyboardTest() {
    cal->SetOnDayActivate([this](TObject*, TDate day) { activated.push_back(day); });
    cal->SetOnFocusDateChange([this](TObject*) { ++focusMoves; });
    // The keys are delivered to the focused window. Without this call the presses in these tests
    // would go elsewhere, and the calendar would keep its focus day.
    sim.SetFocus(cal->Handle());
  }
  // Sends the key through the simulated platform rather than calling KeyDown. Focus and the
  // popup's key routing therefore take part, unlike the direct KeyDown calls in
  // TheKeysTheCalendarUsesComeBackAsZero.
  void Key(TVirtualKey key, TShiftState shift = 0) { sim.PressKey(key, shift); }
  void Keys(const std::vector<TVirtualKey>& keys, TShiftState shift = 0) {
    for (TVirtualKey key : keys) Key(key, shift);
  }
  // Year and month of the first panel as a two-element vector, so that EXPECT_EQ can compare it
  // against a brace list such as {2026, 3}.
  std::vector<int> View() const { return {cal->Year(), cal->Month()}; }

  std::vector<TDate> activated;
  int focusMoves = 0;
};

// ---- Moving the focus day ----

struct MoveCase {
  const char* name;
  TDate from;
  TVirtualKey key;
  TShiftState shift;
  TDate to;
  int year, month;  // of the first panel afterwards
  int width = 1;    // panels in a row
  // Lets gtest name each case by its name field in failure output.
  friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class KeyMoveTest : public KeyboardTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(KeyMoveTest, MovesTheFocusDayAndPagesToIt) {
  const MoveCase& c = GetParam();
  cal->SetMonthsInWidth(c.width);
  cal->SetFocusDate(c.from);
  ASSERT_EQ(cal->FocusDate(), c.from);
  // SetFocusDate may itself fire OnFocusDateChange. Resetting here means only the key's own move
  // is counted.
  focusMoves = 0;
  Key(c.key, c.shift);
  EXPECT_EQ(cal->FocusDate(), c.to);
  EXPECT_EQ(View(), (std::vector<int>{c.year, c.month}));
  // A key that cannot move the focus day, such as Right on 31 December 9999, must stay silent.
  // Every real move fires exactly once.
  EXPECT_EQ(focusMoves, c.from == c.to ? 0 : 1);
  // Plain and Ctrl/Shift page moves only move the focus day; none of these cases may touch the
  // selection.
  EXPECT_EQ(selectionChanges, 0);
}

// PageDownToAShorterMonth moves 31 January a month on and clamps to 28 February. In
// TheLastPanelKeepsItsPlace the three panels show March to May, so moving from 31 May to 1 June
// pages by one and the first panel becomes April. AShownMonthNeedsNoPaging moves into April, which
// is already on screen, so the first panel stays March.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMoveTest,
    ::testing::Values(
        MoveCase{"RightADay", D(2026, 3, 10), VK_RIGHT, 0, D(2026, 3, 11), 2026, 3},
        MoveCase{"LeftIntoThePreviousMonth", D(2026, 3, 1), VK_LEFT, 0, D(2026, 2, 28), 2026, 2},
        MoveCase{"DownIntoTheNextMonth", D(2026, 3, 28), VK_DOWN, 0, D(2026, 4, 4), 2026, 4},
        MoveCase{"UpAWeek", D(2026, 3, 3), VK_UP, 0, D(2026, 2, 24), 2026, 2},
        MoveCase{"UpAcrossTheYear", D(2026, 1, 2), VK_UP, 0, D(2025, 12, 26), 2025, 12},
        MoveCase{"PageDownToAShorterMonth", D(2026, 1, 31), VK_NEXT, 0, D(2026, 2, 28), 2026, 2},
        MoveCase{"PageUp", D(2026, 3, 31), VK_PRIOR, 0, D(2026, 2, 28), 2026, 2},
        MoveCase{"CtrlPageDownAYearFromALeapDay", D(2028, 2, 29), VK_NEXT, ssCtrl,
                 D(2029, 2, 28), 2029, 2},
        MoveCase{"ShiftPageUpAYear", D(2026, 3, 10), VK_PRIOR, ssShift, D(2025, 3, 10), 2025, 3},
        MoveCase{"HomeTheWeeksSunday", D(2026, 3, 11), VK_HOME, 0, D(2026, 3, 8), 2026, 3},
        MoveCase{"EndTheWeeksSaturday", D(2026, 3, 11), VK_END, 0, D(2026, 3, 14), 2026, 3},
        MoveCase{"HomeIntoThePreviousMonth", D(2026, 4, 2), VK_HOME, 0, D(2026, 3, 29), 2026, 3},
        MoveCase{"CtrlHomeTheMonthsFirst", D(2026, 3, 17), VK_HOME, ssCtrl, D(2026, 3, 1), 2026, 3},
        MoveCase{"CtrlEndTheMonthsLast", D(2026, 3, 17), VK_END, ssCtrl, D(2026, 3, 31), 2026, 3},
        MoveCase{"RightStopsAtTheCalendarsEnd", D(9999, 12, 31), VK_RIGHT, 0, D(9999, 12, 31),
                 9999, 12},
        MoveCase{"PageUpStopsAtTheCalendarsStart", D(1, 1, 20), VK_PRIOR, 0, D(1, 1, 20), 1, 1},
        MoveCase{"TheLastPanelKeepsItsPlace", D(2026, 5, 31), VK_RIGHT, 0, D(2026, 6, 1), 2026, 4,
                 3},
        MoveCase{"TheFirstPanelKeepsItsPlace", D(2026, 3, 1), VK_LEFT, 0, D(2026, 2, 28), 2026, 2,
                 3},
        MoveCase{"AShownMonthNeedsNoPaging", D(2026, 3, 31), VK_RIGHT, 0, D(2026, 4, 1), 2026, 3,
                 3}));

// 11 March 2026 is a Wednesday. With Monday first, Home goes back to Monday 9 and End forward to
// Sunday 15.
TEST_F(KeyboardTest, HomeAndEndFollowTheFirstDayOfTheWeek) {
  cal->SetFirstWeekDay(fwdMonday);
  cal->SetFocusDate(D(2026, 3, 11));
  Key(VK_HOME);
  EXPECT_EQ(cal->FocusDate(), D(2026, 3, 9));
  Key(VK_END);
  EXPECT_EQ(cal->FocusDate(), D(2026, 3, 15));
}

TEST_F(KeyboardTest, MovesStopAtTheDateRangesEnds) {
  cal->SetDateRange(D(2026, 3, 5), D(2026, 4, 20));
  cal->SetFocusDate(D(2026, 3, 5));
  Key(VK_LEFT);
  EXPECT_EQ(cal->FocusDate(), D(2026, 3, 5));
  cal->SetFocusDate(D(2026, 4, 10));
  // Page Down from 10 April would reach 10 May. That lies past the range end, so the focus stops
  // at 20 April instead.
  Key(VK_NEXT);
  EXPECT_EQ(cal->FocusDate(), D(2026, 4, 20));
  // Setting a focus date outside the range does not fail: it lands on the range end nearer to it.
  cal->SetFocusDate(D(2027, 1, 1));  // outside: its nearest end
  EXPECT_EQ(cal->FocusDate(), D(2026, 4, 20));
}

struct FirstFocusCase {
  const char* name;
  std::vector<TDate> selected;  // range ends
  TDate today;
  TDate focus;
  friend void PrintTo(const FirstFocusCase& c, std::ostream* os) { *os << c.name; }
};

class FirstFocusTest : public KeyboardTest, public ::testing::WithParamInterface<FirstFocusCase> {};

// With no focus day ever set, the first one read follows a preference: the selection's start if it
// is shown, otherwise today if shown, otherwise the first day of the first panel.
TEST_P(FirstFocusTest, StartsOnTheSelectionThenTodayThenTheFirstDay) {
  const FirstFocusCase& c = GetParam();
  // Today is set before selecting, because the fallback to today is judged against the platform's
  // date.
  sim.SetToday(c.today);
  if (!c.selected.empty()) cal->SelectDates(c.selected[0], c.selected[1]);
  EXPECT_EQ(cal->FocusDate(), c.focus);
}

// In the second case the May selection lies outside the March view, so today (10 March) wins. In
// the third, today in 2027 is not shown either, so 1 March is used.
INSTANTIATE_TEST_SUITE_P(
    Keys, FirstFocusTest,
    ::testing::Values(
        FirstFocusCase{"TheSelectionsStart", {D(2026, 3, 20), D(2026, 3, 22)}, D(2026, 3, 10),
                       D(2026, 3, 20)},
        FirstFocusCase{"TodayWhenTheSelectionIsNotShown", {D(2026, 5, 1), D(2026, 5, 2)},
                       D(2026, 3, 10), D(2026, 3, 10)},
        FirstFocusCase{"TheFirstDayWithNeither", {}, D(2027, 1, 1), D(2026, 3, 1)}));

// ---- Selecting ----

struct SelectCase {
  const char* name;
  TQVCSelectionKind kind;
  std::vector<std::pair<TVirtualKey, TShiftState>> keys;  // from the focus day 10 March
  std::vector<TDate> range;                               // first and last selected
  int changes;
  friend void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }
};

class KeySelectTest : public KeyboardTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(KeySelectTest, SelectsByTheSelectionKind) {
  const SelectCase& c = GetParam();
  cal->SetSelectionKind(c.kind);
  // Every case starts from Tuesday 10 March 2026, the day the key lists in the cases count from.
  cal->SetFocusDate(D(2026, 3, 10));
  for (const auto& [key, shift] : c.keys) Key(key, shift);
  EXPECT_EQ(Range(), c.range);
  EXPECT_EQ(selectionChanges, c.changes);
}

// A named zero, so the key lists in the cases read as pairs of a key and its shift state.
const TShiftState None = 0;

// ShiftExtendsAFreeRange: Space anchors on 10 March, two Shift+Right take the focus to 12, and
// Shift+Down takes it a week on to 19. The result is 10 to 19 with one change per key, four in
// all. ShiftBackBeforeTheAnchor ends on 8 March, and the range still runs from the earlier date, 8
// to 10. {0, 0} is how Range reports an empty selection.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySelectTest,
    ::testing::Values(
        SelectCase{"SpaceTheDay", skSingleDay, {{VK_SPACE, None}}, {D(2026, 3, 10), D(2026, 3, 10)}, 1},
        SelectCase{"AgainChangesNothing", skSingleDay, {{VK_SPACE, None}, {VK_RETURN, None}},
                   {D(2026, 3, 10), D(2026, 3, 10)}, 1},
        SelectCase{"EnterTheWeek", skWeek, {{VK_RETURN, None}}, {D(2026, 3, 8), D(2026, 3, 14)}, 1},
        SelectCase{"NoneSelectsNothing", skNone, {{VK_SPACE, None}}, {0, 0}, 0},
        SelectCase{"ShiftExtendsAFreeRange",
                   skFree,
                   {{VK_SPACE, None}, {VK_RIGHT, ssShift}, {VK_RIGHT, ssShift}, {VK_DOWN, ssShift}},
                   {D(2026, 3, 10), D(2026, 3, 19)},
                   4},
        SelectCase{"ShiftBackBeforeTheAnchor",
                   skFree,
                   {{VK_SPACE, None}, {VK_LEFT, ssShift}, {VK_LEFT, ssShift}},
                   {D(2026, 3, 8), D(2026, 3, 10)},
                   3},
        SelectCase{"AProgressiveWeekAwayTakesTheMonth",
                   skProgressive,
                   {{VK_SPACE, None}, {VK_DOWN, ssShift}},
                   {D(2026, 3, 1), D(2026, 3, 31)},
                   2},
        SelectCase{"ShiftWithoutAnAnchorStartsAtTheFocusDay",
                   skFree,
                   {{VK_RIGHT, ssShift}},
                   {D(2026, 3, 10), D(2026, 3, 11)},
                   1},
        SelectCase{"ShiftOnlyMovesASingleDayKind",
                   skSingleDay,
                   {{VK_RIGHT, ssShift}},
                   {0, 0},
                   0},
        SelectCase{"PlainMovesSelectNothing", skFree, {{VK_RIGHT, None}, {VK_DOWN, None}}, {0, 0}, 0}));

// The anchor is 30 March and two panels keep April on screen. The second Shift+Right still moves
// the focus to 1 April, but the range does not follow it out of March.
TEST_F(KeyboardTest, WithoutCanSelectAnotherShiftStopsAtTheAnchorsMonth) {
  cal->SetSelectionKind(skFree);
  cal->SetCanSelectAnother(false);
  cal->SetMonthsInWidth(2);
  cal->SetFocusDate(D(2026, 3, 30));
  Key(VK_SPACE);
  Key(VK_RIGHT, ssShift);
  Key(VK_RIGHT, ssShift);  // 1 April
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 30), D(2026, 3, 31)}));
  EXPECT_EQ(cal->FocusDate(), D(2026, 4, 1));
}

TEST_F(KeyboardTest, TheVetoAndTheRangeRefuseADay) {
  cal->SetSelectionKind(skSingleDay);
  // The handler refuses only 12 March, so Space on that day selects nothing and sends no change.
  cal->SetOnCanSelect([](TObject*, TDate day, bool& can) { can = day != D(2026, 3, 12); });
  cal->SetFocusDate(D(2026, 3, 12));
  Key(VK_SPACE);
  EXPECT_EQ(Range(), (std::vector<TDate>{0, 0}));
  EXPECT_EQ(selectionChanges, 0);
}

// Enter both selects and activates the day. The following Space selects again without a second
// activation, which is why the count stays one.
TEST_F(KeyboardTest, EnterActivatesTheFocusDayAfterSelectingIt) {
  cal->SetSelectionKind(skSingleDay);
  cal->SetFocusDate(D(2026, 3, 18));
  Key(VK_RETURN);
  EXPECT_EQ(activated, std::vector<TDate>{D(2026, 3, 18)});
  EXPECT_TRUE(cal->IsDaySelected(D(2026, 3, 18)));
  Key(VK_SPACE);
  EXPECT_EQ(activated.size(), 1u);
}

// Multi-select: Ctrl moves the focus alone, Ctrl+Space adds or removes through the same rules as a
// Ctrl press.
TEST_F(KeyboardTest, CtrlSpaceTogglesDaysOfTheList) {
  // The trace below goes as follows. Space selects 10 March (change 1). Ctrl+Right moves only the
  // focus. Ctrl+Space on 11 adds it (change 2). On 12 the veto refuses. On 13 the limit of two
  // refuses. Back on 11, Ctrl+Space removes it (change 3). A plain Space then replaces the list
  // with 11 alone.
  cal->SetMultiSelect(true);
  cal->SetSelectionKind(skSingleDay);
  cal->SetMaxSelections(2);
  cal->SetOnCanSelect([](TObject*, TDate day, bool& can) { can = day != D(2026, 3, 12); });
  cal->SetFocusDate(D(2026, 3, 10));
  Key(VK_SPACE);
  Key(VK_RIGHT, ssCtrl);
  EXPECT_EQ(List(), std::vector<TDate>{D(2026, 3, 10)});
  Key(VK_SPACE, ssCtrl);
  EXPECT_EQ(List(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 11)}));
  Key(VK_RIGHT, ssCtrl);
  Key(VK_SPACE, ssCtrl);  // vetoed
  Key(VK_RIGHT, ssCtrl);
  Key(VK_SPACE, ssCtrl);  // past the limit
  EXPECT_EQ(List(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 11)}));
  Key(VK_LEFT, ssCtrl);
  Key(VK_LEFT, ssCtrl);
  Key(VK_SPACE, ssCtrl);  // removes 11 March
  EXPECT_EQ(List(), std::vector<TDate>{D(2026, 3, 10)});
  EXPECT_EQ(selectionChanges, 3);
  Key(VK_SPACE);  // without Ctrl: the day alone
  EXPECT_EQ(List(), std::vector<TDate>{D(2026, 3, 11)});
}

// ---- Keys and the mouse ----

TEST_F(KeyboardTest, APressMovesTheFocusDayAndFocusesTheWindow) {
  // The focus is taken away first, so that the press shown below is what gives the window the
  // focus.
  sim.SetFocus(0);
  EXPECT_FALSE(cal->Focused());
  Press(At(D(2026, 3, 20)));
  Release(At(D(2026, 3, 20)));
  EXPECT_TRUE(cal->Focused());
  EXPECT_EQ(cal->FocusDate(), D(2026, 3, 20));
  Key(VK_RIGHT);
  EXPECT_EQ(cal->FocusDate(), D(2026, 3, 21));
}

// Keys pressed while the drag from 10 to 12 March is in progress are ignored: focus, range and
// view stay put. Escape then ends the gesture with the range as it stands, releases the capture
// and sends the one change. The later move and release belong to no gesture and alter nothing.
TEST_F(KeyboardTest, KeysWaitForAGestureAndEscapeEndsItAsItStands) {
  cal->SetSelectionKind(skFree);
  Press(At(D(2026, 3, 10)));
  Move(At(D(2026, 3, 12)));
  Keys({VK_RIGHT, VK_SPACE, VK_NEXT});
  EXPECT_EQ(cal->FocusDate(), D(2026, 3, 10));
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 12)}));
  EXPECT_EQ(selectionChanges, 0);
  Key(VK_ESCAPE);
  EXPECT_FALSE(cal->Selecting());
  EXPECT_EQ(sim.GetCapture(), 0u);
  EXPECT_EQ(selectionChanges, 1);
  Move(At(D(2026, 3, 20)));
  Release(At(D(2026, 3, 20)));
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 12)}));
  EXPECT_EQ(selectionChanges, 1);
  EXPECT_EQ(View(), (std::vector<int>{2026, 3}));
}

TEST_F(KeyboardTest, EscapeStopsAHeldMonthButton) {
  // Holding the button pages back at once to February. Escape must stop the repeat, so advancing
  // the simulated clock leaves the view on February.
  Press({2, 2});  // the previous-month button
  EXPECT_EQ(View(), (std::vector<int>{2026, 2}));
  Key(VK_ESCAPE);
  sim.Advance(2000);
  EXPECT_EQ(View(), (std::vector<int>{2026, 2}));
}

// Calls KeyDown directly to see which keys the calendar consumes: it zeroes those it handles. Tab,
// Escape and Back come back unchanged when no popup or gesture is active.
TEST_F(KeyboardTest, TheKeysTheCalendarUsesComeBackAsZero) {
  for (TVirtualKey key : {VK_RIGHT, VK_SPACE, VK_F4}) {
    TVirtualKey used = key;
    cal->KeyDown(used, 0);
    EXPECT_EQ(used, 0) << key;
    // F4 opens the month list. It is closed before the next key so that key reaches the calendar
    // rather than the list.
    if (PopupShown()) Key(VK_ESCAPE);
  }
  for (TVirtualKey key : {VK_TAB, VK_ESCAPE, VK_BACK}) {
    TVirtualKey unused = key;
    cal->KeyDown(unused, 0);
    EXPECT_EQ(unused, key);
  }
}

// ---- The month popup ----

TEST_F(KeyboardTest, AltDownOpensTheMonthListOnTheFocusDaysPanel) {
  // Panels show March and April. The focus day 30 April lies in the second panel, so the list
  // opens for panel index 1 with its current month on the middle line. Two Downs choose June.
  // Enter makes June the second panel, so May becomes first, and the focus keeps day 30.
  cal->SetMonthsInWidth(2);
  cal->SetFocusDate(D(2026, 4, 30));
  Key(VK_DOWN, ssAlt);
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(cal->PopupMonthIndex(), 1);
  EXPECT_EQ(Popup().ItemIndex(), Popup().LinesEachSide());
  // The list does not take the window focus. The calendar keeps it and passes the keys on to the
  // list.
  EXPECT_NE(sim.GetFocus(), Popup().Handle());
  Keys({VK_DOWN, VK_DOWN});
  Key(VK_RETURN);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(View(), (std::vector<int>{2026, 5}));  // June in the second panel
  EXPECT_EQ(cal->FocusDate(), D(2026, 6, 30));
}

TEST_F(KeyboardTest, UpAtTheListsTopScrollsTheMonths) {
  Key(VK_F4);
  ASSERT_TRUE(PopupShown());
  // LinesEachSide presses reach the top line, and each further Up scrolls the months instead of
  // moving the highlight.
  for (int i = 0; i < Popup().LinesEachSide() + 2; ++i) Key(VK_UP);
  EXPECT_EQ(Popup().ItemIndex(), 0);
  Key(VK_RETURN);
  EXPECT_EQ(View(), (std::vector<int>{2025, 10}));  // five months back
}

TEST_F(KeyboardTest, EscapeClosesTheListWithoutAChoice) {
  Key(VK_F4);
  Key(VK_DOWN);
  Key(VK_ESCAPE);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(View(), (std::vector<int>{2026, 3}));
  // After Escape the keys go to the calendar again: Right moves 10 March to 11.
  Key(VK_RIGHT);  // the calendar has the keys again
  EXPECT_EQ(cal->FocusDate(), D(2026, 3, 11));
}

TEST_F(KeyboardTest, TheListClosesWithTheFocus) {
  Key(VK_F4);
  sim.SetFocus(0);
  EXPECT_FALSE(PopupShown());
}

TEST_F(KeyboardTest, NoListWithoutTheCaptionPopup) {
  cal->SetEnableCaptionPopup(false);
  Key(VK_DOWN, ssAlt);
  EXPECT_FALSE(PopupShown());
}

// ---- The focus ring ----

class FocusRingTest : public KeyboardTest {
 protected:
  // The one-pixel lines of a colour drawn within the cell of a day.
  int RingLinesIn(TDate day, TColor colour) {
    // Counts the one-pixel-thick filled rectangles of a colour lying within eight pixels, on every
    // side, of the point At gives for the day. The ring is recognised this way from a recorded
    // paint.
    RecordingDevice device;
    cal->PaintTo(device);
    const TPoint centre = At(day);
    int lines = 0;
    for (const PaintRecord& r : device.Records()) {
      // ColorToRGB resolves system colours through the simulated platform, so they compare equal
      // to the RGB values the device recorded.
      if (r.kind != PaintRecord::Fill || r.color != ColorToRGB(colour, &sim)) continue;
      const bool thin = r.rect.Width() == 1 || r.rect.Height() == 1;
      const bool inside = std::abs(r.rect.Left - centre.X) <= 8 &&
                          std::abs(r.rect.Right - centre.X) <= 8 &&
                          std::abs(r.rect.Top - centre.Y) <= 8 &&
                          std::abs(r.rect.Bottom - centre.Y) <= 8;
      if (thin && inside) ++lines;
    }
    return lines;
  }
};

// The ring appears only on the focus day and only while the window has the focus. After
// SetFocus(0) none is drawn.
TEST_F(FocusRingTest, IsDrawnOnTheFocusDayWhileTheWindowHasTheFocus) {
  cal->SetFocusDate(D(2026, 3, 18));
  EXPECT_GT(RingLinesIn(D(2026, 3, 18), cal->SelectionColor()), 0);
  EXPECT_EQ(RingLinesIn(D(2026, 3, 19), cal->SelectionColor()), 0);
  sim.SetFocus(0);
  EXPECT_EQ(RingLinesIn(D(2026, 3, 18), cal->SelectionColor()), 0);
}

TEST_F(FocusRingTest, OnASelectedDayItTakesTheSelectionsTextColour) {
  cal->SetSelectionKind(skSingleDay);
  cal->SetFocusDate(D(2026, 3, 18));
  Key(VK_SPACE);
  // On a selected day the ring is drawn in the selection's text colour, so it shows against the
  // selection fill.
  EXPECT_GT(RingLinesIn(D(2026, 3, 18), cal->SelectionTextColor()), 0);
}

}  // namespace

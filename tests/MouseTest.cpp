// Mouse gestures on a shown calendar, through the simulated platform's messages and virtual clock:
// the month buttons and their auto-repeat, the selection kinds, multi-select with Ctrl, week
// presses and drags, the end of a gesture, the cursor over the side-week column.

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "MouseFixture.h"
#include "qvcalendar/host/Screen.h"

using namespace qv;
using qvtest::D;
using qvtest::MouseTest;

namespace {

// ---- Buttons other than the left one ----

TEST_F(MouseTest, OnlyTheLeftButtonPresses) {
  for (const TMouseButton button : {mbRight, mbMiddle}) {
    Press(At(D(2026, 3, 10)), 0, button);
    Release(At(D(2026, 3, 10)), 0, button);
    Press({1, 1}, 0, button);  // the previous-month button
    Release({1, 1}, 0, button);
  }
  EXPECT_EQ(mouseDowns, 0);
  EXPECT_EQ(selectionChanges, 0);
  EXPECT_EQ(cal->Month(), 3);
  EXPECT_EQ(Range(), (std::vector<TDate>{0, 0}));

  Press(At(D(2026, 3, 10)));
  Release(At(D(2026, 3, 10)));
  EXPECT_EQ(mouseDowns, 1);
  EXPECT_EQ(selectionChanges, 1);
}

// ---- Month buttons ----

struct HeldButtonCase {
  const char* name;
  bool next;
  bool releaseByCaptureLoss;
};

class HeldButtonTest : public MouseTest, public ::testing::WithParamInterface<HeldButtonCase> {};

// A held month button steps at once, 500 ms later and then every 200 ms, until the release or the
// loss of the capture.
TEST_P(HeldButtonTest, StepsAtZeroFiveHundredSevenHundredNineHundredThenStops) {
  std::vector<std::int64_t> steps;
  cal->SetOnDatesChanged([&](TObject*, TDate, TDate) { steps.push_back(sim.Now()); });
  const TPoint button = GetParam().next ? TPoint{cal->ClientWidth() - 2, 2} : TPoint{2, 2};
  Press(button);
  sim.Advance(499);
  EXPECT_EQ(steps.size(), 1u);
  sim.Advance(401);
  EXPECT_EQ(steps, (std::vector<std::int64_t>{0, 500, 700, 900}));
  TCustomControl other(nullptr);
  if (GetParam().releaseByCaptureLoss) {
    sim.SetCapture(other.Handle());  // another window takes the mouse, the button still held
  } else {
    Release(button);
  }
  sim.Advance(2000);
  EXPECT_EQ(steps.size(), 4u);
  EXPECT_EQ(sim.TimerCount(cal->Handle()), 0);
  EXPECT_FALSE(cal->PrevButtonDown() || cal->NextButtonDown());
  EXPECT_EQ(cal->Month(), GetParam().next ? 7 : 11);
  EXPECT_EQ(selectionChanges, 0);
}

INSTANTIATE_TEST_SUITE_P(MonthButtons, HeldButtonTest,
                         ::testing::Values(HeldButtonCase{"PrevReleased", false, false},
                                           HeldButtonCase{"NextReleased", true, false},
                                           HeldButtonCase{"PrevCaptureLost", false, true},
                                           HeldButtonCase{"NextCaptureLost", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, ASwitchedOffButtonLeavesItsSquareToTheCaption) {
  cal->SetPrevMonthButton(false);
  Press({2, 2});
  EXPECT_EQ(cal->Month(), 3);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(cal->PopupMonthIndex(), 0);
  EXPECT_EQ(sim.TimerCount(cal->Handle()), 0);
}

TEST_F(MouseTest, WithoutTheCaptionPopupACaptionPressDoesNothing) {
  cal->SetEnableCaptionPopup(false);
  Press(Caption(0));
  Release(Caption(0));
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(cal->Selecting());
  EXPECT_EQ(selectionChanges, 0);
}

// ---- Selection kinds ----

TEST_F(MouseTest, SelectionKindNoneSelectsNothingButTheButtonsAndPopupWork) {
  cal->SetSelectionKind(skNone);
  Drag({At(D(2026, 3, 10)), At(D(2026, 3, 12))});
  Drag({SideWeek(1), SideWeek(2)});
  EXPECT_EQ(selectionChanges, 0);
  EXPECT_EQ(Range(), (std::vector<TDate>{0, 0}));
  // The side-week column still shows the mirrored arrow.
  Move(SideWeek(1));
  EXPECT_EQ(sim.ShownCursor(cal->Handle()), Screen().Cursor(crSideWeek));
  Press({2, 2});
  Release({2, 2});
  EXPECT_EQ(cal->Month(), 2);
  Press(Caption(0));
  EXPECT_TRUE(PopupShown());
}

TEST_F(MouseTest, SingleDaySelectsTheWeekThroughTheSideColumnAndNeverExtends) {
  cal->SetSelectionKind(skSingleDay);
  Drag({SideWeek(1), SideWeek(3), At(D(2026, 3, 28))});
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 8), D(2026, 3, 14)}));
  Drag({At(D(2026, 3, 10)), At(D(2026, 3, 12))});
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 10)}));
  EXPECT_EQ(selectionChanges, 2);
}

TEST_F(MouseTest, WeekKindSelectsTheRowAnywhereInTheDayRows) {
  cal->SetSelectionKind(skWeek);
  cal->SetSideWeekSelect(false);
  const TPoint rightMargin{cal->MonthWidth() - 2, Centre(cal->CellRect(0, 0, 0, 2)).Y};
  const struct {
    TPoint at;
    TDate first;
    int monthAfter;  // a week wholly after March moves the view on
  } cases[] = {{At(D(2026, 3, 10)), D(2026, 3, 8), 3},
               {rightMargin, D(2026, 3, 15), 3},
               {SideWeek(0), D(2026, 3, 1), 3},
               {Centre(cal->CellRect(0, 0, 6, 5)), D(2026, 4, 5), 4}};  // blank, below the 31st
  for (const auto& c : cases) {
    cal->SetMonth(3);
    Drag({c.at, At(D(2026, 3, 28))});
    EXPECT_EQ(Range(), (std::vector<TDate>{c.first, c.first + 6}));
    EXPECT_EQ(cal->Month(), c.monthAfter);
  }
}

TEST_F(MouseTest, ProgressiveGrowsToTheWholeMonthAtSevenDaysAndShrinksBack) {
  Press(At(D(2026, 3, 10)));
  Move(At(D(2026, 3, 16)));
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 16)}));
  Move(At(D(2026, 3, 17)));
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 1), D(2026, 3, 31)}));
  Move(At(D(2026, 3, 12)));
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 12)}));
  EXPECT_EQ(selectionChanges, 0);
  Release(At(D(2026, 3, 12)));
  EXPECT_EQ(selectionChanges, 1);
  EXPECT_EQ(cal->AnchorDate(), D(2026, 3, 10));
}

TEST_F(MouseTest, ProgressiveBackIntoThePreviousPanelTakesThatWholeMonth) {
  cal->SetMonthsInWidth(2);
  Drag({At(D(2026, 4, 8)), At(D(2026, 3, 30))});
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 1), D(2026, 3, 31)}));
}

TEST_F(MouseTest, FreeSelectsFromThePressedDayToThePointer) {
  cal->SetSelectionKind(skFree);
  Drag({At(D(2026, 3, 10)), At(D(2026, 3, 20)), At(D(2026, 3, 25))});
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 25)}));
}

TEST_F(MouseTest, WithoutCanSelectAnotherADragStopsAtTheMonthsEdge) {
  cal->SetMonthsInWidth(2);
  cal->SetSelectionKind(skFree);
  cal->SetCanSelectAnother(false);
  Drag({At(D(2026, 3, 28)), At(D(2026, 3, 30)), At(D(2026, 4, 2)), At(D(2026, 4, 3))});
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 28), D(2026, 3, 30)}));
  EXPECT_EQ(cal->DragDate(), D(2026, 4, 3));
}

// ---- Weeks ----

TEST_F(MouseTest, AWeekDragRunsFromThePressedRowToThePointersRow) {
  cal->SetSelectionKind(skFree);
  Drag({SideWeek(3), SideWeek(2), SideWeek(1)});  // up
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 8), D(2026, 3, 28)}));
  Drag({SideWeek(3), SideWeek(4), SideWeek(5)});  // down, into the row below the 31st
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 22), D(2026, 4, 11)}));
  Drag({SideWeek(3), At(D(2026, 3, 31))});  // the week drag goes on over the days
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 22), D(2026, 4, 4)}));
  // A day gesture that enters the side-week column extends by whole weeks from the pressed day.
  Drag({At(D(2026, 3, 10)), SideWeek(3)});
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 3, 10), D(2026, 3, 28)}));
  EXPECT_EQ(selectionChanges, 4);
}

// ---- Multi-select ----

TEST_F(MouseTest, MultiSelectWithCtrlAddsOrRemovesAndWithoutCtrlReplaces) {
  cal->SetMultiSelect(true);
  cal->SetSelectionKind(skFree);
  Drag({At(D(2026, 3, 2)), At(D(2026, 3, 4))});
  EXPECT_EQ(List(), Days(D(2026, 3, 2), D(2026, 3, 4)));
  Drag({At(D(2026, 3, 10)), At(D(2026, 3, 12))}, MK_CONTROL);  // adds
  EXPECT_EQ(List().size(), 6u);
  Drag({At(D(2026, 3, 11)), At(D(2026, 3, 3))}, MK_CONTROL);  // starts on a selected day: removes
  EXPECT_EQ(List(), (std::vector<TDate>{D(2026, 3, 2), D(2026, 3, 12)}));
  Drag({At(D(2026, 3, 20)), At(D(2026, 3, 21))});  // without Ctrl: replaces
  EXPECT_EQ(List(), Days(D(2026, 3, 20), D(2026, 3, 21)));

  // Ctrl let go during a drag: the next move replaces everything by the range.
  Press(At(D(2026, 3, 25)), MK_CONTROL);
  Move(At(D(2026, 3, 26)), MK_CONTROL);
  EXPECT_EQ(List().size(), 4u);
  Move(At(D(2026, 3, 27)));
  EXPECT_EQ(List(), Days(D(2026, 3, 25), D(2026, 3, 27)));
  Release(At(D(2026, 3, 27)));
  EXPECT_EQ(selectionChanges, 5);
}

TEST_F(MouseTest, ACtrlWeekDragKeepsTheDaysSelectedBefore) {
  cal->SetMultiSelect(true);
  cal->AddSelection(D(2026, 3, 31), D(2026, 3, 31));
  Drag({SideWeek(0), SideWeek(1)}, MK_CONTROL);
  std::vector<TDate> expected = Days(D(2026, 3, 1), D(2026, 3, 14));
  expected.push_back(D(2026, 3, 31));
  EXPECT_EQ(List(), expected);
  // Without Ctrl the week drag replaces the list.
  Drag({SideWeek(2), SideWeek(2)});
  EXPECT_EQ(List(), Days(D(2026, 3, 15), D(2026, 3, 21)));
}

// ---- Veto, events and the end of a gesture ----

TEST_F(MouseTest, AVetoedPressStartsNothingAndAnAcceptedOneFiresOnceEvenUnchanged) {
  cal->SetOnCanSelect([](TObject*, TDate day, bool& can) { can = day != D(2026, 3, 13); });
  Drag({At(D(2026, 3, 13)), At(D(2026, 3, 14))});
  EXPECT_EQ(selectionChanges, 0);
  EXPECT_EQ(Range(), (std::vector<TDate>{0, 0}));
  cal->SelectDates(D(2026, 3, 10), D(2026, 3, 10));
  selectionChanges = 0;
  Drag({At(D(2026, 3, 10))});
  EXPECT_EQ(selectionChanges, 1);
}

TEST_F(MouseTest, APressAsksTheVetoOnceInRangeModeAndTwiceInMultiSelect) {
  int asked = 0;
  cal->SetOnCanSelect([&asked](TObject*, TDate, bool&) { ++asked; });
  Drag({At(D(2026, 3, 10))});
  EXPECT_EQ(asked, 1);
  cal->SetMultiSelect(true);
  asked = 0;
  Drag({At(D(2026, 3, 11))});  // replaces
  EXPECT_EQ(asked, 2);
  asked = 0;
  Drag({At(D(2026, 3, 12))}, MK_CONTROL);  // adds
  EXPECT_EQ(asked, 2);
  asked = 0;
  cal->SetMaxSelections(2);
  Drag({At(D(2026, 3, 13))}, MK_CONTROL);  // the list is full: the operation stops first
  EXPECT_EQ(asked, 1);
}

TEST_F(MouseTest, ANeighbouringDayPressedStepsTheViewAtTheRelease) {
  cal->SetShowNextMonth(true);
  cal->SetShowPrevMonth(true);
  Press(At(D(2026, 4, 2)));
  EXPECT_EQ(cal->Month(), 3);
  Release(At(D(2026, 4, 2)));
  EXPECT_EQ(Range(), (std::vector<TDate>{D(2026, 4, 2), D(2026, 4, 2)}));
  EXPECT_EQ(cal->Month(), 4);
  Drag({At(D(2026, 3, 29))});  // a day of March, before April's first panel
  EXPECT_EQ(cal->Month(), 3);
  EXPECT_EQ(selectionChanges, 2);
}

TEST_F(MouseTest, TheCaptureLostMidGestureEndsItOnceAndTheReleaseAddsNothing) {
  std::vector<std::string> events;
  cal->SetOnSelectionChange([&](TObject*) { events.push_back("change"); });
  cal->SetOnDatesChanged([&](TObject*, TDate, TDate) { events.push_back("dates"); });
  Press(At(D(2026, 3, 10)));
  sim.ReleaseCapture();
  EXPECT_FALSE(cal->Selecting());
  Release(At(D(2026, 3, 10)));
  EXPECT_EQ(events, std::vector<std::string>{"change"});
}

// ---- Cursor ----

// The platform may hand a killed timer's id to the next timer: the control forgets it at once, and
// steps only for the held button's own timer.
TEST_F(MouseTest, OnlyTheHeldButtonsOwnTimerSteps) {
  const TPoint next{cal->ClientWidth() - 2, 2};
  Press(next);
  ASSERT_NE(cal->TimerId(), 0u);
  const std::uintptr_t id = cal->TimerId();
  cal->Perform(WM_TIMER, id + 1);  // another timer of the window
  EXPECT_EQ(cal->Month(), 4);
  cal->Perform(WM_TIMER, id);
  EXPECT_EQ(cal->Month(), 5);
  TCustomControl other(nullptr);
  sim.SetCapture(other.Handle());
  EXPECT_EQ(cal->TimerId(), 0u);
  EXPECT_EQ(sim.TimerCount(cal->Handle()), 0);
  // A tick that was already on its way when the button let go changes nothing.
  cal->Perform(WM_TIMER, id);
  EXPECT_EQ(cal->Month(), 5);
  sim.Advance(2000);
  EXPECT_EQ(cal->Month(), 5);
}

// The cursor shown over the side-week column is not the control's Cursor property, whichever
// class the control is looked at through.
TEST_F(MouseTest, TheShownCursorLeavesTheCursorPropertyAlone) {
  cal->SetCursor(7);
  Move(SideWeek(2));
  ASSERT_EQ(sim.ShownCursor(cal->Handle()), Screen().Cursor(crSideWeek));
  const TCustomControl& control = *cal;
  EXPECT_EQ(control.Cursor(), 7);
  EXPECT_EQ(cal->Cursor(), 7);
}

TEST_F(MouseTest, TheSideWeekColumnShowsTheMirroredArrowBelowTheTitles) {
  cal->SetCursor(7);
  const HWND window = cal->Handle();
  const int titlesBottom = cal->CaptionHeight() + cal->TitlesHeight();
  const struct {
    TPoint at;
    bool arrow;
  } cases[] = {{{0, titlesBottom + 1}, true},
               {{cal->BorderWidth(), titlesBottom + 1}, true},
               {{cal->BorderWidth() + 1, titlesBottom + 1}, false},
               {{3, titlesBottom}, false},
               {{3, cal->MonthHeight() - 1}, true},
               {At(D(2026, 3, 10)), false}};
  for (const auto& c : cases) {
    Move(c.at);
    EXPECT_EQ(sim.ShownCursor(window), Screen().Cursor(c.arrow ? crSideWeek : 7))
        << c.at.X << "," << c.at.Y;
  }
  EXPECT_EQ(cal->Cursor(), 7);
  cal->SetSideWeekSelect(false);
  Move({3, titlesBottom + 5});
  EXPECT_EQ(sim.ShownCursor(window), Screen().Cursor(7));
}

// ---- Points no panel shows ----

// Points right of or below the panels and far outside: no panel, so no day, no popup, no step.
// While the panels have no width, no point at all selects anything.
TEST_F(MouseTest, PointsThatNoPanelShowsSelectNothing) {
  const auto pressAt = [&](int x, int y) {
    cal->MouseDown(mbLeft, 0, x, y);
    cal->MouseMove(0, x, y);
    cal->MouseUp(mbLeft, 0, x, y);
  };
  const int xs[] = {INT_MIN, -1, 20, 132, 133, 200, 40000, INT_MAX};
  const int ys[] = {INT_MIN, -1, 40, 131, 132, 500, 40000, INT_MAX};
  for (int x : xs) {
    for (int y : ys) {
      if (x != 20 || y != 40) pressAt(x, y);
    }
  }
  EXPECT_EQ(Range(), (std::vector<TDate>{0, 0}));
  EXPECT_EQ(selectionChanges, 0);
  EXPECT_EQ(cal->Month(), 3);
  EXPECT_FALSE(PopupShown());

  cal->SetBorderWidth(-100);  // panels of no width
  ASSERT_LE(cal->MonthWidth(), 0);
  for (int x : xs) {
    for (int y : ys) pressAt(x, y);
  }
  for (int x = 0; x < 140; x += 3) {
    for (int y = 17; y < 140; y += 3) pressAt(x, y);
  }
  EXPECT_EQ(Range(), (std::vector<TDate>{0, 0}));
  EXPECT_EQ(selectionChanges, 0);
  EXPECT_EQ(sim.TimerCount(cal->Handle()), 0);
}

// ---- Lifetime ----

TEST_F(MouseTest, ACalendarDestroyedMidGestureLeavesNothingBehind) {
  cal->SetMonthsInWidth(2);
  const struct {
    const char* name;
    std::function<void()> start;
  } cases[] = {{"selecting", [&] { Press(At(D(2026, 3, 10))); }},
               {"button held", [&] { Press({2, 2}); }},
               {"popup open", [&] { Press(Caption(1)); }},
               {"popup scrolling", [&] {
                  Press(Caption(1));
                  Move({Caption(1).X, -200});
                }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cal = std::make_unique<qvtest::TestCalendar>();
    cal->SetBorderStyle(bsNone);
    cal->SetBounds(Origin.X, Origin.Y, 0, 0);
    cal->SetMonthsInWidth(2);
    cal->HandleNeeded();
    c.start();
    cal.reset();
    EXPECT_EQ(sim.GetCapture(), 0u);
    EXPECT_EQ(sim.QueuedMessages(), 0u);
    sim.Advance(5000);
    sim.MouseMove({150, 100});
    sim.MouseUp({150, 100}, mbLeft);
  }
}

}  // namespace

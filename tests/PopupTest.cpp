// The month popup: its size and lines, the press on a caption that opens it under the pointer,
// the tracking, the auto-scroll by distance, the choice at the release, and a window that never
// takes the activation or the focus.

#include <string>
#include <vector>

#include "MouseFixture.h"

using namespace qv;
using qvtest::D;
using qvtest::MouseTest;

namespace {

std::vector<std::string> Lines(const TQVCPopupListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Items().Count(); ++i) lines.push_back(list.Items()[i]);
  return lines;
}

TEST_F(MouseTest, PopupSizesComeFromTheFontAtConstruction) {
  TFont font;
  font.SetHeight(-11);
  SetDefaultFont(font);
  TQVCalendar calendar;
  SetDefaultFont(*TFont::HostDefaults());
  const TQVCPopupListBox& list = *calendar.PopupList();
  EXPECT_EQ(list.ItemHeight(), 15);
  EXPECT_EQ(list.Width(), 110);
  EXPECT_EQ(list.Height(), 107);
  // A later font change keeps the sizes; PopupListDays changes the height.
  calendar.Font().SetHeight(-20);
  calendar.SetPopupListDays(-2);
  EXPECT_EQ(calendar.PopupListDays(), 0);
  EXPECT_EQ(list.ItemHeight(), 15);
  EXPECT_EQ(list.Height(), 17);
}

TEST_F(MouseTest, ACaptionPressShowsTheMonthsAroundThePressedPanel) {
  cal->SetMonthsInWidth(3);
  Press(Caption(1));
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(cal->PopupMonthIndex(), 1);
  EXPECT_EQ(Lines(Popup()),
            (std::vector<std::string>{"January 2026", "February 2026", "March 2026", "April 2026",
                                      "May 2026", "June 2026", "July 2026"}));
  EXPECT_EQ(Popup().Height(), 7 * Popup().ItemHeight() + 2);
  // Centred on the pointer, on the desktop, above the other windows.
  const TPoint pointer = OnScreen(Caption(1));
  const TRect shown = sim.WindowRect(Popup().Handle());
  EXPECT_EQ(shown.Left, pointer.X - Popup().Width() / 2);
  EXPECT_EQ(shown.Top, pointer.Y - Popup().Height() / 2);
  EXPECT_EQ(sim.Parent(Popup().Handle()), 0u);
  EXPECT_EQ(sim.ZOrder().back(), Popup().Handle());
  // The posted press hands it the held button: it tracks from its first line.
  sim.RunMessages();
  EXPECT_EQ(sim.GetCapture(), Popup().Handle());
  EXPECT_EQ(Popup().ItemIndex(), 0);

  cal->SetPopupListDays(0);
  Release({400, 400});  // far outside the list: it closes
  Press(Caption(2));
  EXPECT_EQ(Lines(Popup()), std::vector<std::string>{"May 2026"});
  Release({400, 400});

  // The second row's panels count on from the first row's.
  cal->SetMonthsInHeight(2);
  Press(Caption(1, 1));
  EXPECT_EQ(cal->PopupMonthIndex(), 4);
  EXPECT_EQ(Lines(Popup()), std::vector<std::string>{"July 2026"});
}

TEST_F(MouseTest, ThePopupNeverTakesTheActivationOrTheFocus) {
  Press(Caption(0));
  const HWND window = cal->Handle();
  EXPECT_EQ(sim.GetActiveWindow(), window);
  EXPECT_EQ(sim.GetFocus(), window);
  const TCreateParams* params = sim.Params(Popup().Handle());
  EXPECT_EQ(params->ExStyle, WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
  EXPECT_TRUE(params->Style & WS_BORDER);
  EXPECT_EQ(params->WindowClassStyle, CS_SAVEBITS);
  const TPoint line = Popup().ClientToScreen({5, 3 * Popup().ItemHeight() + 2});
  sim.MouseMove(line);
  sim.MouseUp(line, mbLeft);
  EXPECT_EQ(sim.GetActiveWindow(), window);
  EXPECT_EQ(sim.GetFocus(), window);
}

TEST_F(MouseTest, TheChosenLineGoesToThePressedPanel) {
  cal->SetMonthsInWidth(3);
  cal->SetYear(2000);
  cal->SetMonth(1);
  std::vector<TDate> firstDays;
  cal->SetOnDatesChanged([&](TObject*, TDate first, TDate) { firstDays.push_back(first); });
  Press(Caption(2));
  EXPECT_EQ(Popup().Items()[3], "March 2000");
  // The middle line changes nothing.
  TPoint line = Popup().ClientToScreen({20, 3 * Popup().ItemHeight() + 4});
  sim.MouseMove(line);
  sim.MouseUp(line, mbLeft);
  EXPECT_FALSE(PopupShown());
  EXPECT_TRUE(firstDays.empty());
  // Two lines below it: May 2000 in the third panel, so March in the first.
  Press(Caption(2));
  line = Popup().ClientToScreen({20, 5 * Popup().ItemHeight() + 4});
  sim.MouseMove(line);
  sim.MouseUp(line, mbLeft);
  EXPECT_EQ(firstDays, std::vector<TDate>{D(2000, 3, 1)});
  EXPECT_EQ(cal->Months()[2][0].Month, 5);
  EXPECT_EQ(selectionChanges, 0);
}

TEST_F(MouseTest, AReleaseOutsideTheListClosesItAndTheRightButtonLeavesItOpen) {
  int datesChanged = 0;
  cal->SetOnDatesChanged([&](TObject*, TDate, TDate) { ++datesChanged; });
  for (const TPoint outside : {TPoint{20, -3}, TPoint{20, 500}, TPoint{-40, 30}, TPoint{400, 30}}) {
    Press(Caption(0));
    sim.RunMessages();
    const TPoint at = Popup().ClientToScreen(outside);
    sim.MouseDown(at, mbRight);
    sim.MouseUp(at, mbRight);
    EXPECT_TRUE(PopupShown());
    sim.MouseMove(at);
    sim.MouseUp(at, mbLeft);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(Popup().ScrollTimer()->Enabled());
  }
  sim.Advance(3000);
  EXPECT_EQ(datesChanged, 0);
  EXPECT_EQ(cal->Month(), 3);
}

TEST_F(MouseTest, APopupThatLosesTheMouseClosesWithoutAChoice) {
  Press(Caption(0));
  sim.RunMessages();
  sim.MouseMove(Popup().ClientToScreen({20, -40}));
  ASSERT_TRUE(Popup().ScrollTimer()->Enabled());
  TCustomControl dialog(nullptr);
  sim.SetCapture(dialog.Handle());
  EXPECT_FALSE(PopupShown());
  EXPECT_FALSE(Popup().ScrollTimer()->Enabled());
  sim.MouseUp(Popup().ClientToScreen({20, 10}), mbLeft);
  EXPECT_EQ(cal->Month(), 3);
}

TEST_F(MouseTest, AClosedPopupHeldByAnotherButtonScrollsNoMore) {
  Press(Caption(0));
  sim.RunMessages();
  const TPoint inside = Popup().ClientToScreen({20, 10});
  sim.MouseDown(inside, mbRight);
  sim.MouseUp(inside, mbLeft);  // chooses and closes; the right button keeps the mouse
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(sim.GetCapture(), Popup().Handle());
  sim.MouseMove(Popup().ClientToScreen({20, -100}));
  EXPECT_FALSE(Popup().ScrollTimer()->Enabled());
  sim.MouseUp(inside, mbRight);
  EXPECT_EQ(sim.GetCapture(), 0u);
}

// A left press on the closed list that the right button still holds tracks again; moving below it
// must not start a scroll of a list nobody sees.
TEST_F(MouseTest, AClosedPopupPressedAgainScrollsNoMore) {
  sim.MouseDown(OnScreen(At(D(2026, 3, 20))), mbRight, MK_CONTROL);
  Press(Caption(0), MK_CONTROL);
  sim.RunMessages();
  const TPoint inside = Popup().ClientToScreen({20, 10});
  sim.MouseUp(inside, mbLeft, MK_CONTROL);
  ASSERT_FALSE(PopupShown());
  ASSERT_EQ(sim.GetCapture(), Popup().Handle());
  sim.MouseDown(inside, mbLeft, MK_CONTROL);
  sim.MouseMove(Popup().ClientToScreen({20, Popup().Height() + 3 * Popup().ItemHeight()}),
                MK_CONTROL);
  EXPECT_FALSE(Popup().ScrollTimer()->Enabled());
  const TDate centre = Popup().CenterDate;
  sim.Advance(1000);
  EXPECT_EQ(Popup().CenterDate, centre);
}

// The list's outer height is still on it: scrolling down starts one pixel further.
TEST_F(MouseTest, ScrollingDownStartsBelowTheListsHeight) {
  Press(Caption(0));
  sim.RunMessages();
  sim.MouseMove(Popup().ClientToScreen({20, Popup().Height()}));
  EXPECT_FALSE(Popup().ScrollTimer()->Enabled());
  sim.MouseMove(Popup().ClientToScreen({20, Popup().Height() + 1}));
  EXPECT_TRUE(Popup().ScrollTimer()->Enabled());
  EXPECT_TRUE(Popup().ScrollDown);
}

struct ScrollCase {
  int linesAway;  // negative: above the list
  int interval;
};

TEST_F(MouseTest, HeldOutsideTheListScrollsTheMonthsTheFasterTheFurther) {
  const ScrollCase cases[] = {{0, 600}, {1, 400}, {2, 200}, {3, 50}, {7, 50},
                              {-1, 600}, {-2, 400}, {-3, 200}, {-4, 50}};
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.linesAway);
    Press(Caption(0));
    sim.RunMessages();
    const int h = Popup().ItemHeight();
    // Below: past the outer height by linesAway lines (and a pixel); above: within the line.
    const int y = c.linesAway >= 0 ? Popup().Height() + c.linesAway * h + 1 : c.linesAway * h + 1;
    sim.MouseMove(Popup().ClientToScreen({20, y}));
    EXPECT_EQ(Popup().ScrollTimer()->Interval(), static_cast<unsigned>(c.interval));
    const TDate centre = Popup().CenterDate;
    sim.Advance(c.interval * 3);
    EXPECT_EQ(Popup().CenterDate, IncMonth(centre, c.linesAway >= 0 ? 3 : -3));
    EXPECT_EQ(Popup().Items()[3], FormatDateTime("mmmm yyyy", Popup().CenterDate));
    // Back inside: it stops.
    sim.MouseMove(Popup().ClientToScreen({20, 10}));
    sim.Advance(2000);
    EXPECT_EQ(Popup().CenterDate, IncMonth(centre, c.linesAway >= 0 ? 3 : -3));
    sim.MouseUp(Popup().ClientToScreen({500, 10}), mbLeft);
  }
}

TEST_F(MouseTest, MovingWithinOneDistanceBandKeepsTheTicksComing) {
  Press(Caption(0));
  sim.RunMessages();
  const TDate centre = Popup().CenterDate;
  for (int step = 0; step < 10; ++step) {
    sim.MouseMove(Popup().ClientToScreen({20 + step, -2 - step % 3}));
    sim.Advance(100);
  }
  EXPECT_EQ(Popup().CenterDate, IncMonth(centre, -1));
}

TEST_F(MouseTest, ThePopupKeepsItsPlaceOnTheScreenOrMovesOntoIt) {
  // Near the bottom: its top goes to the screen's height less one and a half list heights.
  sim.SetScreenSize(800, 600);
  cal->SetBounds(100, 520, 0, 0);
  Press(Caption(0));
  const int h = Popup().Height();
  EXPECT_EQ(sim.WindowRect(Popup().Handle()).Top, 600 - h - h / 2);
  Release({400, 400});

  // At the top-left corner the centred list would leave the screen at the top: it moves down
  // onto it, and no further.
  cal->SetBounds(0, 0, 0, 0);
  Press(Caption(0));
  const TRect shown = sim.WindowRect(Popup().Handle());
  EXPECT_EQ(shown.Top, 0);
  EXPECT_EQ(shown.Left, Caption(0).X - Popup().Width() / 2);
}

TEST_F(MouseTest, ARefillForAnotherLineCountRebuildsTheLines) {
  Press(Caption(0));
  sim.RunMessages();
  cal->SetPopupListDays(1);
  Popup().ScrollDown = true;
  Popup().ScrollTimerTick(nullptr);
  EXPECT_EQ(Lines(Popup()),
            (std::vector<std::string>{"March 2026", "April 2026", "May 2026"}));
}

TEST_F(MouseTest, EachLineIsComposedOffScreenAndTheSelectedOneIsWhiteOnBlack) {
  Press(Caption(0));
  sim.RunMessages();
  const int before = sim.OffscreensCreated();
  Popup().Perform(WM_PAINT);
  EXPECT_EQ(sim.OffscreensCreated() - before, 7);
  int selected = 0;
  for (const PaintRecord& r : sim.Screen(Popup().Handle())->Records()) {
    if (r.kind != PaintRecord::Text) continue;
    if (r.text == "December 2025") {
      ++selected;
      EXPECT_EQ(r.font.Color, clWhite);
    } else {
      EXPECT_EQ(r.font.Color, clBlack) << r.text;
    }
    EXPECT_EQ(r.format, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  EXPECT_EQ(selected, 1);
}

// A host gives the lines its theme's colours, and the locale's digits write the years.
TEST_F(MouseTest, TheLinesTakeTheColoursAndDigitsTheCalendarHas) {
  cal->SetPopupColors({0x010203, 0x040506, 0x070809, 0x0A0B0C});
  TLocaleNames names = *EnglishLocaleNames();
  names.Digits = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
  cal->SetLocaleNames(std::make_shared<const TLocaleNames>(names));
  Press(Caption(0));
  sim.RunMessages();
  Popup().Perform(WM_PAINT);
  int selected = 0, others = 0;
  for (const PaintRecord& r : sim.Screen(Popup().Handle())->Records()) {
    if (r.kind == PaintRecord::Fill) {
      EXPECT_TRUE(r.color == 0x040506u || r.color == 0x0A0B0Cu) << ToString(r);
    }
    if (r.kind != PaintRecord::Text) continue;
    if (r.text == "December ٢٠٢٥") {
      ++selected;
      EXPECT_EQ(r.font.Color, 0x070809u);
    } else {
      ++others;
      EXPECT_EQ(r.font.Color, 0x010203u) << r.text;
    }
  }
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(others, 6);
}

}  // namespace

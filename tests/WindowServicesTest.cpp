// The host's window services on the simulated platform: capture and its loss, the message queue
// and timers on the virtual clock, placement flags, TTimer, the list box's tracking and the
// process-wide default font.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qvcalendar/host/Control.h"
#include "qvcalendar/host/ListBox.h"
#include "qvcalendar/host/Timer.h"
#include "qvcalendar/host/sim/SimPlatform.h"

using namespace qv;

namespace {

// A control that writes down the messages its handlers get.
class Probe : public TCustomControl {
 public:
  explicit Probe(std::vector<std::string>& log, TRect bounds) : TCustomControl(nullptr), log_(log) {
    SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  }
  void MouseDown(TMouseButton, TShiftState shift, int x, int y) override {
    log_.push_back("down " + Where(x, y) + ((shift & ssCtrl) ? " ctrl" : ""));
  }
  void MouseMove(TShiftState, int x, int y) override { log_.push_back("move " + Where(x, y)); }
  void MouseUp(TMouseButton, TShiftState, int x, int y) override {
    log_.push_back("up " + Where(x, y));
  }

 protected:
  void WMTimer(TMessage& m) override { log_.push_back("timer " + std::to_string(m.WParam)); }
  void WMCaptureChanged(TMessage&) override { log_.push_back("capture lost"); }
  void DefaultHandler(TMessage& m) override {
    if (m.Msg == 0x0400) log_.push_back("posted " + std::to_string(m.WParam));
    TCustomControl::DefaultHandler(m);
  }

 private:
  static std::string Where(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  std::vector<std::string>& log_;
};

class WindowServicesTest : public ::testing::Test {
 protected:
  sim::SimPlatform sim{EncodeDate(2026, 3, 10)};
  PlatformScope scope{sim};
  std::vector<std::string> log;
};

TEST_F(WindowServicesTest, APressCapturesTheMouseUntilTheLastButtonIsReleased) {
  Probe a(log, Rect(0, 0, 100, 100)), b(log, Rect(200, 0, 300, 100));
  a.HandleNeeded();
  b.HandleNeeded();
  sim.MouseDown({10, 10}, mbLeft, MK_CONTROL);
  sim.MouseMove({250, 20});           // over b, but a holds the capture
  sim.MouseDown({250, 20}, mbRight);
  sim.MouseUp({250, 20}, mbRight);    // the left button is still down
  sim.MouseMove({260, -30});
  sim.MouseUp({260, -30}, mbLeft);
  sim.MouseMove({250, 20});           // now b hears the mouse
  EXPECT_EQ(log, (std::vector<std::string>{"down 10,10 ctrl", "move 250,20", "down 250,20",
                                           "up 250,20", "move 260,-30", "up 260,-30",
                                           "capture lost", "move 50,20"}));
  EXPECT_EQ(sim.GetCapture(), 0u);
  EXPECT_EQ(sim.GetActiveWindow(), a.Handle());
}

TEST_F(WindowServicesTest, AWindowTakingTheCaptureTellsTheOneThatHadIt) {
  Probe a(log, Rect(0, 0, 100, 100)), b(log, Rect(200, 0, 300, 100));
  sim.MouseDown({10, 10}, mbLeft);
  EXPECT_TRUE(log.empty());  // no window yet: nothing under the pointer
  a.HandleNeeded();
  b.HandleNeeded();
  sim.SetCapture(a.Handle());
  sim.SetCapture(b.Handle());
  EXPECT_EQ(log, std::vector<std::string>{"capture lost"});
}

TEST_F(WindowServicesTest, PostedMessagesAndTimersWaitForTheLoop) {
  Probe a(log, Rect(0, 0, 100, 100));
  const HWND w = a.Handle();
  sim.PostMessage(w, 0x0400, 1, 0);
  sim.PostMessage(w, 0x0400, 2, 0);
  EXPECT_EQ(sim.SetTimer(w, 0, 300), 1u);
  EXPECT_EQ(sim.SetTimer(w, 7, 200), 7u);
  EXPECT_TRUE(log.empty());
  sim.RunMessages();
  EXPECT_EQ(log, (std::vector<std::string>{"posted 1", "posted 2"}));
  log.clear();
  sim.Advance(650);
  // At 600 ms both are due: the one that waited longer goes first.
  EXPECT_EQ(log, (std::vector<std::string>{"timer 7", "timer 1", "timer 7", "timer 1",
                                           "timer 7"}));
  log.clear();
  sim.SetTimer(w, 7, 500);  // restarted: due 500 ms from now
  sim.KillTimer(w, 1);
  sim.Advance(499);
  EXPECT_TRUE(log.empty());
  sim.Advance(1);
  EXPECT_EQ(log, std::vector<std::string>{"timer 7"});
}

TEST_F(WindowServicesTest, PlacementFlagsShowAndHideWithOrWithoutActivation) {
  Probe a(log, Rect(0, 0, 100, 100)), b(log, Rect(0, 0, 50, 50));
  b.SetVisible(false);
  a.HandleNeeded();
  b.HandleNeeded();
  sim.Activate(a.Handle());
  sim.SetWindowPos(b.Handle(), HWND_TOP, 300, 200, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
  EXPECT_TRUE(sim.IsWindowVisible(b.Handle()));
  EXPECT_EQ(sim.WindowRect(b.Handle()), Rect(300, 200, 350, 250));
  EXPECT_EQ(sim.GetActiveWindow(), a.Handle());
  EXPECT_EQ(sim.ZOrder().back(), b.Handle());
  sim.SetWindowPos(b.Handle(), 0, 0, 0, 0, 0,
               SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_FALSE(sim.IsWindowVisible(b.Handle()));
  EXPECT_EQ(sim.WindowRect(b.Handle()), Rect(300, 200, 350, 250));
  sim.SetWindowPos(b.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(sim.GetActiveWindow(), b.Handle());
}

TEST_F(WindowServicesTest, ATimerSetToWhatItHasRunsOnUndisturbed) {
  TTimer timer;  // on the thread's platform, the fixture's
  std::vector<std::int64_t> ticks;
  timer.SetOnTimer([&](TObject*) { ticks.push_back(sim.Now()); });
  timer.SetInterval(100);
  sim.Advance(60);
  timer.SetInterval(100);
  timer.SetEnabled(true);
  sim.Advance(50);
  EXPECT_EQ(ticks, std::vector<std::int64_t>{100});
  timer.SetInterval(200);  // a new interval starts afresh
  sim.Advance(250);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 310}));
  timer.SetEnabled(false);
  sim.Advance(1000);
  EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(WindowServicesTest, AListTracksThePointerAndReportsTheSettledRelease) {
  TCustomListBox list(nullptr);
  list.SetBounds(10, 10, 80, 100);
  list.SetItemHeight(10);
  for (const char* line : {"a", "b", "c", "d"}) list.Items().Add(line);
  int releasedOn = -2;
  list.SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, int, int) { releasedOn = list.ItemIndex(); });
  list.HandleNeeded();
  sim.MouseDown({20, 25}, mbLeft);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(sim.GetCapture(), list.Handle());
  sim.MouseMove({20, 48});
  EXPECT_EQ(list.ItemIndex(), 3);
  sim.MouseMove({20, -40});  // outside: the nearest line
  EXPECT_EQ(list.ItemIndex(), 0);
  sim.MouseUp({20, 35}, mbLeft);
  EXPECT_EQ(releasedOn, 2);
  EXPECT_EQ(sim.GetCapture(), 0u);
  sim.MouseMove({20, 15});  // no longer tracking
  EXPECT_EQ(list.ItemIndex(), 2);
}

TEST_F(WindowServicesTest, NewFontsStartWithTheProcessDefaultFont) {
  TFont chosen;
  chosen.SetName("DejaVu Serif");
  chosen.SetHeight(-12);
  SetDefaultFont(chosen);
  TCustomControl made(nullptr);
  SetDefaultFont(*TFont::HostDefaults());
  EXPECT_EQ(made.Font().Name(), "DejaVu Serif");
  EXPECT_EQ(made.Font().Height(), -12);
  TCustomControl later(nullptr);
  EXPECT_EQ(later.Font().Name(), TFont::DefaultName);
  EXPECT_EQ(later.Font().Height(), TFont::DefaultHeight);
}

}  // namespace

// A control embedded in a window of the application's, and a parent that would close a loop.
TEST_F(WindowServicesTest, AParentWindowHoldsTheControlAndNoWindowBecomesItsOwnAncestor) {
  Probe outer(log, Rect(100, 50, 400, 300)), inner(log, Rect(10, 20, 60, 70));
  inner.SetParentWindow(outer.Handle());
  EXPECT_EQ(sim.Parent(inner.Handle()), outer.Handle());
  EXPECT_EQ(inner.ClientToScreen({1, 2}), (TPoint{111, 72}));
  // The outer window made a child of its own child, or of itself: refused.
  outer.SetParentWindow(inner.Handle());
  sim.SetParent(outer.Handle(), outer.Handle());
  EXPECT_EQ(sim.Parent(outer.Handle()), 0u);
  EXPECT_EQ(inner.ClientToScreen({1, 2}), (TPoint{111, 72}));
  inner.SetParentWindow(0);
  EXPECT_EQ(sim.Parent(inner.Handle()), 0u);
  // A parent named by the handle that the re-created window itself gets is none.
  const HWND next = inner.Handle() + 1;
  inner.SetParentWindow(next);
  inner.RecreateWnd();
  ASSERT_EQ(inner.Handle(), next);
  EXPECT_EQ(sim.Parent(next), 0u);
  EXPECT_EQ(inner.ClientToScreen({1, 2}), (TPoint{11, 22}));
}

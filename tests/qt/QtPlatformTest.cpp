// The window services on Qt Widgets, off screen: what reaches a window procedure, and what no
// longer reaches a window that is gone.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

#include "host/Control.h"
#include "qt/QtPlatform.h"

namespace {

using namespace qv;

constexpr std::uint32_t WM_USER = 0x0400;

// A control that logs the messages it hears; a posted WM_USER with WParam 99 makes it re-create
// its window from inside its own handler.
class Probe : public TCustomControl {
 public:
  explicit Probe(std::vector<std::string>& log) : TCustomControl(nullptr), log_(log) {}

 protected:
  void WMTimer(TMessage& m) override { log_.push_back("timer " + std::to_string(m.WParam)); }
  void WMSize(TMessage& m) override {
    const TPoint size = MousePoint(m);
    log_.push_back("size " + std::to_string(size.X) + "x" + std::to_string(size.Y));
  }
  void DefaultHandler(TMessage& m) override {
    if (m.Msg == WM_USER) {
      log_.push_back("posted " + std::to_string(m.WParam));
      if (m.WParam == 99) RecreateWnd();
    }
    TCustomControl::DefaultHandler(m);
  }

 private:
  std::vector<std::string>& log_;
};

class QtPlatformTest : public ::testing::Test {
 protected:
  QtPlatformTest() { qt::ApplicationPlatform(); }
  static void Run(int ms) { QTest::qWait(ms); }
  std::vector<std::string> log;
};

TEST_F(QtPlatformTest, SizesAreToldOnceAndPostedMessagesComeInOrder) {
  Probe probe(log);
  probe.HandleNeeded();
  log.clear();
  probe.SetBounds(10, 10, 100, 50);
  probe.SetBounds(20, 20, 100, 50);  // a move alone tells nothing
  probe.SetBounds(20, 20, 120, 60);
  qt::ApplicationPlatform().PostMessage(probe.Handle(), WM_USER, 1, 0);
  qt::ApplicationPlatform().PostMessage(probe.Handle(), WM_USER, 2, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"size 100x50", "size 120x60"}));
  Run(20);
  EXPECT_EQ(log, (std::vector<std::string>{"size 100x50", "size 120x60", "posted 1", "posted 2"}));
}

TEST_F(QtPlatformTest, AGoneWindowHearsNoPostedMessageAndNoTimer) {
  {
    Probe probe(log);
    probe.HandleNeeded();
    log.clear();
    qt::ApplicationPlatform().SetTimer(probe.Handle(), 7, 10);
    qt::ApplicationPlatform().PostMessage(probe.Handle(), WM_USER, 3, 0);
  }
  Run(60);
  EXPECT_TRUE(log.empty());
}

TEST_F(QtPlatformTest, AWindowReCreatedFromItsOwnHandlerKeepsWorking) {
  Probe probe(log);
  probe.HandleNeeded();
  const HWND first = probe.Handle();
  qt::ApplicationPlatform().SetTimer(first, 5, 10);
  qt::ApplicationPlatform().PostMessage(first, WM_USER, 99, 0);
  Run(20);
  const HWND second = probe.Handle();
  EXPECT_NE(second, first);
  EXPECT_EQ(qt::ApplicationPlatform().Widget(first), nullptr);
  // The old window's timer went with it; the new one has its own.
  log.clear();
  qt::ApplicationPlatform().SetTimer(second, 6, 10);
  Run(45);
  ASSERT_FALSE(log.empty());
  for (const std::string& line : log) EXPECT_EQ(line, "timer 6");
}

TEST_F(QtPlatformTest, ACaptureHolderHearsWhenAnotherWindowTakesIt) {
  struct Lost : Probe {
    using Probe::Probe;
    int lost = 0;
    void WMCaptureChanged(TMessage&) override { ++lost; }
  };
  Lost a(log), b(log);
  a.HandleNeeded();
  b.HandleNeeded();
  qt::QtPlatform& platform = qt::ApplicationPlatform();
  platform.SetCapture(a.Handle());
  platform.SetCapture(b.Handle());
  EXPECT_EQ(a.lost, 1);
  EXPECT_EQ(platform.GetCapture(), b.Handle());
  platform.ReleaseCapture();
  EXPECT_EQ(b.lost, 1);
  EXPECT_EQ(platform.GetCapture(), 0u);
}

}  // namespace

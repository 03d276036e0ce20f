// The window services on Qt Widgets, off screen: what reaches a window procedure, and what no
// longer reaches a window that is gone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

#include "qvcalendar/host/Color.h"
#include "qvcalendar/host/Control.h"
#include "qvcalendar/qt/QtPlatform.h"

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
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 4; }, 2000));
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
  // A loaded machine may take a while to deliver; waiting longer changes nothing that is asserted.
  ASSERT_TRUE(QTest::qWaitFor([&] { return probe.Handle() != first; }, 2000));
  const HWND second = probe.Handle();
  EXPECT_EQ(qt::ApplicationPlatform().Widget(first), nullptr);
  // The old window's timer went with it; the new one has its own.
  log.clear();
  qt::ApplicationPlatform().SetTimer(second, 6, 10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }, 2000));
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

// Firings of the window timer `id`, in milliseconds since `clock` started.
class TimerClock : public Probe {
 public:
  TimerClock(std::vector<std::string>& log, const QElapsedTimer& clock, std::uintptr_t id)
      : Probe(log), clock_(clock), id_(id) {}
  std::vector<qint64> firings;

 protected:
  void WMTimer(TMessage& m) override {
    if (m.WParam == id_) firings.push_back(clock_.elapsed());
  }

 private:
  const QElapsedTimer& clock_;
  std::uintptr_t id_;
};

struct RestartCase {
  const char* name;
  unsigned first, second;  // the running timer's interval, and the one it is set again with
  friend void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }
};

class TimerRestartTest : public QtPlatformTest, public ::testing::WithParamInterface<RestartCase> {};

// Setting the timer of a (window, id) again replaces it: one timer, at the new interval, counted
// from the second call. A busy machine only delays firings: only early ones count.
TEST_P(TimerRestartTest, SettingARunningTimerAgainReplacesIt) {
  const RestartCase& c = GetParam();
  QElapsedTimer clock;
  TimerClock probe(log, clock, 4);
  probe.HandleNeeded();
  qt::ApplicationPlatform().SetTimer(probe.Handle(), 4, c.first);
  Run(5);  // the first timer is running in Qt's event loop
  clock.start();
  qt::ApplicationPlatform().SetTimer(probe.Handle(), 4, c.second);
  constexpr int Watched = 260;
  Run(Watched);
  qt::ApplicationPlatform().KillTimer(probe.Handle(), 4);
  const std::vector<qint64> firings = probe.firings;
  ASSERT_FALSE(firings.empty()) << "the replacement never fired";
  // The k-th firing of one timer comes k intervals after it was set, or later; a second timer
  // (or the first one left running) brings one of them earlier.
  for (std::size_t k = 1; k <= firings.size(); ++k) {
    if (firings[k - 1] < static_cast<qint64>(k * c.second) - 5) {
      ADD_FAILURE() << "firing " << k << " of " << firings.size() << " came at "
                    << firings[k - 1] << " ms";
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, TimerRestartTest,
    ::testing::Values(RestartCase{"FastToSlow", 15, 70}, RestartCase{"SlowToFast", 400, 40},
                      RestartCase{"SameInterval", 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// Each system colour and the palette role it stands for, read from a palette whose roles all
// differ. clWindow, the background of lists and edits, is the palette's Base (the background of
// item views and text entry), not Window (the background of a dialog).
TEST_F(QtPlatformTest, SystemColoursAreTheirPaletteRoles) {
  const QPalette saved = QApplication::palette();
  QPalette palette;
  const QPalette::ColorRole roles[] = {
      QPalette::Base,   QPalette::Window,          QPalette::Shadow,     QPalette::Text,
      QPalette::WindowText, QPalette::Highlight,   QPalette::HighlightedText, QPalette::Button,
      QPalette::Dark,   QPalette::ButtonText,      QPalette::Light,      QPalette::Mid,
      QPalette::Midlight, QPalette::AlternateBase};
  int shade = 10;
  for (const QPalette::ColorRole role : roles) {
    palette.setColor(role, QColor(shade, 255 - shade, (shade * 7) % 256));
    shade += 15;
  }
  QApplication::setPalette(palette);
  struct Case {
    TColor color;
    QPalette::ColorRole role;
  };
  const Case cases[] = {
      {clWindow, QPalette::Base},         {clWindowFrame, QPalette::Shadow},
      {clWindowText, QPalette::Text},     {clHighlight, QPalette::Highlight},
      {clHighlightText, QPalette::HighlightedText}, {clBtnFace, QPalette::Button},
      {clBtnShadow, QPalette::Dark},      {clBtnText, QPalette::ButtonText},
      {clBtnHighlight, QPalette::Light},  {cl3DDkShadow, QPalette::Shadow},
  };
  qt::QtPlatform& platform = qt::ApplicationPlatform();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    const QColor expected = palette.color(c.role);
    const TColor got = platform.SysColor(SystemColorIndex(c.color));
    const QColor resolved(static_cast<int>(got & 0xFF), static_cast<int>((got >> 8) & 0xFF),
                          static_cast<int>((got >> 16) & 0xFF));
    EXPECT_EQ(resolved.name().toStdString(), expected.name().toStdString());
  }
  QApplication::setPalette(saved);
}

}  // namespace

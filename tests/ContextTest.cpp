// What a calendar owns: the platform it was built on, which every window service goes through
// whatever platform is installed later, its locale names, and a safe life after its platform.

#include <memory>
#include <string>
#include <vector>

#include "MouseFixture.h"
#include "qvcalendar/host/RecordingDevice.h"

using namespace qv;
using qvtest::D;
using qvtest::MouseTest;

namespace {

std::shared_ptr<const TLocaleNames> GermanNames() {
  TLocaleNames names = *EnglishLocaleNames();
  names.LongMonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  names.ShortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  return std::make_shared<const TLocaleNames>(names);
}

bool Drew(const RecordingDevice& device, const std::string& text) {
  for (const auto& record : device.Records()) {
    if (record.kind == PaintRecord::Text && record.text == text) return true;
  }
  return false;
}

// Another platform installed meanwhile (a second window system in the same thread, a picture
// rendered off screen) gets nothing of a calendar built before it: the month button's timer, the
// popup and the press posted to it stay on the calendar's own platform.
TEST_F(MouseTest, WindowServicesStayOnTheCalendarsOwnPlatform) {
  sim::SimPlatform other(D(2030, 1, 1));
  PlatformScope installed(other);
  Press({cal->ClientWidth() - 2, 2});
  EXPECT_EQ(sim.TimerCount(cal->Handle()), 1);
  Release({cal->ClientWidth() - 2, 2});
  Press(Caption(0));
  EXPECT_TRUE(sim.IsWindowVisible(Popup().Handle()));
  EXPECT_EQ(sim.GetCapture(), Popup().Handle());
  sim.MouseMove(Popup().ClientToScreen({20, -30}));
  EXPECT_TRUE(Popup().ScrollTimer()->Enabled());
  EXPECT_EQ(other.WindowsCreated(), 0);
  EXPECT_EQ(other.QueuedMessages(), 0u);
  // A calendar built now is the installed platform's.
  TQVCalendar later;
  EXPECT_EQ(later.WindowPlatform(), &other);
  EXPECT_EQ(later.Today(), D(2030, 1, 1));
  EXPECT_EQ(cal->Today(), D(2026, 3, 10));
}

// A platform that goes first tells its controls: they keep their state and paint, but have no
// window any more and never reach the platform again (ASan watches).
TEST(Context, ACalendarOutlivesItsPlatform) {
  auto platform = std::make_unique<sim::SimPlatform>(D(2026, 3, 10));
  auto cal = [&] {
    PlatformScope scope(*platform);
    return std::make_unique<TQVCalendar>();
  }();
  cal->SetBorderStyle(bsNone);
  cal->HandleNeeded();
  // Leave it in the middle of everything that holds on to the platform: a held month button and
  // an open popup that scrolls.
  platform->MouseDown(cal->ClientToScreen({cal->ClientWidth() - 2, 2}), mbLeft);
  platform->MouseUp(cal->ClientToScreen({cal->ClientWidth() - 2, 2}), mbLeft);
  platform->MouseDown(cal->ClientToScreen({cal->ClientWidth() / 2, 5}), mbLeft);
  platform->RunMessages();
  platform->MouseMove(cal->PopupList()->ClientToScreen({20, -30}));
  ASSERT_TRUE(cal->PopupList()->ScrollTimer()->Enabled());
  platform.reset();

  EXPECT_EQ(cal->WindowPlatform(), nullptr);
  EXPECT_FALSE(cal->HandleAllocated());
  EXPECT_EQ(cal->Handle(), 0u);
  cal->SetMonthsInWidth(3);
  cal->GotoNextMonth();
  cal->Invalidate();
  cal->SelectDates(D(2026, 5, 4), D(2026, 5, 6));
  EXPECT_TRUE(cal->IsDaySelected(D(2026, 5, 5)));
  RecordingDevice device;
  cal->PaintTo(device);
  EXPECT_TRUE(Drew(device, "May 2026"));
  // System colours fall back to the classic palette: the selection is navy.
  bool navy = false;
  for (const auto& record : device.Records()) navy = navy || record.color == 0x800000u;
  EXPECT_TRUE(navy);
  cal.reset();
}

TEST(Context, EachCalendarDrawsWithItsOwnNames) {
  sim::SimPlatform platform(D(2026, 3, 10));
  PlatformScope scope(platform);
  TQVCalendar german, english;
  for (TQVCalendar* c : {&german, &english}) {
    c->SetYear(2026);
    c->SetMonth(3);
  }
  german.SetLocaleNames(GermanNames());
  RecordingDevice germanPaint, englishPaint;
  german.PaintTo(germanPaint);
  english.PaintTo(englishPaint);
  EXPECT_TRUE(Drew(germanPaint, "März 2026"));
  EXPECT_TRUE(Drew(germanPaint, "M"));
  EXPECT_TRUE(Drew(englishPaint, "March 2026"));
  EXPECT_FALSE(Drew(englishPaint, "März 2026"));
  EXPECT_EQ(english.LocaleNames(), *EnglishLocaleNames());
  // Null gives the English names back.
  german.SetLocaleNames(nullptr);
  EXPECT_EQ(german.LocaleNames(), *EnglishLocaleNames());
}

// New names repaint the calendar and the lines of its popup, open or scrolled later; names equal
// to the ones it has change nothing.
TEST_F(MouseTest, NewNamesRepaintAndRefillThePopup) {
  Press(Caption(0));
  sim.RunMessages();
  ASSERT_EQ(Popup().Items()[3], "March 2026");
  sim.ResetInvalidateCount(cal->Handle());
  cal->SetLocaleNames(GermanNames());
  EXPECT_EQ(Repaints(), 1);
  EXPECT_EQ(Popup().Items()[3], "März 2026");
  sim.MouseMove(Popup().ClientToScreen({20, -2}));
  sim.Advance(600);
  EXPECT_EQ(Popup().Items()[3], "Februar 2026");
  cal->SetLocaleNames(GermanNames());
  EXPECT_EQ(Repaints(), 1);
  sim.MouseUp(Popup().ClientToScreen({500, 10}), mbLeft);
}

}  // namespace

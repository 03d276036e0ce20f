// Calendars on two threads at once, each thread with a platform of its own, through everything
// that touches the platform or process-wide tables: construction (the module's start-up and the
// cursor table), layout, paint, the month buttons' timer, the popup with its scroll timer, the
// cursor shown over the side-week column, and destruction. The test command also runs this under
// ThreadSanitizer, which reports any access the two threads share without a lock.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "qvcalendar/calendar/ModuleStartup.h"
#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/RecordingDevice.h"
#include "qvcalendar/host/Screen.h"
#include "qvcalendar/host/sim/SimPlatform.h"

using namespace qv;

namespace {

struct Outcome {
  int month = 0;            // after one held next-month button
  std::string scrolledLine;  // the popup's middle line after scrolling
  bool painted = false;
  bool sideWeekCursor = false;
};

// One thread's life: everything a user does with a calendar, on the thread's own platform.
Outcome UseCalendars(int year, int rounds) {
  Outcome outcome;
  sim::SimPlatform platform(EncodeDate(year, 3, 10));
  PlatformScope scope(platform);
  for (int round = 0; round < rounds; ++round) {
    TQVCalendar cal;
    cal.SetBorderStyle(bsNone);
    cal.SetMonthsInWidth(2);
    cal.SetShowWeekNumbers(true);
    cal.HandleNeeded();
    const auto at = [&](int x, int y) { return cal.ClientToScreen({x, y}); };

    RecordingDevice device;
    cal.PaintTo(device);
    outcome.painted = !device.Records().empty();

    const TPoint next = at(cal.ClientWidth() - 2, 2);
    platform.MouseDown(next, mbLeft);
    platform.Advance(900);  // steps at 0, 500, 700 and 900 ms
    platform.MouseUp(next, mbLeft);
    outcome.month = cal.Month();

    platform.MouseMove(at(2, cal.CaptionHeight() + cal.TitlesHeight() + 5));
    outcome.sideWeekCursor = platform.ShownCursor(cal.Handle()) == Screen().Cursor(crSideWeek);

    platform.MouseDown(at(cal.MonthWidth() / 2, 5), mbLeft);
    platform.RunMessages();
    TQVCPopupListBox& list = *cal.PopupList();
    platform.MouseMove(list.ClientToScreen({20, -2}));
    platform.Advance(1200);  // two months up, one per 600 ms
    outcome.scrolledLine = list.Items()[list.Items().Count() / 2];
    platform.MouseUp(list.ClientToScreen({500, 10}), mbLeft);

    const TPoint day = at(cal.BorderWidth() + 3 * cal.DayWidth() + 2,
                          cal.CaptionHeight() + cal.TitlesHeight() + 2 * cal.DayHeight() + 3);
    platform.MouseDown(day, mbLeft);
    platform.MouseMove({day.X + 2 * cal.DayWidth(), day.Y});
    platform.MouseUp({day.X + 2 * cal.DayWidth(), day.Y}, mbLeft);
  }
  return outcome;
}

TEST(Threads, CalendarsOnTwoThreadsEachWithItsOwnPlatform) {
  // Both threads make the first calendar of the process at about the same time: the module's
  // start-up runs under both at once.
  while (ModuleInitialized()) FinalizeModule();
  constexpr int Rounds = 20;
  Outcome first, second;
  std::thread a([&] { first = UseCalendars(2026, Rounds); });
  std::thread b([&] { second = UseCalendars(2031, Rounds); });
  a.join();
  b.join();
  for (const Outcome* o : {&first, &second}) {
    EXPECT_TRUE(o->painted);
    EXPECT_TRUE(o->sideWeekCursor);
    EXPECT_EQ(o->month, 7);  // March and four steps
  }
  EXPECT_EQ(first.scrolledLine, "May 2026");  // the popup opened on July, scrolled up twice
  EXPECT_EQ(second.scrolledLine, "May 2031");
}

}  // namespace

// Drives one calendar through a byte-chosen sequence of property writes, selections, navigation,
// hit tests and paints with arbitrary values, with handlers that change the control (and replace
// their own events) while it calls them, and aborts when an invariant breaks: the view and
// every shown, selected or hit day stay within years 1..9999, the day list stays sorted, a date
// range keeps the selection and the view, and the published properties survive a write/read
// round trip, and the focus day stays shown and in the range. Mouse input, timers and the month
// popup join in through MouseSession, with the gestures' own checks, also while another platform
// is installed, which must get nothing of them; keys come in between, during gestures too.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "MouseSession.h"
#include "qvcalendar/calendar/PublishedProperties.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Keys.h"
#include "qvcalendar/host/Locale.h"
#include "qvcalendar/host/RecordingDevice.h"
#include "qvcalendar/host/sim/SimPlatform.h"

namespace {

using namespace qv;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Any double, NaN and infinities included.
double AnyDouble(FuzzedDataProvider& data) {
  if (data.ConsumeBool()) return data.ConsumeFloatingPointInRange(-800000.0, 3000000.0);
  const auto bits = data.ConsumeIntegral<std::uint64_t>();
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Two ends of a span of days to add: any first end (NaN and the infinities too), the second at
// most 20,000 days from it. Spans of millions of days are valid (the unit tests add the whole
// calendar) but take a second each here, and would crowd out everything else.
std::pair<double, double> AnySpan(FuzzedDataProvider& data) {
  const double first = AnyDouble(data);
  return {first, first + data.ConsumeFloatingPointInRange(-20000.0, 20000.0)};
}


void SetAnyProperty(FuzzedDataProvider& data, TQVCalendar& c) {
  const auto& table = PublishedProperties();
  const CalendarProperty& p = table[data.ConsumeIntegralInRange<std::size_t>(0, table.size() - 1)];
  switch (p.Type.Kind) {
    case PropertyKind::String:
      p.Set(c, PropertyValue{data.ConsumeRandomLengthString(64)});
      break;
    case PropertyKind::Boolean:
      p.Set(c, PropertyValue{std::int64_t{data.ConsumeBool()}});
      break;
    case PropertyKind::Color:
      p.Set(c, PropertyValue{std::int64_t{data.ConsumeIntegral<std::uint32_t>()}});
      break;
    default:
      p.Set(c, PropertyValue{std::int64_t{data.ConsumeIntegral<std::int32_t>()}});
  }
}

// Inside a date range: no day out of it is selected, and the panels show one month of it at least.
void CheckDateRange(const TQVCalendar& c) {
  if (!c.HasDateRange()) return;
  for (const TDate day : c.Selections()) Check(c.InDateRange(day));
  if (c.SelectionFromDate() != 0 || c.SelectionToDate() != 0) {
    Check(c.InDateRange(c.SelectionFromDate()) && c.InDateRange(c.SelectionToDate()));
  }
  const auto monthOf = [](TDate day) {
    int y = 0, m = 0, d = 0;
    DecodeDate(day, y, m, d);
    return std::int64_t{y} * 12 + m - 1;
  };
  const std::int64_t first = std::int64_t{c.Year()} * 12 + c.Month() - 1;
  const std::int64_t panels = std::int64_t{c.MonthsInWidth()} * c.MonthsInHeight();
  Check(first <= monthOf(c.MaximumDate()) && first + panels - 1 >= monthOf(c.MinimumDate()));
}

// The focus day is a day of the calendar and of the date range, in a shown month.
void CheckFocusDay(const TQVCalendar& c) {
  const TDate focus = c.FocusDate();
  Check(IsDateInRange(focus) && c.InDateRange(focus));
  Check(focus >= c.GetFirstVisibleDate() && focus <= c.GetLastVisibleDate());
}

void CheckInvariants(const TQVCalendar& c) {
  Check(c.Year() >= 1 && c.Year() <= 9999 && c.Month() >= 1 && c.Month() <= 12);
  Check(c.GetFirstVisibleDate() >= MinDateSerial && c.GetLastVisibleDate() <= MaxDateSerial);
  for (int row = 0; row < c.MonthsInHeight(); ++row) {
    for (int column = 0; column < c.MonthsInWidth(); ++column) {
      for (const auto& cells : c.Months()[column][row].Cells) {
        for (const TQVDayCell& cell : cells) {
          if (cell.Flags & dcShown) Check(IsDateInRange(cell.Date));
        }
      }
    }
  }
  const auto& days = c.Selections();
  for (std::size_t i = 0; i < days.size(); ++i) {
    Check(IsDateInRange(days[i]));
    if (i > 0) Check(days[i - 1] < days[i]);
  }
  Check(c.SelectionFromDate() <= c.SelectionToDate());
  CheckDateRange(c);
  CheckFocusDay(c);
}

void CheckRoundTrip(const TQVCalendar& c) {
  const std::string text = WriteCalendarProperties(c);
  TQVCalendar copy;
  const PropertyReadResult read = ReadCalendarProperties(copy, text);
  // A form read back gets its windows when it is shown; a window sizes a self-sizing control.
  if (c.HandleAllocated()) copy.HandleNeeded();
  const std::string again = WriteCalendarProperties(copy);
  if (!read.Ok || again != text) {
    std::fprintf(stderr, "round trip failed: %s\n--- written\n%s--- read back\n%s", read.Error.c_str(),
                 text.c_str(), again.c_str());
    std::abort();
  }
}

// What a handler does to the control while it runs, every few calls: nothing, clear its own
// event, move the view, edit the selection or the limits, or resize the grid. Nested calls stop
// at a small depth, as an application's handler would.
struct Meddling {
  int action = 0;
  int every = 1;
  int calls = 0;
  int depth = 0;
  double day = 0;
};

std::function<void()> MakeMeddler(FuzzedDataProvider& data, TQVCalendar& c,
                                  std::function<void()> clearOwn) {
  auto m = std::make_shared<Meddling>();
  m->action = data.ConsumeIntegralInRange(0, 7);
  m->every = data.ConsumeIntegralInRange(1, 40);
  m->day = AnyDouble(data);
  return [m, &c, clearOwn] {
    if (++m->calls % m->every != 0 || m->depth > 1) return;
    ++m->depth;
    switch (m->action) {
      case 1: clearOwn(); break;
      case 2: c.SetYear(c.Year() + (m->calls % 3) - 1); break;
      case 3: c.GotoNextMonth(); break;
      case 4: c.AddSelection(m->day, m->day + m->calls % 5); break;
      case 5: c.SetMaxSelections(m->calls % 4); break;
      case 6: c.SetMonthsInWidth(1 + m->calls % 4); break;
      case 7: c.ClearSelections(); break;
      default: break;
    }
    --m->depth;
  };
}

// Handlers that change the control, their own events included, while it calls them.
void InstallMeddlingHandlers(FuzzedDataProvider& data, TQVCalendar& c) {
  const auto meddle = [&](std::function<void()> clearOwn) {
    return MakeMeddler(data, c, std::move(clearOwn));
  };
  switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0: {
      auto run = meddle([&c] { c.SetOnMark(nullptr); });
      c.SetOnMark([run](TObject*, TDate day, bool& mark) {
        run();
        mark = static_cast<std::int64_t>(day) % 3 == 0;
      });
      break;
    }
    case 1: {
      auto run = meddle([&c] { c.SetOnCanSelect(nullptr); });
      c.SetOnCanSelect([run](TObject*, TDate day, bool& can) {
        run();
        can = static_cast<std::int64_t>(day) % 4 != 0;
      });
      break;
    }
    case 2: {
      auto run = meddle([&c] { c.SetOnSelectionChange(nullptr); });
      c.SetOnSelectionChange([run](TObject*) { run(); });
      break;
    }
    case 3: {
      auto run = meddle([&c] { c.SetOnDatesChanged(nullptr); });
      c.SetOnDatesChanged([run](TObject*, TDate, TDate) { run(); });
      break;
    }
    case 4: {
      auto run = meddle([&c] { c.SetOnCellDraw(nullptr); });
      c.SetCustomCellsDraw(data.ConsumeBool());
      c.SetOnCellDraw([run](TObject*, TDate, bool, bool, bool, TCanvas*, TRect) { run(); });
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  sim::SimPlatform sim(ClampToDateRange(Int(AnyDouble(data))));
  PlatformScope scope(sim);
  TQVCalendar c;
  RecordingDevice device;
  qvfuzz::MouseSession mouse(sim, c);
  for (int step = 0; step < 64 && data.remaining_bytes() > 0; ++step) {
    switch (data.ConsumeIntegralInRange(0, 24)) {
      case 0:
      case 1:
        SetAnyProperty(data, c);
        break;
      case 2:
        c.HandleNeeded();
        break;
      case 3:
        c.SetBounds(data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>(),
                    data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>());
        break;
      case 4: {
        TDate date = 0;
        if (c.GetDate(data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>(), date)) {
          Check(IsDateInRange(date));
        }
        int column = 0, row = 0;
        c.IndexesFromDate(data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>(), column, row);
        const TPoint p = c.GetPointFromDate(data.ConsumeIntegral<int>(), column, row);
        Check((p.X >= 0 && p.X < 7 && p.Y >= 0 && p.Y < 6) || (p.X == -1 && p.Y == -1));
        break;
      }
      case 5:
        c.SelectDates(AnyDouble(data), AnyDouble(data));
        break;
      case 6: {
        const auto [first, last] = AnySpan(data);
        c.AddSelection(first, last);
        break;
      }
      case 7:
        c.RemoveSelection(AnyDouble(data), AnyDouble(data));
        break;
      case 8: {
        const auto [first, last] = AnySpan(data);
        c.SetSelection(first, last);
        break;
      }
      case 9:
        c.GotoDate(AnyDouble(data));
        break;
      case 10:
        if (data.ConsumeBool()) {
          c.GotoNextMonth();
        } else {
          c.GotoPrevMonth();
        }
        break;
      case 11:
        c.GotoToday();
        break;
      case 12:
        device.Clear();
        c.PaintTo(device);
        c.Perform(WM_PAINT);
        c.Perform(WM_NCPAINT);
        break;
      case 13: {
        TDateTime d = 0;
        int visited = 0;
        for (bool more = c.GetFirstSelected(d); more && visited < 1000; more = c.GetNextSelected(d)) {
          ++visited;
        }
        Check(c.GetDaysSelected() >= 0);
        break;
      }
      case 14:
        CheckRoundTrip(c);
        break;
      case 15:
        InstallMeddlingHandlers(data, c);
        mouse.HandlersMeddle();
        break;
      case 16:
      case 17:
      case 18:
        mouse.Step(data);
        break;
      case 19: {
        // Names of any bytes, as a locale's tables may hold: broken or partial UTF-8 included.
        TLocaleNames names = c.LocaleNames();
        names.ShortDayNames[data.ConsumeIntegralInRange(0, 6)] = data.ConsumeRandomLengthString(12);
        names.LongMonthNames[data.ConsumeIntegralInRange(0, 11)] = data.ConsumeRandomLengthString(24);
        names.DayTitles[data.ConsumeIntegralInRange(0, 6)] = data.ConsumeRandomLengthString(8);
        if (data.ConsumeBool()) {
          for (std::string& digit : names.Digits) digit = data.ConsumeRandomLengthString(4);
        }
        c.SetLocaleNames(std::make_shared<const TLocaleNames>(std::move(names)));
        device.Clear();
        c.PaintTo(device);
        break;
      }
      case 20:
        if (data.ConsumeBool()) {
          c.SetParentWindow(data.ConsumeIntegralInRange<HWND>(0, 8));
        } else {
          // What a host with its own font and theme does to the month list, open or not.
          c.SizePopupList(data.ConsumeIntegral<int>(), data.ConsumeIntegral<int>());
          c.SetPopupColors({data.ConsumeIntegral<TColor>(), data.ConsumeIntegral<TColor>(),
                            data.ConsumeIntegral<TColor>(), data.ConsumeIntegral<TColor>()});
        }
        break;
      case 21: {
        // Another platform installed meanwhile gets nothing of the calendar's gestures, timers
        // and popup: they stay on the platform the calendar was built on.
        sim::SimPlatform other(sim.Today());
        PlatformScope installed(other);
        mouse.Step(data);
        Check(other.WindowsCreated() == 0 && other.QueuedMessages() == 0);
        break;
      }
      case 23:
      case 24: {
        // Keys to the focused calendar, any shift state, also in the middle of a gesture.
        static constexpr TVirtualKey keys[] = {VK_LEFT, VK_RIGHT, VK_UP,    VK_DOWN,  VK_PRIOR,
                                               VK_NEXT, VK_HOME,  VK_END,   VK_SPACE, VK_RETURN,
                                               VK_ESCAPE, VK_F4,  VK_TAB};
        if (data.ConsumeBool()) sim.SetFocus(c.HandleAllocated() ? c.Handle() : 0);
        const TVirtualKey key = keys[data.ConsumeIntegralInRange<std::size_t>(0, std::size(keys) - 1)];
        sim.PressKey(key, data.ConsumeIntegralInRange<TShiftState>(0, ssShift | ssCtrl | ssAlt));
        break;
      }
      case 22: {
        // A date range of any ends, or one near the view, which the gestures and paging run into.
        const TDate near = c.GetFirstVisibleDate() + data.ConsumeIntegralInRange(-400, 400);
        const auto [first, last] =
            data.ConsumeBool() ? AnySpan(data) : std::pair{near, near + data.ConsumeIntegralInRange(0, 90)};
        c.SetDateRange(first, last);
        break;
      }
    }
    CheckInvariants(c);
  }
  return 0;
}

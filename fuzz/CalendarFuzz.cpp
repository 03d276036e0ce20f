// Drives one calendar through a byte-chosen sequence of property writes, selections, navigation,
// hit tests and paints with arbitrary values, and aborts when an invariant breaks: the view and
// every shown, selected or hit day stay within years 1..9999, the day list stays sorted, and the
// published properties survive a write/read round trip.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calendar/PublishedProperties.h"
#include "calendar/QVCalendar.h"
#include "host/RecordingDevice.h"
#include "host/sim/SimPlatform.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  sim::SimPlatform sim(ClampToDateRange(Int(AnyDouble(data))));
  PlatformScope scope(sim);
  TQVCalendar c;
  RecordingDevice device;
  for (int step = 0; step < 64 && data.remaining_bytes() > 0; ++step) {
    switch (data.ConsumeIntegralInRange(0, 14)) {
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
      case 6:
        c.AddSelection(AnyDouble(data), AnyDouble(data));
        break;
      case 7:
        c.RemoveSelection(AnyDouble(data), AnyDouble(data));
        break;
      case 8:
        c.SetSelection(AnyDouble(data), AnyDouble(data));
        break;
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
    }
    CheckInvariants(c);
  }
  return 0;
}

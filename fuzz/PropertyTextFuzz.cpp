// Reads arbitrary text as persisted properties: it is either refused whole, leaving the control as
// it was, or applied, and then it writes and reads back to the same text.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qvcalendar/calendar/PublishedProperties.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  qv::sim::SimPlatform sim(qv::EncodeDate(2026, 3, 10));
  qv::PlatformScope scope(sim);
  qv::TQVCalendar calendar;
  const std::string before = qv::WriteCalendarProperties(calendar);
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const qv::PropertyReadResult result = qv::ReadCalendarProperties(calendar, text);
  if (!result.Ok) {
    if (result.Error.rfind("line ", 0) != 0) std::abort();
    if (qv::WriteCalendarProperties(calendar) != before) std::abort();
    return 0;
  }
  const std::string written = qv::WriteCalendarProperties(calendar);
  qv::TQVCalendar copy;
  if (!qv::ReadCalendarProperties(copy, written).Ok) std::abort();
  if (qv::WriteCalendarProperties(copy) != written) std::abort();
  return 0;
}

// qvcal-print: builds a calendar control from command-line options and prints its month table.

#include <iostream>
#include <string>

#include "CalendarOptions.h"
#include "MonthText.h"
#include "calendar/QVCalendar.h"
#include "host/sim/SimPlatform.h"

namespace {

const char* const UsageHead =
    "usage: qvcal-print [options]\n"
    "Prints the month table of a calendar, panels side by side.\n"
    "\n";
const char* const UsageTail =
    "\n"
    "In the table [d] is today, d* a marked day and (d) a day of a neighbouring month.\n";

}  // namespace

int main(int argc, char** argv) {
  qvapp::CalendarOptions options;
  std::string error;
  if (!qvapp::ParseOptions(argc, argv, options, error)) {
    std::cerr << "qvcal-print: " << error << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << UsageHead << qvapp::CalendarOptionsUsage << UsageTail;
    return 0;
  }

  qv::sim::SimPlatform platform(options.today != 0 ? options.today : qv::SystemToday());
  qv::PlatformScope scope(platform);
  qv::TQVCalendar calendar;
  qvapp::ApplyCalendarOptions(options, calendar);
  std::cout << qvprint::FormatMonths(calendar, options.weekNumbers);
  return 0;
}

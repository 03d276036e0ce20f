// qvcal-print: builds a calendar control from command-line options and prints its month table.

#include <iostream>
#include <string>

#include "CalendarOptions.h"
#include "MonthText.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"

namespace {

const char* const UsageHead =
    "usage: qvcal-print [options]\n"
    "Prints the month table of a calendar, panels side by side.\n"
    "\n";
// Together with UsageHead this wraps qvapp::CalendarOptionsUsage in the help text.
const char* const UsageTail =
    "\n"
    "In the table:\n"
    "  [10]   today\n"
    "  (31)   a day of a neighbouring month (--prev, --next)\n"
    "  14*    a marked day (--mark, --mark-weekends); the star follows any brackets:\n"
    "         [10]* is a marked today, (31)* a marked day of a neighbouring month\n"
    "  wk     the week numbers (--week-numbers): a row's number counts the seven-day blocks\n"
    "         from 1 January of its leftmost shown day's year to its last day (not ISO 8601)\n";

}  // namespace

int main(int argc, char** argv) {
  qvapp::CalendarOptions options;
  std::string error;
  // Options are parsed before --help is looked at, so a bad option exits with status 2 even when
  // --help is given.
  if (!qvapp::ParseOptions(argc, argv, options, error)) {
    std::cerr << "qvcal-print: " << error << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << UsageHead << qvapp::CalendarOptionsUsage << UsageTail;
    return 0;
  }

  // A today of 0 means the system date is used.
  qv::sim::SimPlatform platform(options.today != 0 ? options.today : qv::SystemToday());
  // The scope is declared before the calendar, so it is destroyed after it.
  qv::PlatformScope scope(platform);
  qv::TQVCalendar calendar;
  qvapp::ApplyCalendarOptions(options, calendar);
  // The table follows the calendar's state after the options were applied.
  std::cout << qvprint::FormatMonths(calendar, options.weekNumbers);
  return 0;
}

// qvcal-print: builds a calendar control from command-line options and prints its month table.

#include <algorithm>
#include <iostream>

#include "MonthText.h"
#include "Options.h"
#include "calendar/QVCalendar.h"
#include "host/sim/SimPlatform.h"

int main(int argc, char** argv) {
  qvprint::Options options;
  std::string error;
  if (!qvprint::ParseOptions(argc, argv, options, error)) {
    std::cerr << "qvcal-print: " << error << "\n";
    return 2;
  }
  if (options.help) {
    std::cout << qvprint::Usage;
    return 0;
  }

  qv::sim::SimPlatform platform(options.today != 0 ? options.today : qv::SystemToday());
  qv::PlatformScope scope(platform);
  qv::TQVCalendar calendar;
  calendar.SetMonthsInWidth(options.columns);
  calendar.SetMonthsInHeight(options.rows);
  calendar.SetFirstWeekDay(static_cast<qv::TQVCFirstWeekDay>(options.firstWeekDay));
  calendar.SetShowPrevMonth(options.showPrevMonth);
  calendar.SetShowNextMonth(options.showNextMonth);
  if (options.year != 0) {
    calendar.SetYear(options.year);
    calendar.SetMonth(options.month);
  }
  calendar.SetOnMark([&options](qv::TObject*, qv::TDate day, bool& mark) {
    const int weekday = qv::DayOfWeek(day);
    mark = (options.markWeekends && (weekday == 1 || weekday == 7)) ||
           std::find(options.marks.begin(), options.marks.end(), day) != options.marks.end();
  });
  std::cout << qvprint::FormatMonths(calendar, options.weekNumbers);
  return 0;
}

// A user of the library: a calendar on the simulated platform, checked through its month table.

#include <iostream>

#include <qvcalendar/QVCalendar.h>
#include <qvcalendar/host/sim/SimPlatform.h>

static_assert(__cplusplus >= 202002L, "qvcore passes on its C++20 requirement");

int main() {
  qv::sim::SimPlatform platform(qv::EncodeDate(2026, 12, 12));
  qv::PlatformScope scope(platform);
  qv::TQVCalendar calendar;
  calendar.SetFirstWeekDay(qv::fwdMonday);
  calendar.SetYear(2027);
  calendar.SetMonth(2);
  const qv::TQVMonthData& february = calendar.Months()[0][0];
  // 1 February 2027 is a Monday: the first cell of the first row.
  if (february.Year != 2027 || february.Month != 2 ||
      february.Cells[0][0].Date != qv::EncodeDate(2027, 2, 1)) {
    std::cerr << "unexpected month table\n";
    return 1;
  }
  std::cout << "consumer ok\n";
  return 0;
}

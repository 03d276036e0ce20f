#pragma once
// The calendar's month table as text, panels side by side like the classic cal program.

#include <string>

#include "qvcalendar/calendar/QVCalendar.h"

namespace qvprint {

// Each day takes five characters: "[10]" is today, "(31)" a day of a neighbouring month, " 14" any
// other day, and a star after the number or its brackets marks the day: " 14*", "[10]*", "(31)*".
std::string FormatMonths(const qv::TQVCalendar& calendar, bool weekNumbers);

}  // namespace qvprint

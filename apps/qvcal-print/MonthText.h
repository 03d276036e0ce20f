#pragma once
// The calendar's month table as text, panels side by side like the classic cal program.

#include <string>

#include "calendar/QVCalendar.h"

namespace qvprint {

// Each day takes four characters: "[10]" is today, " 14*" a marked day, "(31)" a day of a
// neighbouring month; a marked today reads "[14*".
std::string FormatMonths(const qv::TQVCalendar& calendar, bool weekNumbers);

}  // namespace qvprint

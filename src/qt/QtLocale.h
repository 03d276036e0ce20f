#pragma once
// The host's locale names from a QLocale.

#include <QLocale>

#include "qvcalendar/calendar/Types.h"
#include "qvcalendar/host/Locale.h"

namespace qv::qt {

// Month and day names in the locale's own script, as it writes them standing alone (a caption
// names the month without a day: "Mai 2027", "май 2027").
TLocaleNames LocaleNamesOf(const QLocale& locale);

// Weekday titles that tell the days apart: none (the first characters of the short names, as the
// calendar draws them) where those differ, else the narrow names where they differ, else the
// shortest beginnings of the short names that do ("Su", "M", "Tu", "W", "Th", "F", "Sa").
std::array<std::string, 7> DayTitlesOf(const QLocale& locale);

// The digits the locale writes numbers with: none where they are the ASCII ones ("٠".."٩" in
// ar_EG).
std::array<std::string, 10> DigitsOf(const QLocale& locale);

// The locale's first day of the week.
TQVCFirstWeekDay FirstWeekDayOf(const QLocale& locale);

}  // namespace qv::qt

#pragma once
// The locale's month and day names. English until the application installs others (the Qt
// backend fills them from QLocale). Process-wide, like the host's own locale settings.

#include <array>
#include <string>

namespace qv {

struct TLocaleNames {
  std::array<std::string, 12> LongMonthNames;   // [0] = January
  std::array<std::string, 12> ShortMonthNames;
  std::array<std::string, 7> LongDayNames;      // [0] = Sunday
  std::array<std::string, 7> ShortDayNames;
};

const TLocaleNames& LocaleNames();
void SetLocaleNames(const TLocaleNames& names);
TLocaleNames EnglishLocaleNames();

// One-based accessors in the host's numbering: month 1 = January, day 1 = Sunday. An index out of
// range gives an empty text.
const std::string& LongMonthNames(int month);
const std::string& ShortDayNames(int day);

}  // namespace qv

#pragma once
// A locale's month and day names. Each calendar holds its own (English unless the application
// gives it others; the Qt widget gives it its QLocale's); tables that several calendars share are
// shared immutably.

#include <array>
#include <memory>
#include <string>

#include "qvcalendar/host/Export.h"

namespace qv {

struct QV_CORE_EXPORT TLocaleNames {
  std::array<std::string, 12> LongMonthNames;   // [0] = January
  std::array<std::string, 12> ShortMonthNames;
  std::array<std::string, 7> LongDayNames;      // [0] = Sunday
  std::array<std::string, 7> ShortDayNames;
  // What a weekday's title column shows, where the first character of the short names would not
  // tell the days apart; empty: that first character.
  std::array<std::string, 7> DayTitles;

  // One-based, in the host's numbering: month 1 = January, day 1 = Sunday. An index out of range
  // gives an empty text.
  const std::string& LongMonthName(int month) const;
  const std::string& ShortDayName(int day) const;
  const std::string& DayTitle(int day) const;

  bool operator==(const TLocaleNames&) const = default;
};

using TSharedLocaleNames = std::shared_ptr<const TLocaleNames>;

// The English names, one table for the whole process.
QV_CORE_EXPORT const TSharedLocaleNames& EnglishLocaleNames();

}  // namespace qv

#pragma once
// A locale's month and day names. Each calendar holds its own (English unless the application
// gives it others; the Qt widget gives it its QLocale's); tables that several calendars share are
// shared immutably.

#include <array>
#include <memory>
#include <string>
#include <string_view>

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
  // The digits the locale writes numbers with, [0] = zero; empty: the ASCII digits.
  std::array<std::string, 10> Digits;

  // One-based, in the host's numbering: month 1 = January, day 1 = Sunday. An index out of range
  // gives an empty text.
  const std::string& LongMonthName(int month) const;
  const std::string& ShortDayName(int day) const;
  const std::string& DayTitle(int day) const;
  // What the weekday's title column shows: its title, else the first character of its short
  // name (a whole UTF-8 sequence with its marks, never a byte).
  std::string_view ShownDayTitle(int day) const;
  // text with each ASCII digit written in the locale's digits.
  std::string WithDigits(std::string_view text) const;

  bool operator==(const TLocaleNames&) const = default;
};

using TSharedLocaleNames = std::shared_ptr<const TLocaleNames>;

// The English names, one table for the whole process.
QV_CORE_EXPORT const TSharedLocaleNames& EnglishLocaleNames();

}  // namespace qv

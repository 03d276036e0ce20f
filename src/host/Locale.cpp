/*
 * Holds one English name table shared by the whole process, plus lookups that work on any table.
 * The one-based accessors return a static empty string for an index out of range. ShownDayTitle
 * falls back from an explicit title to the first character of the short name. WithDigits replaces
 * ASCII digits with the locale's own.
 */
#include "qvcalendar/host/Locale.h"

#include "qvcalendar/host/Characters.h"

namespace qv {
namespace {

// Static, so the references handed out for indices out of range stay valid after the call.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

}  // namespace

const TSharedLocaleNames& EnglishLocaleNames() {
  static const TSharedLocaleNames names = std::make_shared<const TLocaleNames>(TLocaleNames{
      {"January", "February", "March", "April", "May", "June", "July", "August", "September",
       "October", "November", "December"},
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
      {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
      {},    // titles: the first characters, as the calendar has always drawn them
      {}});  // digits: ASCII
  return names;
}

const std::string& TLocaleNames::LongMonthName(int month) const {
  return month >= 1 && month <= 12 ? LongMonthNames[month - 1] : Empty();
}

const std::string& TLocaleNames::ShortDayName(int day) const {
  return day >= 1 && day <= 7 ? ShortDayNames[day - 1] : Empty();
}

const std::string& TLocaleNames::DayTitle(int day) const {
  return day >= 1 && day <= 7 ? DayTitles[day - 1] : Empty();
}

std::string_view TLocaleNames::ShownDayTitle(int day) const {
  // A nonempty title wins. The fallback view points into ShortDayNames, so it lives as long as the
  // table does.
  if (const std::string& title = DayTitle(day); !title.empty()) return title;
  const std::string_view name = ShortDayName(day);
  return name.substr(0, FirstCharacterLength(name));
}

std::string TLocaleNames::WithDigits(std::string_view text) const {
  // Only the zero digit is checked: when it is empty, the text comes back unchanged.
  if (Digits[0].empty()) return std::string(text);
  std::string out;
  // Reserves room as if every character became a zero digit: five characters with a three-byte
  // zero reserve 15 bytes.
  out.reserve(text.size() * Digits[0].size());
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      out += Digits[c - '0'];
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace qv

/*
 * Converts between day serials and civil dates. A serial is clamped into years 1..9999 and
 * truncated, then shifted by UnixEpochSerial into days since 1970 and split by the civil-days
 * algorithm; encoding does the reverse and adds the shift back. DayOfWeek, IncMonth and
 * FormatDateTime all work on the same clamped whole days. Date asks the thread's default platform,
 * while SystemToday reads the local clock.
 */
#include "qvcalendar/host/Dates.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "qvcalendar/host/Locale.h"
#include "qvcalendar/host/Platform.h"

namespace qv {
namespace {

// Serial of 1 January 1970, the civil-days epoch used below.
constexpr std::int64_t UnixEpochSerial = 25569;

// Days since 1 January 1970 of a proleptic Gregorian date (after H. Hinnant's civil algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day falls at the end of the year; January and
  // February belong to the year before.
  y -= m <= 2;
  // An era is a 400-year cycle of 146097 days. Subtracting 399 makes the division round down for
  // negative years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of a March-based year: 1 March gives (0 + 2) / 5 = 0, and 1 January gives (153·10 + 2) / 5
  // = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1 March 2026: era 5, yoe 26, doe 9496, so 5·146097 + 9496 − 719468 = 20513 days, and
  // adding 25569 gives serial 46082.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes away the leap days counted in the era before dividing by 365.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp runs from 0 for March to 11 for February.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

std::int64_t WholeDays(TDateTime date) {
  // Clamping first keeps every later step inside years 1..9999.
  return static_cast<std::int64_t>(Int(ClampToDateRange(date)));
}

}  // namespace

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInAMonth(int year, int month) {
  static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month outside 1..12 gives 0, so IsValidDate fails for any day in it.
  if (month < 1 || month > 12) return 0;
  return Lengths[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

bool IsValidDate(int year, int month, int day) {
  return year >= MinYear && year <= MaxYear && day >= 1 && day <= DaysInAMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDate& date) {
  if (!IsValidDate(year, month, day)) return false;
  date = static_cast<TDate>(DaysFromCivil(year, static_cast<unsigned>(month),
                                          static_cast<unsigned>(day)) +
                            UnixEpochSerial);
  return true;
}

TDate EncodeDate(int year, int month, int day) {
  TDate date = 0;
  if (!TryEncodeDate(year, month, day, date)) {
    throw EConvertError("invalid date " + IntToStr(year) + "-" + IntToStr(month) + "-" +
                        IntToStr(day));
  }
  return date;
}

double Int(double value) { return std::trunc(value); }

// The bound is the start of the day after MaxDateSerial, so every time on 31 December 9999 still
// counts as in range.
bool IsDateInRange(TDate date) { return date >= MinDateSerial && date < MaxDateSerial + 1.0; }

TDate ClampToDateRange(TDate date) {
  if (std::isnan(date) || date < MinDateSerial) return MinDateSerial;
  if (date >= MaxDateSerial + 1.0) return MaxDateSerial;
  return date;
}

void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  CivilFromDays(WholeDays(date) - UnixEpochSerial, year, month, day);
}

int DayOfWeek(TDateTime date) {
  // 1 January 0001 (serial -693593) was a Monday.
  const std::int64_t sinceMonday = WholeDays(date) - static_cast<std::int64_t>(MinDateSerial);
  // Serial −693593 gives sinceMonday 0, so (0 + 1) % 7 + 1 = 2, which is Monday. Serial 46082
  // gives 739676 % 7 = 0, which maps to 1, Sunday. Clamping keeps sinceMonday at 0 or above.
  return static_cast<int>((sinceMonday + 1) % 7) + 1;
}

TDateTime IncMonth(TDateTime date, int months) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  // A month count from year 0: year·12 + month − 1, clamped to January 0001..December 9999.
  std::int64_t index = static_cast<std::int64_t>(year) * 12 + (month - 1) + months;
  const std::int64_t first = static_cast<std::int64_t>(MinYear) * 12;
  const std::int64_t last = static_cast<std::int64_t>(MaxYear) * 12 + 11;
  if (index < first) index = first;
  if (index > last) index = last;
  year = static_cast<int>(index / 12);
  month = static_cast<int>(index % 12) + 1;
  // For example, 31 January 2024 plus one month becomes 29 February 2024.
  if (day > DaysInAMonth(year, month)) day = DaysInAMonth(year, month);
  const double timeOfDay = date - Int(date);
  // The time of day is kept only for dates inside the valid span.
  return EncodeDate(year, month, day) + (IsDateInRange(date) ? timeOfDay : 0.0);
}

TDate Date() { return DefaultPlatform().Today(); }

TDate SystemToday() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // This converts to the local time zone with POSIX localtime_r.
  localtime_r(&now, &local);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string FormatDateTime(std::string_view format, TDateTime date, const TLocaleNames& names) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  const auto twoDigits = [](int v) { return (v < 10 ? "0" : "") + IntToStr(v); };
  std::string out;
  std::size_t i = 0;
  const auto run = [&](char c) {
    std::size_t n = 0;
    while (i + n < format.size() && (format[i + n] | 0x20) == c) ++n;
    return n;
  };
  while (i < format.size()) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      // A quote that is never closed copies the rest of the format.
      const std::size_t end = format.find(c, i + 1);
      const std::size_t stop = end == std::string_view::npos ? format.size() : end;
      out.append(format.substr(i + 1, stop - i - 1));
      i = stop + 1;
      continue;
    }
    const char lower = static_cast<char>(c | 0x20);
    // Only y, m and d start tokens; every other character is copied as it stands.
    std::size_t n = (lower == 'y' || lower == 'm' || lower == 'd') ? run(lower) : 0;
    if (n == 0) {
      out += c;
      ++i;
      continue;
    }
    if (lower == 'y') {
      std::string y = IntToStr(year);
      if (n <= 2) {
        // A run of one or two y's gives the last two digits of the year; longer runs give at least
        // four digits, padded with leading zeros.
        y = twoDigits(year % 100);
      } else {
        y.insert(0, 4 - std::min<std::size_t>(4, y.size()), '0');
      }
      out += names.WithDigits(y);
    } else if (lower == 'm') {
      n = std::min<std::size_t>(n, 4);
      out += n == 4 ? names.LongMonthNames[month - 1]
             : n == 3 ? names.ShortMonthNames[month - 1]
             : names.WithDigits(n == 2 ? twoDigits(month) : IntToStr(month));
    } else {
      n = std::min<std::size_t>(n, 4);
      // A run of three or four d's names the weekday; one or two give the day of the month.
      const int weekday = DayOfWeek(date);
      out += n == 4 ? names.LongDayNames[weekday - 1]
             : n == 3 ? names.ShortDayNames[weekday - 1]
             : names.WithDigits(n == 2 ? twoDigits(day) : IntToStr(day));
    }
    // This measures the run again to step past all of it, since n may have been clipped.
    i += run(lower);
  }
  return out;
}

std::string IntToStr(long long value) { return std::to_string(value); }

}  // namespace qv

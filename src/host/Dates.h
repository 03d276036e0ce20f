#pragma once
// Calendar dates as day serials: day 0 is 30 December 1899 and consecutive days are exactly 1.0
// apart, so 1 March 2026 is 46082 and 1 January 0001 is -693593. The proleptic Gregorian calendar
// is used throughout. Only years 1..9999 are valid dates; EncodeDate refuses anything else.

#include <stdexcept>
#include <string>
#include <string_view>

#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Locale.h"

namespace qv {

using TDateTime = double;
using TDate = double;

constexpr int MinYear = 1;
constexpr int MaxYear = 9999;
constexpr TDate MinDateSerial = -693593.0;  // 1 January 0001
constexpr TDate MaxDateSerial = 2958465.0;  // 31 December 9999

// Raised by EncodeDate for a date that does not exist or lies outside years 1..9999.
class QV_CORE_EXPORT EConvertError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

QV_CORE_EXPORT bool IsLeapYear(int year);
// Length of a month (1..12) of any year; 0 for a month outside 1..12.
QV_CORE_EXPORT int DaysInAMonth(int year, int month);

QV_CORE_EXPORT bool IsValidDate(int year, int month, int day);
QV_CORE_EXPORT bool TryEncodeDate(int year, int month, int day, TDate& date);
QV_CORE_EXPORT TDate EncodeDate(int year, int month, int day);  // throws EConvertError

// Whole-day part of a serial, truncated toward zero like the host's Int.
QV_CORE_EXPORT double Int(double value);
QV_CORE_EXPORT bool IsDateInRange(TDate date);  // within 1 January 0001 .. 31 December 9999
// The nearest serial within the valid span (NaN counts as the start of the span).
QV_CORE_EXPORT TDate ClampToDateRange(TDate date);

// Splits a serial into year, month and day. Serials outside the valid span are clamped into it
// first, so every result is a real date of years 1..9999.
QV_CORE_EXPORT void DecodeDate(TDateTime date, int& year, int& month, int& day);
// 1 = Sunday .. 7 = Saturday.
QV_CORE_EXPORT int DayOfWeek(TDateTime date);
// The date that many months later (negative: earlier), with the day limited to the target month's
// length; the result stays within the valid span.
QV_CORE_EXPORT TDateTime IncMonth(TDateTime date, int months);

// Today, as this thread's default platform tells it (see Platform::Today): tests fix it there. A
// control asks its own platform instead (TCustomControl::Today).
QV_CORE_EXPORT TDate Date();
// Today from the system clock, in local time.
QV_CORE_EXPORT TDate SystemToday();

// Formats a date with the tokens yyyy, yy, mmmm, mmm, mm, m, dddd, ddd, dd and d; quoted text and
// every other character are copied as they stand. Month and day names, and the digits of
// numbers, come from names.
QV_CORE_EXPORT std::string FormatDateTime(std::string_view format, TDateTime date,
                                          const TLocaleNames& names = *EnglishLocaleNames());

QV_CORE_EXPORT std::string IntToStr(long long value);

}  // namespace qv

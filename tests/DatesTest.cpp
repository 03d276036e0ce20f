// Day serials, calendar arithmetic and date formatting.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/Locale.h"

using namespace qv;

namespace {

// A calendar date with the day serial and weekday it must encode to and decode from.
struct Known {
  int year, month, day;
  double serial;
  int weekday;  // 1 = Sunday
};

TEST(Dates, KnownSerialsRoundTripWithTheirWeekdays) {
  // Serial 0 is 1899-12-30, so 1900-01-01 is 2. The rows cover both ends of the span, a leap day,
  // and dates before serial 0, whose serials are negative.
  const Known cases[] = {
      {1899, 12, 30, 0, 7},       {1900, 1, 1, 2, 2},        {1970, 1, 1, 25569, 5},
      {2026, 3, 1, 46082, 1},     {2026, 1, 1, 46023, 5},    {1, 1, 1, -693593, 2},
      {9999, 12, 31, 2958465, 6}, {2000, 2, 29, 36585, 3},   {1600, 3, 1, -109511, 4},
  };
  for (const Known& k : cases) {
    EXPECT_EQ(EncodeDate(k.year, k.month, k.day), k.serial) << k.year << "-" << k.month;
    int y = 0, m = 0, d = 0;
    DecodeDate(k.serial, y, m, d);
    EXPECT_EQ(y, k.year);
    EXPECT_EQ(m, k.month);
    EXPECT_EQ(d, k.day);
    EXPECT_EQ(DayOfWeek(k.serial), k.weekday) << k.serial;
  }
}

TEST(Dates, EveryDayOfTheSpanFollowsTheLastOne) {
  TDate expected = MinDateSerial;
  // Stepping by 97 samples years at varied places in the 4-, 100- and 400-year cycles without
  // walking all 9999 years.
  for (int year = 1; year <= 9999; year += 97) {
    // Each sampled year starts again from its own 1 January. After that, every day must be exactly
    // one serial past the day before it, across month ends.
    expected = EncodeDate(year, 1, 1);
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= DaysInAMonth(year, month); ++day) {
        ASSERT_EQ(EncodeDate(year, month, day), expected) << year << "-" << month << "-" << day;
        int y = 0, m = 0, d = 0;
        DecodeDate(expected, y, m, d);
        ASSERT_TRUE(y == year && m == month && d == day);
        expected += 1.0;
      }
    }
  }
}

TEST(Dates, InvalidDatesAreRefused) {
  // Years 0 and 10000 are outside the span. 2026 and 1900 have no 29 February, and 1900 is a
  // century not divisible by 400.
  const int invalid[][3] = {{0, 1, 1}, {10000, 1, 1}, {2026, 0, 1}, {2026, 13, 1},
                            {2026, 2, 29}, {1900, 2, 29}, {2026, 4, 31}, {2026, 1, 0}};
  for (const auto& v : invalid) {
    TDate date = 123;
    EXPECT_FALSE(TryEncodeDate(v[0], v[1], v[2], date));
    // A refused date leaves the out parameter as it was.
    EXPECT_EQ(date, 123);
    EXPECT_THROW(EncodeDate(v[0], v[1], v[2]), EConvertError);
  }
  EXPECT_TRUE(IsValidDate(2024, 2, 29));
}

TEST(Dates, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_EQ(DaysInAMonth(2024, 2), 29);
  EXPECT_EQ(DaysInAMonth(1900, 2), 28);
  EXPECT_EQ(DaysInAMonth(2026, 4), 30);
  // An impossible month gives 0 instead of throwing.
  EXPECT_EQ(DaysInAMonth(2026, 13), 0);
}

TEST(Dates, SerialsOutsideTheSpanDecodeToItsNearestEnd) {
  // Infinities and NaN are included: every value clamps to 0001-01-01 or 9999-12-31, and its
  // weekday stays in 1..7.
  const double outside[] = {-1e300, MinDateSerial - 1, MaxDateSerial + 1, 1e300,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  for (double serial : outside) {
    int y = 0, m = 0, d = 0;
    DecodeDate(serial, y, m, d);
    EXPECT_TRUE((y == 1 && m == 1 && d == 1) || (y == 9999 && m == 12 && d == 31)) << serial;
    const int weekday = DayOfWeek(serial);
    EXPECT_TRUE(weekday >= 1 && weekday <= 7);
  }
}

TEST(Dates, TimeOfDayIsIgnoredByDecodingAndKeptByIncMonth) {
  int y = 0, m = 0, d = 0;
  // 46082.75 is 2026-03-01 plus three quarters of a day, so the day is 1 and Int truncates to
  // 46082.
  DecodeDate(46082.75, y, m, d);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(Int(46082.75), 46082);
  // 31 January plus one month clamps to 28 February, since 2026 is no leap year, and the half day
  // is carried along.
  EXPECT_EQ(IncMonth(EncodeDate(2026, 1, 31) + 0.5, 1), EncodeDate(2026, 2, 28) + 0.5);
}

TEST(Dates, IncMonthCarriesYearsAndStaysInTheSpan) {
  EXPECT_EQ(IncMonth(EncodeDate(2025, 12, 1), 1), EncodeDate(2026, 1, 1));
  EXPECT_EQ(IncMonth(EncodeDate(2026, 1, 1), -1), EncodeDate(2025, 12, 1));
  EXPECT_EQ(IncMonth(EncodeDate(2024, 2, 29), 12), EncodeDate(2025, 2, 28));
  // March 2026 minus 24 months is March 2024, and one more month back gives February 2024.
  EXPECT_EQ(IncMonth(EncodeDate(2026, 3, 1), -25), EncodeDate(2024, 2, 1));
  // Steps past either end of the span stop there, and INT_MIN months land on 0001-01-01 without
  // overflowing.
  EXPECT_EQ(IncMonth(EncodeDate(9999, 12, 1), 1), EncodeDate(9999, 12, 1));
  EXPECT_EQ(IncMonth(EncodeDate(1, 1, 1), -1), EncodeDate(1, 1, 1));
  EXPECT_EQ(IncMonth(EncodeDate(2026, 3, 1), std::numeric_limits<int>::min()),
            EncodeDate(1, 1, 1));
}

TEST(Dates, FormatsMonthNamesYearsAndDays) {
  EXPECT_EQ(FormatDateTime("mmmm yyyy", EncodeDate(2026, 3, 10)), "March 2026");
  // yyyy pads to four digits, and quoted text is copied as it stands.
  EXPECT_EQ(FormatDateTime("mmmm yyyy", EncodeDate(1, 1, 1)), "January 0001");
  EXPECT_EQ(FormatDateTime("dddd d mmm yy", EncodeDate(2026, 3, 10)), "Tuesday 10 Mar 26");
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", EncodeDate(2026, 3, 1)), "2026-03-01");
  EXPECT_EQ(FormatDateTime("'day' d", EncodeDate(2026, 3, 1)), "day 1");
}

TEST(Dates, NumbersTakeTheTablesDigitsAndQuotedTextStaysAsItIs) {
  TLocaleNames arabic = *EnglishLocaleNames();
  // The table maps each of the ten ASCII digits to its own glyph.
  arabic.Digits = {"٠", "١", "٢", "٣", "٤", "٥", "٦", "٧", "٨", "٩"};
  // Formatted numbers use the table's digits, but the quoted '10' keeps its ASCII digits.
  EXPECT_EQ(FormatDateTime("d/mm/yyyy '10'", EncodeDate(2026, 3, 7), arabic),
            "٧/٠٣/٢٠٢٦ 10");
  EXPECT_EQ(FormatDateTime("yy m dd", EncodeDate(1984, 12, 30), arabic), "٨٤ ١٢ ٣٠");
  // WithDigits swaps every ASCII digit in plain text and leaves letters and punctuation alone.
  EXPECT_EQ(arabic.WithDigits("Week 53, x9"), "Week ٥٣, x٩");
  EXPECT_EQ(EnglishLocaleNames()->WithDigits("2026"), "2026");
}

TEST(Dates, NamesComeFromTheTableGiven) {
  TLocaleNames german = *EnglishLocaleNames();
  // Index 2 is the third month: LongMonthName counts months from 1 over a 0-based table, and
  // ShortDayName(1) reads index 0.
  german.LongMonthNames[2] = "März";
  german.ShortDayNames[0] = "So";
  EXPECT_EQ(FormatDateTime("mmmm yyyy", EncodeDate(2026, 3, 10), german), "März 2026");
  EXPECT_EQ(FormatDateTime("mmmm yyyy", EncodeDate(2026, 3, 10)), "March 2026");
  EXPECT_EQ(german.ShortDayName(1), "So");
  EXPECT_EQ(german.LongMonthName(3), "März");
  // Out-of-range indexes give an empty string rather than failing.
  EXPECT_EQ(german.LongMonthName(0), "");
  EXPECT_EQ(german.ShortDayName(8), "");
}

}  // namespace

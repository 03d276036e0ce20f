// The month table: which months the panels hold, what every day cell carries (text, date, flags),
// the week start dates and week numbers, the OnMark and OnDatesChanged events, the setters that
// rebuild the table, and the two ends of the calendar (January 0001, December 9999).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "CalendarFixture.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/Platform.h"
#include "qvcalendar/host/sim/SimPlatform.h"

namespace qv {
namespace {

// The three bits that say what kind of day a cell shows. dcToday and dcMarked are left out so kind
// comparisons ignore them.
constexpr std::uint16_t kKindFlags = dcShown | dcPrevMonth | dcNextMonth;

TDate D(int year, int month, int day) { return EncodeDate(year, month, day); }

// Text is a fixed array that may fill up with no terminating zero. memchr bounds the search to its
// size, and a blank cell reads as two spaces.
std::string CellText(const TQVDayCell& cell) {
  const void* end = std::memchr(cell.Text, '\0', sizeof cell.Text);
  const std::size_t length =
      end ? static_cast<std::size_t>(static_cast<const char*>(end) - cell.Text) : sizeof cell.Text;
  return std::string(cell.Text, length);
}

// Dates outside the calendar are printed as their raw serial, so messages about row starts before
// 1 January 0001 still print.
std::string DateText(TDate date) {
  if (!IsDateInRange(date)) return "serial " + std::to_string(static_cast<long long>(date));
  int y = 0, m = 0, d = 0;
  DecodeDate(date, y, m, d);
  return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
}

// Month lengths written out here rather than taken from the control.
int MonthLength(int month, int year) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 1900 is not a leap year, 2000 is.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// C++ % keeps the sign of the dividend. Adding 7 brings the result into 0..6, for example -2 gives
// ((-2 % 7) + 7) % 7 = 5.
int FloorMod7(int value) { return ((value % 7) + 7) % 7; }

using MarkRule = std::function<bool(TDate)>;

// Checks the visible block of the month table against the layout rules, cell by cell, and
// returns the shown dates in reading order (panel by panel, then row by row). Stops reporting
// after a handful of failures so that one broken rule does not flood the log.
std::vector<TDate> ExpectConsistentTable(const TQVCalendar& cal, TDate today,
                                         const MarkRule& marked = nullptr) {
  std::vector<TDate> shown;
  int failures = 0;
  auto fail = [&](const std::string& what) {
    if (++failures <= 5) ADD_FAILURE() << what;
  };
  const int width = cal.MonthsInWidth();
  const int height = cal.MonthsInHeight();
  // Months counted from year 0: March 2026 is 2026 * 12 + 2. Panel (c, r) then holds the month r *
  // width + c further on, so in a 3-wide grid panel (1, 1) is four months after the first.
  const std::int64_t firstIndex = std::int64_t{cal.Year()} * 12 + (cal.Month() - 1);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      // The table is indexed column first, then row.
      const TQVMonthData& p = cal.Months()[c][r];
      const std::int64_t index = firstIndex + r * width + c;
      const int year = static_cast<int>(index / 12);
      const int month = static_cast<int>(index % 12) + 1;
      std::ostringstream where;
      where << "panel (" << c << ", " << r << ") " << year << "-" << month << ": ";
      if (p.Month != month || p.Year != year) {
        fail(where.str() + "holds " + std::to_string(p.Year) + "-" + std::to_string(p.Month));
        // The cell rules below are derived from the expected month, so a panel holding the wrong
        // month is reported once and its cells are skipped.
        continue;
      }
      const TDate first = D(year, month, 1);
      const int days = MonthLength(month, year);
      const int prevMonth = month == 1 ? 12 : month - 1;
      const int prevYear = month == 1 ? year - 1 : year;
      if (p.FirstDate != first || p.LastDate != first + days - 1 || p.DaysInMonth != days ||
          p.FirstDayOfWeek != DayOfWeek(first) ||
          p.LastDayOfWeek != DayOfWeek(first + days - 1) || p.PrevMonth != prevMonth ||
          p.PrevYear != prevYear || p.NextMonth != (month == 12 ? 1 : month + 1) ||
          p.NextYear != (month == 12 ? year + 1 : year) ||
          p.PrevMonthDays != MonthLength(prevMonth, prevYear)) {
        fail(where.str() + "record fields wrong");
      }
      // Only the first and the last panel may show days of a neighbouring month, and only when
      // ShowPrevMonth or ShowNextMonth is on.
      const bool firstPanel = c == 0 && r == 0;
      const bool lastPanel = c == width - 1 && r == height - 1;
      // Day 1 sits in row 0, in the column of its weekday counted from WeekStart.
      const int lead = FloorMod7(DayOfWeek(first) - 1 - cal.WeekStart());
      for (int t = 0; t < 6; ++t) {
        // Each row keeps a start date even when its cells are blank or lie before the calendar's
        // first day.
        const TDate rowStart = first - lead + 7 * t;
        if (p.WeekStartDates[t] != rowStart) {
          fail(where.str() + "WeekStartDates[" + std::to_string(t) + "] = " +
               DateText(p.WeekStartDates[t]) + ", expected " + DateText(rowStart));
        }
        int leftmostShown = -1;
        for (int i = 0; i < 7; ++i) {
          const TQVDayCell& cell = p.Cells[i][t];
          const TDate date = rowStart + i;
          // Counts days of the panel's month from the cell. Below 1 means the month before, above
          // the month's length means the month after. With lead 6, cell (0, 0) gives -5, which is
          // day 28 + (-5) = 23 of a 28-day February.
          const int dayNumber = 7 * t + i - lead + 1;
          const bool before = dayNumber < 1;
          const bool after = dayNumber > days;
          // Neighbour days need their switch and a corner panel. Dates beyond the calendar's ends
          // are never visible, even then.
          const bool visible =
              (!before && !after) ||
              (before && firstPanel && cal.ShowPrevMonth() && date >= MinDateSerial) ||
              (after && lastPanel && cal.ShowNextMonth() && date <= MaxDateSerial);
          auto at = [&] {
            return where.str() + "cell (" + std::to_string(i) + ", " + std::to_string(t) +
                   ") " + DateText(date) + ": ";
          };
          if (!visible) {
            // A blank cell must have no flags at all and text of exactly two spaces.
            if (cell.Flags != 0 || CellText(cell) != "  ") {
              fail(at() + "should be blank, has flags " + std::to_string(cell.Flags) +
                   " and text '" + CellText(cell) + "'");
            }
            continue;
          }
          // Remembers the row's leftmost shown column, whose date decides the week number.
          if (leftmostShown < 0) leftmostShown = i;
          shown.push_back(date);
          const std::uint16_t kind =
              dcShown | (before ? dcPrevMonth : 0) | (after ? dcNextMonth : 0);
          const int number = before ? MonthLength(prevMonth, prevYear) + dayNumber
                             : after ? dayNumber - days
                                     : dayNumber;
          const std::string text = std::to_string(number);
          if ((cell.Flags & kKindFlags) != kind) {
            fail(at() + "flags " + std::to_string(cell.Flags) + ", expected kind " +
                 std::to_string(kind));
          }
          // Only the kind bits, dcToday and dcMarked may ever be set.
          if (cell.Flags & ~(kKindFlags | dcToday | dcMarked)) fail(at() + "stray flag bits");
          if (cell.Date != date) fail(at() + "date " + DateText(cell.Date));
          if (CellText(cell) != text || cell.TextLength != static_cast<int>(text.size())) {
            fail(at() + "text '" + CellText(cell) + "' length " +
                 std::to_string(cell.TextLength) + ", expected '" + text + "'");
          }
          // dcToday follows the date alone, whatever ShowToday says.
          if (((cell.Flags & dcToday) != 0) != (date == today)) fail(at() + "dcToday wrong");
          // With no mark rule given, no cell may carry dcMarked.
          const bool mark = marked && marked(date);
          if (((cell.Flags & dcMarked) != 0) != mark) fail(at() + "dcMarked wrong");
        }
        std::string number;
        if (leftmostShown >= 0) {
          int y = 0, m = 0, d = 0;
          DecodeDate(rowStart + leftmostShown, y, m, d);
          // Weeks are counted from 1 January of the leftmost shown day's year. For January 2026
          // with December shown that day is 28 December 2025; the row's Saturday is 3 January
          // 2026, 367 days after 1 January 2025; 367 / 7 = 52, giving "53". A row with no shown
          // day expects an empty number.
          const auto blocks = std::llround(rowStart + 6 - D(y, 1, 1)) / 7;
          number = std::to_string(1 + blocks);
        }
        if (p.WeekNumbers[t] != number) {
          fail(where.str() + "WeekNumbers[" + std::to_string(t) + "] = '" + p.WeekNumbers[t] +
               "', expected '" + number + "'");
        }
      }
    }
  }
  // Reading order must also be date order. One failure is enough, so the loop stops at the first.
  for (std::size_t k = 1; k < shown.size(); ++k) {
    if (!(shown[k - 1] < shown[k])) {
      fail("shown dates not strictly ascending at " + DateText(shown[k]));
      break;
    }
  }
  // Returned so callers can compare it with the days OnMark was asked about.
  return shown;
}

// A text form of the whole 10 x 10 table (the meaningful parts of every record), to compare the
// table before and after an operation.
std::string Fingerprint(const TQVMonthTable& table) {
  std::ostringstream out;
  // Covers every record of the table, including panels outside the grid, so a setter that touches
  // any of them is caught.
  for (const auto& column : table) {
    for (const TQVMonthData& p : column) {
      out << p.Year << '/' << p.Month << ':';
      for (int t = 0; t < 6; ++t) {
        out << std::llround(p.WeekStartDates[t]) << ',' << p.WeekNumbers[t] << ';';
        for (int i = 0; i < 7; ++i) {
          const TQVDayCell& cell = p.Cells[i][t];
          out << cell.Flags << CellText(cell);
          // Only shown cells contribute a date, written as a whole number through llround.
          if (cell.Flags & dcShown) out << '@' << std::llround(cell.Date);
          out << ' ';
        }
      }
      out << '\n';
    }
  }
  return out.str();
}

// The date the layout checks treat as today. Tests that change the simulated today pass their own
// date instead.
const TDate kToday = D(2026, 3, 10);

using qvtest::CalendarFixture;

// ---------------------------------------------------------------------------------------------
// Calendar routines

TEST(LayoutCalendarRoutines, IsLeapYearFollowsTheGregorianRule) {
  struct Case {
    int year;
    bool leap;
  };
  // Centuries are leap years only when divisible by 400, hence 1900 and 2100 are not while 1600
  // and 2000 are. Years 4 and 9996 check the calendar's ends.
  const Case cases[] = {{2000, true},  {2024, true}, {1900, false}, {2100, false},
                        {2023, false}, {1600, true}, {4, true},     {1, false},
                        {9996, true},  {9999, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(TQVCalendar::IsLeapYear(c.year), c.leap) << c.year;
  }
}

TEST(LayoutCalendarRoutines, DaysInMonthGivesTheMonthLengths) {
  struct Case {
    int month, year, days;
  };
  // February of 1900 has 28 days and February of 2000 has 29; the other months are checked for
  // 2026, and December for 9999.
  const Case cases[] = {{2, 2024, 29}, {2, 1900, 28}, {2, 2000, 29}, {2, 2026, 28},
                        {1, 2026, 31}, {3, 2026, 31}, {4, 2026, 30}, {5, 2026, 31},
                        {6, 2026, 30}, {7, 2026, 31}, {8, 2026, 31}, {9, 2026, 30},
                        {10, 2026, 31}, {11, 2026, 30}, {12, 2026, 31}, {12, 9999, 31}};
  for (const Case& c : cases) {
    EXPECT_EQ(TQVCalendar::DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
}

// ---------------------------------------------------------------------------------------------
// Worked layouts, cell by cell.
//
// A row is written as seven tokens: "12" a day of the panel's month, "28p" a shown day of the
// month before, "3n" a shown day of the month after, "-" a blank cell.

struct PanelCase {
  const char* name;
  int gridWidth, gridHeight;
  int startYear, startMonth;  // the first panel
  int column, row;            // the panel under test
  int panelYear, panelMonth;
  TQVCFirstWeekDay weekStart;
  bool showPrev, showNext;
  const char* rows[6];
  TDate weekStartDates[6];
  const char* weekNumbers[6];
};

// Names each case after its name field in gtest output.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class LayoutPanelTest : public CalendarFixture<::testing::TestWithParam<PanelCase>> {};

TEST_P(LayoutPanelTest, CellsWeekStartsAndWeekNumbers) {
  const PanelCase& pc = GetParam();
  SetGrid(pc.gridWidth, pc.gridHeight);
  cal.SetFirstWeekDay(pc.weekStart);
  cal.SetShowPrevMonth(pc.showPrev);
  cal.SetShowNextMonth(pc.showNext);
  Show(pc.startYear, pc.startMonth);
  // The week start read back must equal the enum's value, which the layout checks use as a column
  // offset.
  ASSERT_EQ(cal.WeekStart(), static_cast<int>(pc.weekStart));

  const TQVMonthData& p = cal.Months()[pc.column][pc.row];
  ASSERT_EQ(p.Year, pc.panelYear);
  ASSERT_EQ(p.Month, pc.panelMonth);
  const int prevMonth = pc.panelMonth == 1 ? 12 : pc.panelMonth - 1;
  const int prevYear = pc.panelMonth == 1 ? pc.panelYear - 1 : pc.panelYear;
  const int nextMonth = pc.panelMonth == 12 ? 1 : pc.panelMonth + 1;
  const int nextYear = pc.panelMonth == 12 ? pc.panelYear + 1 : pc.panelYear;

  for (int t = 0; t < 6; ++t) {
    std::istringstream tokens(pc.rows[t]);
    for (int i = 0; i < 7; ++i) {
      std::string token;
      ASSERT_TRUE(static_cast<bool>(tokens >> token)) << "row " << t << " of the case is short";
      SCOPED_TRACE("cell (" + std::to_string(i) + ", " + std::to_string(t) + ") '" + token +
                   "'");
      const TQVDayCell& cell = p.Cells[i][t];
      // A "-" token expects a blank cell: no flags and two spaces.
      if (token == "-") {
        EXPECT_EQ(cell.Flags, 0);
        EXPECT_EQ(CellText(cell), "  ");
        continue;
      }
      // "28p" splits into the number 28 and the suffix p, and means 28 of the month before. A
      // token with no suffix is a day of the panel's own month.
      const char suffix = token.back();
      const bool neighbour = suffix == 'p' || suffix == 'n';
      const std::string number = neighbour ? token.substr(0, token.size() - 1) : token;
      const int day = std::stoi(number);
      const TDate date = suffix == 'p'   ? D(prevYear, prevMonth, day)
                         : suffix == 'n' ? D(nextYear, nextMonth, day)
                                         : D(pc.panelYear, pc.panelMonth, day);
      const std::uint16_t kind = dcShown | (suffix == 'p' ? dcPrevMonth : 0) |
                                 (suffix == 'n' ? dcNextMonth : 0);
      EXPECT_EQ(cell.Flags & kKindFlags, kind);
      EXPECT_EQ(CellText(cell), number);
      EXPECT_EQ(cell.TextLength, static_cast<int>(number.size()));
      EXPECT_EQ(cell.Date, date) << DateText(cell.Date);
    }
  }
  for (int t = 0; t < 6; ++t) {
    EXPECT_EQ(p.WeekStartDates[t], pc.weekStartDates[t])
        << "row " << t << ": " << DateText(p.WeekStartDates[t]);
    EXPECT_EQ(p.WeekNumbers[t], pc.weekNumbers[t]) << "row " << t;
  }
  // After the cell-by-cell check, the whole table is also held to the general rules.
  ExpectConsistentTable(cal, kToday);
}

// March 2026 starts on a Sunday, so with Sunday first day 1 opens row 0 and April days fill rows 4
// and 5. Row 0 ends on 7 March, 65 days after 1 January, which gives week number 10.
const PanelCase kPanelCases[] = {
    {"March2026SundayFirst", 1, 1, 2026, 3, 0, 0, 2026, 3, fwdSunday, true, true,
     {"1 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
      "29 30 31 1n 2n 3n 4n", "5n 6n 7n 8n 9n 10n 11n"},
     {D(2026, 3, 1), D(2026, 3, 8), D(2026, 3, 15), D(2026, 3, 22), D(2026, 3, 29),
      D(2026, 4, 5)},
     {"10", "11", "12", "13", "14", "15"}},
    {"March2026MondayFirst", 1, 1, 2026, 3, 0, 0, 2026, 3, fwdMonday, true, true,
     {"23p 24p 25p 26p 27p 28p 1", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15",
      "16 17 18 19 20 21 22", "23 24 25 26 27 28 29", "30 31 1n 2n 3n 4n 5n"},
     {D(2026, 2, 23), D(2026, 3, 2), D(2026, 3, 9), D(2026, 3, 16), D(2026, 3, 23),
      D(2026, 3, 30)},
     {"9", "10", "11", "12", "13", "14"}},
    // The same month as the second panel of a row: the February days are blank, yet the row
    // keeps its start date and its number.
    {"March2026MondayFirstNotFirstPanel", 2, 1, 2026, 2, 1, 0, 2026, 3, fwdMonday, true, true,
     {"- - - - - - 1", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15", "16 17 18 19 20 21 22",
      "23 24 25 26 27 28 29", "30 31 1n 2n 3n 4n 5n"},
     {D(2026, 2, 23), D(2026, 3, 2), D(2026, 3, 9), D(2026, 3, 16), D(2026, 3, 23),
      D(2026, 3, 30)},
     {"9", "10", "11", "12", "13", "14"}},
    {"March2026MondayFirstPrevDaysOff", 1, 1, 2026, 3, 0, 0, 2026, 3, fwdMonday, false, false,
     {"- - - - - - 1", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15", "16 17 18 19 20 21 22",
      "23 24 25 26 27 28 29", "30 31 - - - - -"},
     {D(2026, 2, 23), D(2026, 3, 2), D(2026, 3, 9), D(2026, 3, 16), D(2026, 3, 23),
      D(2026, 3, 30)},
     {"9", "10", "11", "12", "13", "14"}},
    // A January row that shows December days is counted from 1 January of the year before.
    {"January2026DecemberShown", 1, 1, 2026, 1, 0, 0, 2026, 1, fwdSunday, true, true,
     {"28p 29p 30p 31p 1 2 3", "4 5 6 7 8 9 10", "11 12 13 14 15 16 17",
      "18 19 20 21 22 23 24", "25 26 27 28 29 30 31", "1n 2n 3n 4n 5n 6n 7n"},
     {D(2025, 12, 28), D(2026, 1, 4), D(2026, 1, 11), D(2026, 1, 18), D(2026, 1, 25),
      D(2026, 2, 1)},
     {"53", "2", "3", "4", "5", "6"}},
    {"January2026DecemberBlank", 1, 1, 2026, 1, 0, 0, 2026, 1, fwdSunday, false, false,
     {"- - - - 1 2 3", "4 5 6 7 8 9 10", "11 12 13 14 15 16 17", "18 19 20 21 22 23 24",
      "25 26 27 28 29 30 31", "- - - - - - -"},
     {D(2025, 12, 28), D(2026, 1, 4), D(2026, 1, 11), D(2026, 1, 18), D(2026, 1, 25),
      D(2026, 2, 1)},
     {"1", "2", "3", "4", "5", ""}},
    {"January2025TuesdayFirst", 1, 1, 2025, 1, 0, 0, 2025, 1, fwdTuesday, true, false,
     {"31p 1 2 3 4 5 6", "7 8 9 10 11 12 13", "14 15 16 17 18 19 20",
      "21 22 23 24 25 26 27", "28 29 30 31 - - -", "- - - - - - -"},
     {D(2024, 12, 31), D(2025, 1, 7), D(2025, 1, 14), D(2025, 1, 21), D(2025, 1, 28),
      D(2025, 2, 4)},
     {"54", "2", "3", "4", "5", ""}},
    // A 28-day month that starts on the week's first day fills rows 0 to 3 exactly.
    {"February2026LastPanel", 1, 1, 2026, 2, 0, 0, 2026, 2, fwdSunday, true, true,
     {"1 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
      "1n 2n 3n 4n 5n 6n 7n", "8n 9n 10n 11n 12n 13n 14n"},
     {D(2026, 2, 1), D(2026, 2, 8), D(2026, 2, 15), D(2026, 2, 22), D(2026, 3, 1),
      D(2026, 3, 8)},
     {"6", "7", "8", "9", "10", "11"}},
    {"February2026NotLastPanel", 2, 1, 2026, 2, 0, 0, 2026, 2, fwdSunday, true, true,
     {"1 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
      "- - - - - - -", "- - - - - - -"},
     {D(2026, 2, 1), D(2026, 2, 8), D(2026, 2, 15), D(2026, 2, 22), D(2026, 3, 1),
      D(2026, 3, 8)},
     {"6", "7", "8", "9", "", ""}},
    {"February2026NextDaysOff", 1, 1, 2026, 2, 0, 0, 2026, 2, fwdSunday, true, false,
     {"1 2 3 4 5 6 7", "8 9 10 11 12 13 14", "15 16 17 18 19 20 21", "22 23 24 25 26 27 28",
      "- - - - - - -", "- - - - - - -"},
     {D(2026, 2, 1), D(2026, 2, 8), D(2026, 2, 15), D(2026, 2, 22), D(2026, 3, 1),
      D(2026, 3, 8)},
     {"6", "7", "8", "9", "", ""}},
    // Day 1 on the week's last day: six previous-month cells before it.
    {"November2025SaturdayStart", 1, 1, 2025, 11, 0, 0, 2025, 11, fwdSunday, true, true,
     {"26p 27p 28p 29p 30p 31p 1", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15",
      "16 17 18 19 20 21 22", "23 24 25 26 27 28 29", "30 1n 2n 3n 4n 5n 6n"},
     {D(2025, 10, 26), D(2025, 11, 2), D(2025, 11, 9), D(2025, 11, 16), D(2025, 11, 23),
      D(2025, 11, 30)},
     {"44", "45", "46", "47", "48", "49"}},
    // February 2026 shown as the top-left panel but with the week starting on Monday: its day 1
    // (a Sunday) is the last cell of row 0.
    {"February2026MondayFirst", 1, 1, 2026, 2, 0, 0, 2026, 2, fwdMonday, true, true,
     {"26p 27p 28p 29p 30p 31p 1", "2 3 4 5 6 7 8", "9 10 11 12 13 14 15",
      "16 17 18 19 20 21 22", "23 24 25 26 27 28 1n", "2n 3n 4n 5n 6n 7n 8n"},
     {D(2026, 1, 26), D(2026, 2, 2), D(2026, 2, 9), D(2026, 2, 16), D(2026, 2, 23),
      D(2026, 3, 2)},
     {"5", "6", "7", "8", "9", "10"}},
};

// The fourth argument names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(LayoutWorkedExamples, LayoutPanelTest, ::testing::ValuesIn(kPanelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Every layout, checked against the layout rules: grids, first weekdays, start months and the
// neighbouring-month switches.

struct GridSize {
  int width, height;
};

void PrintTo(const GridSize& g, std::ostream* os) { *os << g.width << "x" << g.height; }

class LayoutSweepTest : public CalendarFixture<::testing::TestWithParam<GridSize>> {};

// Covers 7 week starts, 6 start months and 4 switch combinations, 168 layouts per grid.
TEST_P(LayoutSweepTest, EveryPanelFollowsTheRules) {
  const GridSize grid = GetParam();
  SetGrid(grid.width, grid.height);
  struct Start {
    int year, month;
  };
  const Start starts[] = {{2026, 3}, {2026, 2}, {2026, 1}, {2025, 11}, {2024, 2}, {2000, 12}};
  for (int weekStart = 0; weekStart < 7; ++weekStart) {
    cal.SetFirstWeekDay(static_cast<TQVCFirstWeekDay>(weekStart));
    for (const Start& s : starts) {
      // The month is shown before the switches change, so each switch setter has to rebuild an
      // already laid-out table.
      Show(s.year, s.month);
      for (int flags = 0; flags < 4; ++flags) {
        cal.SetShowPrevMonth(flags & 1);
        cal.SetShowNextMonth(flags & 2);
        SCOPED_TRACE("week start " + std::to_string(weekStart) + ", " +
                     std::to_string(s.year) + "-" + std::to_string(s.month) + ", prev " +
                     std::to_string(flags & 1) + ", next " + std::to_string((flags & 2) >> 1));
        ASSERT_EQ(cal.WeekStart(), weekStart);
        ExpectConsistentTable(cal, kToday);
        // Stops at the first broken combination rather than repeating the same failures through
        // the rest of the sweep.
        if (HasFailure()) return;
      }
    }
  }
}

// The largest grid is 10 x 10, the whole table.
INSTANTIATE_TEST_SUITE_P(LayoutGrids, LayoutSweepTest,
                         ::testing::Values(GridSize{1, 1}, GridSize{2, 1}, GridSize{1, 2},
                                           GridSize{3, 2}, GridSize{2, 3}, GridSize{4, 3},
                                           GridSize{10, 10}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

using LayoutTest = CalendarFixture<>;

TEST_F(LayoutTest, NeighbouringDaysOnlyInTheCornerPanelsOfAGrid) {
  // 3 x 2 from November 2025 (day 1 a Saturday) to April 2026 (day 1 a Wednesday): the first
  // panel leads with six October days, the last panel ends with nine May days.
  SetGrid(3, 2);
  cal.SetShowPrevMonth(true);
  cal.SetShowNextMonth(true);
  Show(2025, 11);
  int prevCells = 0, nextCells = 0;
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) {
      for (int t = 0; t < 6; ++t) {
        for (int i = 0; i < 7; ++i) {
          const std::uint16_t flags = cal.Months()[c][r].Cells[i][t].Flags;
          if (flags & dcPrevMonth) {
            ++prevCells;
            // Days of the month before appear only in row 0 of the first panel.
            EXPECT_TRUE(c == 0 && r == 0 && t == 0) << c << "," << r << " cell " << i << "," << t;
          }
          if (flags & dcNextMonth) {
            ++nextCells;
            EXPECT_TRUE(c == 2 && r == 1) << c << "," << r << " cell " << i << "," << t;
          }
        }
      }
    }
  }
  // November 2025 begins on a Saturday, six cells into row 0. April 2026 begins on a Wednesday
  // with 30 days, filling 3 + 30 = 33 cells and leaving 42 - 33 = 9 for May.
  EXPECT_EQ(prevCells, 6);   // 26..31 October
  EXPECT_EQ(nextCells, 9);   // 1..9 May
  // Inner panels leave their neighbouring days blank: December 2025 (panel 1, 0) begins on a
  // Monday, so its first cell is blank.
  EXPECT_EQ(cal.Months()[1][0].Cells[0][0].Flags, 0);
  // The cell beside it is 1 December, a Monday, shown as an ordinary day.
  EXPECT_EQ(cal.Months()[1][0].Cells[1][0].Flags & kKindFlags, dcShown);
  ExpectConsistentTable(cal, kToday);
}

TEST_F(LayoutTest, OneByOneGridShowsBothNeighbours) {
  cal.SetFirstWeekDay(fwdMonday);
  cal.SetShowPrevMonth(true);
  cal.SetShowNextMonth(true);
  // The fixture shows March 2026 in one panel, which is both first and last. With Monday first it
  // leads with 23 February and ends with 5 April.
  const TQVMonthData& p = cal.Months()[0][0];
  EXPECT_EQ(p.Cells[0][0].Flags & kKindFlags, dcShown | dcPrevMonth);
  EXPECT_EQ(p.Cells[6][5].Flags & kKindFlags, dcShown | dcNextMonth);
}

TEST_F(LayoutTest, BlankCellsHaveNoFlagsAndTwoSpaces) {
  // Show the neighbouring days first so that every cell holds a shown day, then switch them
  // off: each cell that turns blank must be reset, not left as it was.
  cal.SetShowPrevMonth(true);
  cal.SetShowNextMonth(true);
  // With Wednesday first, 1 March (a Sunday) has four cells before it and seven after 31 March.
  // Once both switches are off, 4 + 7 = 11 cells turn blank.
  cal.SetFirstWeekDay(fwdWednesday);
  cal.SetShowPrevMonth(false);
  cal.SetShowNextMonth(false);
  int blanks = 0;
  const TQVMonthData& p = cal.Months()[0][0];
  for (int t = 0; t < 6; ++t) {
    for (int i = 0; i < 7; ++i) {
      const TQVDayCell& cell = p.Cells[i][t];
      if (cell.Flags & dcShown) continue;
      ++blanks;
      EXPECT_EQ(cell.Flags, 0) << i << "," << t;
      EXPECT_EQ(CellText(cell), "  ") << i << "," << t;
    }
  }
  EXPECT_EQ(blanks, 42 - 31);
}

// ---------------------------------------------------------------------------------------------
// OnMark and today

bool MarkEveryFifth(TDate day) { return static_cast<long long>(day) % 5 == 0; }

struct MarkCase {
  const char* name;
  int gridWidth, gridHeight;
  int year, month;
  TQVCFirstWeekDay weekStart;
  bool showPrev, showNext;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class LayoutMarkTest : public CalendarFixture<::testing::TestWithParam<MarkCase>> {};

// Each shown day is asked about once, in reading order. Mark arrives false and the sender is the
// calendar.
TEST_P(LayoutMarkTest, AskedOncePerShownDayInAscendingOrder) {
  const MarkCase& mc = GetParam();
  SetGrid(mc.gridWidth, mc.gridHeight);
  cal.SetFirstWeekDay(mc.weekStart);
  cal.SetShowPrevMonth(mc.showPrev);
  cal.SetShowNextMonth(mc.showNext);
  Show(mc.year, mc.month);

  std::vector<TDate> asked;
  std::vector<bool> preset;
  std::vector<TObject*> senders;
  cal.SetOnMark([&](TObject* sender, TDate day, bool& mark) {
    asked.push_back(day);
    preset.push_back(mark);
    senders.push_back(sender);
    // The handler's answer must reach the cells: the table check below expects dcMarked on every
    // fifth serial.
    mark = MarkEveryFifth(day);
  });
  // The shown dates come back in reading order, so the list of days asked about must equal them
  // exactly.
  const std::vector<TDate> shown = ExpectConsistentTable(cal, kToday, MarkEveryFifth);
  EXPECT_EQ(asked, shown);
  for (std::size_t k = 0; k < preset.size(); ++k) {
    EXPECT_FALSE(preset[k]) << "Mark entered as true for " << DateText(asked[k]);
    EXPECT_EQ(senders[k], &cal);
  }
}

// TwoByTwoNextOnly and NoNeighbours show that hidden neighbour days are never asked about.
const MarkCase kMarkCases[] = {
    {"Single", 1, 1, 2026, 3, fwdMonday, true, true},
    {"ThreeByTwo", 3, 2, 2025, 11, fwdSunday, true, true},
    {"TwoByTwoNextOnly", 2, 2, 2026, 2, fwdSaturday, false, true},
    {"TenByTen", 10, 10, 2026, 1, fwdWednesday, true, true},
    {"NoNeighbours", 4, 1, 2024, 12, fwdFriday, false, false},
};

INSTANTIATE_TEST_SUITE_P(LayoutGrids, LayoutMarkTest, ::testing::ValuesIn(kMarkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, MarksFollowTheHandlerAndAreRecomputedOnlyByALayout) {
  cal.SetShowPrevMonth(true);
  cal.SetShowNextMonth(true);
  cal.SetFirstWeekDay(fwdThursday);
  int divisor = 2;
  // The rule reads divisor by reference, so changing divisor alters the handler's answers without
  // assigning a new handler.
  auto rule = [&](TDate day) { return static_cast<long long>(day) % divisor == 0; };
  cal.SetOnMark([&](TObject*, TDate day, bool& mark) { mark = rule(day); });
  ExpectConsistentTable(cal, kToday, rule);

  // A new rule shows only after a layout; UpdateChanges is the one meant for it.
  divisor = 3;
  // The handler now answers by 3, but no layout has happened, so the table still shows the marks
  // by 2.
  ExpectConsistentTable(cal, kToday,
                        [](TDate day) { return static_cast<long long>(day) % 2 == 0; });
  cal.UpdateChanges();
  ExpectConsistentTable(cal, kToday, rule);

  // A handler that leaves Mark alone marks nothing; removing the handler clears the marks.
  cal.SetOnMark([](TObject*, TDate, bool&) {});
  ExpectConsistentTable(cal, kToday);
  cal.SetOnMark([&](TObject*, TDate day, bool& mark) { mark = rule(day); });
  // Removing the handler rebuilds the table and clears the marks left by the previous one.
  cal.SetOnMark(nullptr);
  ExpectConsistentTable(cal, kToday);
}

TEST_F(LayoutTest, TodayIsFlaggedOnItsCellWhetherOrNotShowTodayIsOn) {
  // With Sunday first, 1 March 2026 is column 0 of row 0, so 10 March sits in column 2 of row 1.
  // The reference points into the table, so it sees later rebuilds.
  const TQVDayCell& tenth = cal.Months()[0][0].Cells[2][1];  // March 2026, week from Sunday
  EXPECT_EQ(tenth.Date, kToday);
  EXPECT_EQ(tenth.Flags, dcShown | dcToday);
  // ShowToday does not clear the flag: it stays on the cell after a rebuild.
  cal.SetShowToday(false);
  cal.UpdateChanges();
  EXPECT_EQ(tenth.Flags, dcShown | dcToday);
  ExpectConsistentTable(cal, kToday);
}

struct TodayCase {
  const char* name;
  TDate today;
  TQVCFirstWeekDay weekStart;
  bool showPrev, showNext;
  int column, row;  // the cell carrying dcToday in March 2026, or -1 for none
  std::uint16_t flags;
};

void PrintTo(const TodayCase& c, std::ostream* os) { *os << c.name; }

class LayoutTodayTest : public CalendarFixture<::testing::TestWithParam<TodayCase>> {};

TEST_P(LayoutTodayTest, FlagFollowsTheShownCellOfToday) {
  const TodayCase& tc = GetParam();
  sim.SetToday(tc.today);
  cal.SetFirstWeekDay(tc.weekStart);
  cal.SetShowPrevMonth(tc.showPrev);
  cal.SetShowNextMonth(tc.showNext);
  // Every shown day is marked, which is why the expected flags include dcMarked.
  bool markAll = true;
  cal.SetOnMark([&](TObject*, TDate, bool& mark) { mark = markAll; });
  // The fixture starts at March 2026; the cases' positions are worked out for that month.
  ASSERT_EQ(cal.Months()[0][0].Month, 3);
  int found = 0;
  for (int t = 0; t < 6; ++t) {
    for (int i = 0; i < 7; ++i) {
      const TQVDayCell& cell = cal.Months()[0][0].Cells[i][t];
      if (!(cell.Flags & dcToday)) continue;
      ++found;
      EXPECT_EQ(i, tc.column);
      EXPECT_EQ(t, tc.row);
      EXPECT_EQ(cell.Flags, tc.flags);
    }
  }
  EXPECT_EQ(found, tc.column < 0 ? 0 : 1);
  ExpectConsistentTable(cal, tc.today, [](TDate) { return true; });
}

// ShownNextMonthDay: with Sunday first, 29 to 31 March fill columns 0 to 2 of row 4, so 2 April is
// column 4. ShownPrevMonthDay: with Monday first the lead is 6, and column 4 gives day number -1,
// that is 28 - 1 = 27 February. The Blank variants put today on a hidden neighbour day, which
// carries no flag at all.
const TodayCase kTodayCases[] = {
    {"InMonth", D(2026, 3, 10), fwdSunday, false, false, 2, 1, dcShown | dcToday | dcMarked},
    {"ShownNextMonthDay", D(2026, 4, 2), fwdSunday, false, true, 4, 4,
     dcShown | dcNextMonth | dcToday | dcMarked},
    {"BlankNextMonthDay", D(2026, 4, 2), fwdSunday, true, false, -1, -1, 0},
    {"ShownPrevMonthDay", D(2026, 2, 27), fwdMonday, true, false, 4, 0,
     dcShown | dcPrevMonth | dcToday | dcMarked},
    {"BlankPrevMonthDay", D(2026, 2, 27), fwdMonday, false, true, -1, -1, 0},
    {"OutsideTheView", D(2026, 6, 1), fwdSunday, true, true, -1, -1, 0},
};

INSTANTIATE_TEST_SUITE_P(LayoutDays, LayoutTodayTest, ::testing::ValuesIn(kTodayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, TodayFlagIsOnlyRefreshedByALayout) {
  // Changing the platform's today alone leaves the flag on 10 March. Only the UpdateChanges layout
  // moves it to 11 March.
  sim.SetToday(D(2026, 3, 11));
  EXPECT_EQ(cal.Months()[0][0].Cells[2][1].Flags & dcToday, dcToday);  // still 10 March
  EXPECT_EQ(cal.Months()[0][0].Cells[3][1].Flags & dcToday, 0);
  cal.UpdateChanges();
  EXPECT_EQ(cal.Months()[0][0].Cells[2][1].Flags & dcToday, 0);
  EXPECT_EQ(cal.Months()[0][0].Cells[3][1].Flags & dcToday, dcToday);
}

// ---------------------------------------------------------------------------------------------
// Visible range and OnDatesChanged

struct RangeCase {
  const char* name;
  int gridWidth, gridHeight;
  int year, month;
  TDate first, last;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class LayoutRangeTest : public CalendarFixture<::testing::TestWithParam<RangeCase>> {};

// The event reports the first day of the first panel's month and the last day of the last panel's
// month; neighbour days do not count.
TEST_P(LayoutRangeTest, DatesChangedReportsFirstAndLastVisibleMonthDays) {
  const RangeCase& rc = GetParam();
  std::vector<std::pair<TDate, TDate>> events;
  cal.SetOnDatesChanged([&](TObject* sender, TDate first, TDate last) {
    EXPECT_EQ(sender, &cal);
    events.emplace_back(first, last);
  });
  SetGrid(rc.gridWidth, rc.gridHeight);
  Show(rc.year, rc.month);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().first, rc.first) << DateText(events.back().first);
  EXPECT_EQ(events.back().second, rc.last) << DateText(events.back().second);
  EXPECT_EQ(cal.GetFirstVisibleDate(), rc.first);
  EXPECT_EQ(cal.GetLastVisibleDate(), rc.last);
  ExpectConsistentTable(cal, kToday);
}

// TenByTen holds 100 months: from January 2000 the last is 99 months on, April 2008.
const RangeCase kRangeCases[] = {
    {"ThreeByFourFromNovember2025", 3, 4, 2025, 11, D(2025, 11, 1), D(2026, 10, 31)},
    {"SingleLeapFebruary", 1, 1, 2024, 2, D(2024, 2, 1), D(2024, 2, 29)},
    {"TwoByOneAcrossNewYear", 2, 1, 2025, 12, D(2025, 12, 1), D(2026, 1, 31)},
    {"FourByThreeWrapsToJanuary", 4, 3, 2023, 2, D(2023, 2, 1), D(2024, 1, 31)},
    {"TenByTen", 10, 10, 2000, 1, D(2000, 1, 1), D(2008, 4, 30)},
    {"TenByTenFromDecember", 10, 10, 2000, 12, D(2000, 12, 1), D(2009, 3, 31)},
};

INSTANTIATE_TEST_SUITE_P(LayoutGrids, LayoutRangeTest, ::testing::ValuesIn(kRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// How each setter reacts: whether OnDatesChanged fires, whether the table is rebuilt (seen as
// OnMark calls) and whether a repaint is requested. The control starts at March 2026, 1 x 1,
// week from Sunday, no neighbouring days, with its window created.
struct SetterCase {
  const char* name;
  std::function<void(TQVCalendar&, const TQVCMarkEvent&)> action;
  bool firesDatesChanged;
  bool rebuilds;
  TDate first, last;  // reported range when it fires
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class LayoutSetterTest : public CalendarFixture<::testing::TestWithParam<SetterCase>> {
 protected:
  int markCalls = 0;
  // One handler object serves two purposes: it is installed in the test and is also handed to the
  // action, so OnMarkSameHandlerAgain can assign the very same handler.
  TQVCMarkEvent marker = [this](TObject*, TDate, bool&) { ++markCalls; };
};

TEST_P(LayoutSetterTest, ReactsAsItsKindDemands) {
  const SetterCase& sc = GetParam();
  cal.SetOnMark(marker);
  // The window is created so that repaint requests can be counted. The counts are reset after the
  // setup, so only the action's effects remain.
  cal.HandleNeeded();
  sim.ResetInvalidateCount(cal.Handle());
  markCalls = 0;

  const std::string before = Fingerprint(cal.Months());
  std::vector<std::pair<TDate, TDate>> events;
  std::vector<bool> tableUntouchedInHandler;
  // The handler checks that neither the table nor OnMark has been touched yet, so OnDatesChanged
  // must fire before the new layout is built.
  cal.SetOnDatesChanged([&](TObject* sender, TDate first, TDate last) {
    EXPECT_EQ(sender, &cal);
    events.emplace_back(first, last);
    tableUntouchedInHandler.push_back(Fingerprint(cal.Months()) == before);
    EXPECT_EQ(markCalls, 0) << "panels were laid out before OnDatesChanged";
  });

  sc.action(cal, marker);

  if (sc.firesDatesChanged) {
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, sc.first) << DateText(events[0].first);
    EXPECT_EQ(events[0].second, sc.last) << DateText(events[0].second);
    EXPECT_EQ(cal.GetFirstVisibleDate(), sc.first);
    EXPECT_EQ(cal.GetLastVisibleDate(), sc.last);
    EXPECT_TRUE(tableUntouchedInHandler[0]) << "the handler saw the new layout";
  } else {
    EXPECT_TRUE(events.empty());
  }
  // A rebuild shows as OnMark calls plus a repaint request. Otherwise the whole table must be
  // unchanged and nothing repainted.
  if (sc.rebuilds) {
    EXPECT_GT(markCalls, 0) << "the table was not rebuilt";
    EXPECT_GT(sim.InvalidateCount(cal.Handle()), 0) << "no repaint requested";
  } else {
    EXPECT_EQ(markCalls, 0);
    EXPECT_EQ(sim.InvalidateCount(cal.Handle()), 0);
    EXPECT_EQ(Fingerprint(cal.Months()), before);
  }
  ExpectConsistentTable(cal, kToday);
}

// In the clamped cases 0 and -5 are held at the current value 1, so they change nothing.
// FirstWeekDayWithUnchangedDates still notifies, although the visible month range stays 1 to 31
// March.
const SetterCase kSetterCases[] = {
    // Rebuild with notification.
    {"MonthsInWidth", [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetMonthsInWidth(2); },
     true, true, D(2026, 3, 1), D(2026, 4, 30)},
    {"MonthsInHeight", [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetMonthsInHeight(3); },
     true, true, D(2026, 3, 1), D(2026, 5, 31)},
    {"Year", [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetYear(2027); }, true, true,
     D(2027, 3, 1), D(2027, 3, 31)},
    {"Month", [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetMonth(7); }, true, true,
     D(2026, 7, 1), D(2026, 7, 31)},
    {"FirstWeekDayWithUnchangedDates",
     [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetFirstWeekDay(fwdMonday); }, true, true,
     D(2026, 3, 1), D(2026, 3, 31)},
    // Quiet rebuild.
    {"ShowPrevMonth", [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetShowPrevMonth(true); },
     false, true, 0, 0},
    {"ShowNextMonth", [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetShowNextMonth(true); },
     false, true, 0, 0},
    {"OnMarkSameHandlerAgain", [](TQVCalendar& c, const TQVCMarkEvent& m) { c.SetOnMark(m); },
     false, true, 0, 0},
    {"UpdateChanges", [](TQVCalendar& c, const TQVCMarkEvent&) { c.UpdateChanges(); }, false,
     true, 0, 0},
    // The current value again: nothing at all.
    {"SameMonthsInWidth", [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetMonthsInWidth(1); },
     false, false, 0, 0},
    {"MonthsInWidthClampedToCurrent",
     [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetMonthsInWidth(0); }, false, false, 0, 0},
    {"SameMonthsInHeight",
     [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetMonthsInHeight(1); }, false, false, 0, 0},
    {"MonthsInHeightClampedToCurrent",
     [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetMonthsInHeight(-5); }, false, false, 0, 0},
    {"SameYear", [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetYear(2026); }, false, false,
     0, 0},
    {"SameMonth", [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetMonth(3); }, false, false, 0,
     0},
    {"SameFirstWeekDay",
     [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetFirstWeekDay(fwdSunday); }, false, false,
     0, 0},
    {"SameShowPrevMonth",
     [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetShowPrevMonth(false); }, false, false, 0,
     0},
    {"SameShowNextMonth",
     [](TQVCalendar& c, const TQVCMarkEvent&) { c.SetShowNextMonth(false); }, false, false, 0,
     0},
};

INSTANTIATE_TEST_SUITE_P(LayoutSetters, LayoutSetterTest, ::testing::ValuesIn(kSetterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No handler replaced by no handler still counts as a rebuild. It shows as today's flag moving
// from 10 March (Cells[2][1]) to 11 March (Cells[3][1]).
TEST_F(LayoutTest, AssigningNoMarkHandlerOverNoneStillRebuilds) {
  cal.HandleNeeded();
  sim.ResetInvalidateCount(cal.Handle());
  sim.SetToday(D(2026, 3, 11));
  cal.SetOnMark(nullptr);
  // The rebuild shows as today's flag moving to the new date.
  EXPECT_EQ(cal.Months()[0][0].Cells[2][1].Flags & dcToday, 0);
  EXPECT_EQ(cal.Months()[0][0].Cells[3][1].Flags & dcToday, dcToday);
  EXPECT_GT(sim.InvalidateCount(cal.Handle()), 0);
}

TEST_F(LayoutTest, DatesChangedHandlerSeesThePreviousLayoutOfAGrowingGrid) {
  // Growing from one to three panels: inside the handler the new panels are not laid out yet.
  int secondPanelMonthInHandler = -1;
  cal.SetOnDatesChanged([&](TObject*, TDate, TDate) {
    // Inside the handler the second panel still has an empty record, Month 0. After the setter
    // returns it holds April and the third holds May.
    secondPanelMonthInHandler = cal.Months()[1][0].Month;
  });
  cal.SetMonthsInWidth(3);
  EXPECT_EQ(secondPanelMonthInHandler, 0);
  EXPECT_EQ(cal.Months()[1][0].Month, 4);
  EXPECT_EQ(cal.Months()[2][0].Month, 5);
}

// Neither construction nor Loaded fires OnDatesChanged, yet the visible range is already set to
// March 2026.
TEST_F(LayoutTest, ConstructionAndLoadedDoNotNotify) {
  int events = 0;
  cal.SetOnDatesChanged([&](TObject*, TDate, TDate) { ++events; });
  cal.Loaded();
  EXPECT_EQ(events, 0);
  EXPECT_EQ(cal.GetFirstVisibleDate(), D(2026, 3, 1));
  EXPECT_EQ(cal.GetLastVisibleDate(), D(2026, 3, 31));
  ExpectConsistentTable(cal, kToday);
}

// ---------------------------------------------------------------------------------------------
// Ends of the calendar: nothing before 1 January 0001 or after 31 December 9999 is ever built,
// shown or asked about, and nothing throws.

class LayoutEndsTest : public CalendarFixture<> {
 protected:
  std::vector<TDate> asked;
  void RecordMarks() {
    cal.SetOnMark([this](TObject*, TDate day, bool&) { asked.push_back(day); });
  }
  void ExpectAskedOnlyValidDates() {
    for (TDate day : asked) {
      EXPECT_TRUE(day >= MinDateSerial && day <= MaxDateSerial) << DateText(day);
    }
  }
};

// Year 0 is held at 1, so January 0001 is shown with both neighbour switches on.
TEST_F(LayoutEndsTest, January0001LeavesDecember0000Blank) {
  RecordMarks();
  EXPECT_NO_THROW({
    cal.SetShowPrevMonth(true);
    cal.SetShowNextMonth(true);
    cal.SetMonth(1);
    cal.SetYear(0);  // held at year 1
  });
  ASSERT_EQ(cal.Year(), 1);
  ASSERT_EQ(cal.Month(), 1);
  EXPECT_EQ(cal.GetFirstVisibleDate(), MinDateSerial);
  // 1 January 0001 is a Monday: with the week from Sunday one December cell precedes it.
  for (int weekStart = 0; weekStart < 7; ++weekStart) {
    SCOPED_TRACE("week start " + std::to_string(weekStart));
    EXPECT_NO_THROW(cal.SetFirstWeekDay(static_cast<TQVCFirstWeekDay>(weekStart)));
    asked.clear();
    EXPECT_NO_THROW(cal.UpdateChanges());
    const TQVMonthData& p = cal.Months()[0][0];
    // 1 January 0001 is a Monday, so the number of blank December cells before it is FloorMod7(1 -
    // weekStart): 1 with Sunday first, 2 with Saturday first.
    const int lead = FloorMod7(1 - weekStart);
    for (int i = 0; i < lead; ++i) {
      EXPECT_EQ(p.Cells[i][0].Flags, 0) << "column " << i;
      EXPECT_EQ(CellText(p.Cells[i][0]), "  ") << "column " << i;
    }
    EXPECT_EQ(p.Cells[lead][0].Date, MinDateSerial);
    EXPECT_EQ(p.Cells[lead][0].Flags & kKindFlags, dcShown);
    // The row keeps the plain serial of its first column, outside the calendar or not.
    EXPECT_EQ(p.WeekStartDates[0], MinDateSerial - lead);
    // The leftmost shown day is 1 January 0001 and its row ends within the same week, so the count
    // gives "1".
    EXPECT_EQ(p.WeekNumbers[0], "1");
    // OnMark must be asked exactly about the shown days, none of them before 1 January 0001.
    EXPECT_EQ(ExpectConsistentTable(cal, kToday), asked);
    ExpectAskedOnlyValidDates();
  }
}

TEST_F(LayoutEndsTest, December9999LeavesJanuary10000Blank) {
  RecordMarks();
  // Year 10000 is held at 9999 and month 13 at 12, leaving December 9999.
  EXPECT_NO_THROW({
    cal.SetShowPrevMonth(true);
    cal.SetShowNextMonth(true);
    cal.SetYear(10000);  // held at 9999
    cal.SetMonth(13);    // held at 12
  });
  ASSERT_EQ(cal.Year(), 9999);
  ASSERT_EQ(cal.Month(), 12);
  EXPECT_EQ(cal.GetLastVisibleDate(), MaxDateSerial);
  for (int weekStart = 0; weekStart < 7; ++weekStart) {
    SCOPED_TRACE("week start " + std::to_string(weekStart));
    EXPECT_NO_THROW(cal.SetFirstWeekDay(static_cast<TQVCFirstWeekDay>(weekStart)));
    asked.clear();
    EXPECT_NO_THROW(cal.UpdateChanges());
    const TQVMonthData& p = cal.Months()[0][0];
    int shownDecember = 0;
    for (int t = 0; t < 6; ++t) {
      for (int i = 0; i < 7; ++i) {
        const TQVDayCell& cell = p.Cells[i][t];
        EXPECT_EQ(cell.Flags & dcNextMonth, 0) << i << "," << t;
        if (cell.Flags & dcShown) {
          EXPECT_LE(cell.Date, MaxDateSerial);
          if (cell.Date >= D(9999, 12, 1)) ++shownDecember;
        }
      }
    }
    // All 31 December days are shown in every week start, and no January 10000 cell appears even
    // with ShowNextMonth on.
    EXPECT_EQ(shownDecember, 31);
    EXPECT_EQ(ExpectConsistentTable(cal, kToday), asked);
    ExpectAskedOnlyValidDates();
  }
}

TEST_F(LayoutEndsTest, LastPanelIsHeldAtDecember9999) {
  std::vector<std::pair<TDate, TDate>> events;
  cal.SetOnDatesChanged(
      [&](TObject*, TDate first, TDate last) { events.emplace_back(first, last); });
  // With three panels, December 9999 cannot be the first month: the first panel is held at October
  // so that the last one is December.
  cal.SetMonthsInWidth(3);
  EXPECT_NO_THROW({
    cal.SetYear(9999);
    cal.SetMonth(12);
  });
  EXPECT_EQ(cal.Year(), 9999);
  EXPECT_EQ(cal.Month(), 10);
  EXPECT_EQ(cal.Months()[0][0].Month, 10);
  EXPECT_EQ(cal.Months()[2][0].Year, 9999);
  EXPECT_EQ(cal.Months()[2][0].Month, 12);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().first, D(9999, 10, 1));
  EXPECT_EQ(events.back().second, MaxDateSerial);
  ExpectConsistentTable(cal, kToday);
}

// December 2026 to February 2027 moved to 9999 would run past the end. The year is taken, but the
// month is pulled back to October.
TEST_F(LayoutEndsTest, YearSetterIsHeldWhenTheGridWouldPassDecember9999) {
  cal.SetMonthsInWidth(3);
  cal.SetMonth(12);  // December 2026 .. February 2027
  EXPECT_NO_THROW(cal.SetYear(9999));
  EXPECT_EQ(cal.Year(), 9999);
  EXPECT_EQ(cal.Month(), 10);
  EXPECT_EQ(cal.GetLastVisibleDate(), MaxDateSerial);
  ExpectConsistentTable(cal, kToday);
}

TEST_F(LayoutEndsTest, GrowingTheGridAtTheEndPullsTheFirstMonthBack) {
  RecordMarks();
  cal.SetShowNextMonth(true);
  Show(9999, 12);
  struct Step {
    int width, height;
    int year, month;  // first panel afterwards
  };
  // The last panel stays at December 9999. Three panels start in October; six start in July; 100
  // start 99 months back, September 9991. Shrinking back to 1 x 1 keeps the first month where it
  // was.
  const Step steps[] = {{3, 1, 9999, 10}, {3, 2, 9999, 7}, {10, 10, 9991, 9}, {1, 1, 9991, 9}};
  std::vector<std::pair<TDate, TDate>> events;
  cal.SetOnDatesChanged(
      [&](TObject*, TDate first, TDate last) { events.emplace_back(first, last); });
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    events.clear();
    EXPECT_NO_THROW(SetGrid(s.width, s.height));
    EXPECT_EQ(cal.Year(), s.year);
    EXPECT_EQ(cal.Month(), s.month);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().first, D(s.year, s.month, 1));
    // The event's last day matches the getter, and it never passes 31 December 9999.
    EXPECT_EQ(events.back().second, cal.GetLastVisibleDate());
    EXPECT_LE(cal.GetLastVisibleDate(), MaxDateSerial);
    asked.clear();
    EXPECT_NO_THROW(cal.UpdateChanges());
    EXPECT_EQ(ExpectConsistentTable(cal, kToday), asked);
    ExpectAskedOnlyValidDates();
  }
}

struct EndCase {
  const char* name;
  int gridWidth, gridHeight;
  int year, month;
  TQVCFirstWeekDay weekStart;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class LayoutEndsMarkTest : public CalendarFixture<::testing::TestWithParam<EndCase>> {};

TEST_P(LayoutEndsMarkTest, NoDayOutsideTheCalendarIsAsked) {
  const EndCase& ec = GetParam();
  std::vector<TDate> asked;
  cal.SetOnMark([&](TObject*, TDate day, bool& mark) {
    asked.push_back(day);
    mark = true;
  });
  EXPECT_NO_THROW({
    cal.SetShowPrevMonth(true);
    cal.SetShowNextMonth(true);
    cal.SetFirstWeekDay(ec.weekStart);
    SetGrid(ec.gridWidth, ec.gridHeight);
    Show(ec.year, ec.month);
  });
  // The days asked about during the setup are dropped, and UpdateChanges asks for the final layout
  // alone.
  asked.clear();
  EXPECT_NO_THROW(cal.UpdateChanges());
  ASSERT_FALSE(asked.empty());
  for (TDate day : asked) {
    EXPECT_TRUE(day >= MinDateSerial && day <= MaxDateSerial) << DateText(day);
  }
  EXPECT_GE(cal.GetFirstVisibleDate(), MinDateSerial);
  EXPECT_LE(cal.GetLastVisibleDate(), MaxDateSerial);
  EXPECT_EQ(ExpectConsistentTable(cal, kToday, [](TDate) { return true; }), asked);
}

// Single panels and full 10 x 10 grids at both ends of the calendar, with several week starts.
const EndCase kEndCases[] = {
    {"January0001Single", 1, 1, 1, 1, fwdSaturday},
    {"January0001TenByTen", 10, 10, 1, 1, fwdSunday},
    {"December9999Single", 1, 1, 9999, 12, fwdMonday},
    {"December9999ThreeByTwo", 3, 2, 9999, 12, fwdThursday},
    {"December9999TenByTen", 10, 10, 9999, 12, fwdSaturday},
};

INSTANTIATE_TEST_SUITE_P(LayoutEnds, LayoutEndsMarkTest, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv

namespace {

using namespace qv;

// ISO 8601 weeks: each row shows the week of its Thursday, whatever day the week starts on.
struct IsoWeekCase {
  const char* name;
  int year, month;
  TQVCFirstWeekDay first;
  int row;
  const char* number;
  friend void PrintTo(const IsoWeekCase& c, std::ostream* os) { *os << c.name; }
};

// Builds its own simulated platform rather than using CalendarFixture, installed with today 10
// March 2026.
class IsoWeekTest : public ::testing::TestWithParam<IsoWeekCase> {
 protected:
  sim::SimPlatform sim{EncodeDate(2026, 3, 10)};
  PlatformScope scope{sim};
  // Declared after the scope, so by C++ member order the calendar is constructed while the
  // platform is installed and destroyed before the scope ends.
  TQVCalendar cal;
};

TEST_P(IsoWeekTest, EachRowShowsTheWeekOfItsThursday) {
  const IsoWeekCase& c = GetParam();
  cal.SetWeekNumberRule(wnrIso8601);
  cal.SetFirstWeekDay(c.first);
  cal.SetYear(c.year);
  cal.SetMonth(c.month);
  EXPECT_EQ(cal.Months()[0][0].WeekNumbers[c.row], c.number);
  // The calendar's own rule again: the numbers are laid out anew.
  cal.SetWeekNumberRule(wnrFromJanuaryFirst);
  EXPECT_EQ(cal.WeekNumberRule(), wnrFromJanuaryFirst);
}

// TheCalendarsFirstRow: with Tuesday first, row 0 runs from 26 December of year 0 to 1 January
// 0001, so its Thursday falls in year 0 and gets week 52. The last row of December 9999 with
// Friday first holds a Thursday counted as week 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, IsoWeekTest,
    ::testing::Values(
        // 1 to 7 February 2027, where the calendar's own rule says 6.
        IsoWeekCase{"February2027MondayFirst", 2027, 2, fwdMonday, 0, "5"},
        IsoWeekCase{"February2027SundayFirst", 2027, 2, fwdSunday, 0, "5"},
        // 1 January 2021 is a Friday, in week 53 of 2020.
        IsoWeekCase{"January2021InTheLastWeekOf2020", 2021, 1, fwdMonday, 0, "53"},
        IsoWeekCase{"January2021SaturdayFirst", 2021, 1, fwdSaturday, 0, "53"},
        // 30 December 2024 is the Monday of week 1 of 2025.
        IsoWeekCase{"December2024EndsInWeekOne", 2024, 12, fwdMonday, 5, "1"},
        // The row of 1 January 0001 with Tuesday first has its Thursday in year 0.
        IsoWeekCase{"TheCalendarsFirstRow", 1, 1, fwdTuesday, 0, "52"},
        IsoWeekCase{"TheCalendarsLastRow", 9999, 12, fwdFriday, 5, "1"}));

TEST(WeekNumberRule, OutOfRangeValuesAreClamped) {
  sim::SimPlatform sim{EncodeDate(2026, 3, 10)};
  PlatformScope scope{sim};
  TQVCalendar cal;
  // 7 is beyond the named rules, and it reads back as wnrIso8601.
  cal.SetWeekNumberRule(static_cast<TQVCWeekNumberRule>(7));
  EXPECT_EQ(cal.WeekNumberRule(), wnrIso8601);
}

}  // namespace

// The month table: consecutive months assigned to the panels in reading order, and every panel's
// 7 x 6 day cells with their flags, week start dates and week numbers.

#include <cmath>
#include <cstdint>

#include "qvcalendar/calendar/QVCalendar.h"

#include <algorithm>

namespace qv {
namespace {

constexpr std::int64_t MonthIndex(int year, int month) {
  return static_cast<std::int64_t>(year) * 12 + (month - 1);
}
constexpr std::int64_t FirstMonthIndex = MonthIndex(MinYear, 1);
constexpr std::int64_t LastMonthIndex = MonthIndex(MaxYear, 12);

void SetCellText(TQVDayCell& cell, int number) {
  if (number >= 10) {
    cell.Text[0] = static_cast<char>('0' + number / 10);
    cell.Text[1] = static_cast<char>('0' + number % 10);
    cell.Text[2] = '\0';
    cell.TextLength = 2;
  } else {
    cell.Text[0] = static_cast<char>('0' + number);
    cell.Text[1] = '\0';
    cell.TextLength = 1;
  }
}

void SetBlank(TQVDayCell& cell) {
  cell.Flags = 0;
  cell.Text[0] = ' ';
  cell.Text[1] = ' ';
  cell.Text[2] = '\0';
}

// The ISO 8601 week of a Thursday: the weeks count from the one of the year's first Thursday. A
// row around 1 January 0001 or 31 December 9999 may have its Thursday in year 0 or 10000, beyond
// the date functions: their 1 January is counted from the calendar's ends (year 0 is a leap year).
int IsoWeek(TDate thursday) {
  TDate januaryFirst = MaxDateSerial + 1;
  if (thursday < MinDateSerial) {
    januaryFirst = MinDateSerial - 366;
  } else if (thursday <= MaxDateSerial) {
    int year = 0, month = 0, day = 0;
    DecodeDate(thursday, year, month, day);
    januaryFirst = EncodeDate(year, 1, 1);
  }
  return 1 + static_cast<int>(std::llround(thursday - januaryFirst) / 7);
}

}  // namespace

bool TQVCalendar::IsLeapYear(int year) { return qv::IsLeapYear(year); }

int TQVCalendar::DaysInMonth(int month, int year) { return DaysInAMonth(year, month); }

void TQVCalendar::FitView(int& year, int& month) const {
  const std::int64_t panels = static_cast<std::int64_t>(FMonthsInWidth) * FMonthsInHeight;
  std::int64_t first = MonthIndex(year, month);
  // A narrower date range keeps one of its months at least in view; the calendar's ends come
  // first all the same.
  if (HasDateRange()) {
    int y = 0, m = 0, d = 0;
    DecodeDate(FMaximumDate, y, m, d);
    first = std::min(first, MonthIndex(y, m));
    DecodeDate(FMinimumDate, y, m, d);
    first = std::max(first, MonthIndex(y, m) - (panels - 1));
  }
  if (first > LastMonthIndex - (panels - 1)) first = LastMonthIndex - (panels - 1);
  if (first < FirstMonthIndex) first = FirstMonthIndex;
  year = static_cast<int>(first / 12);
  month = static_cast<int>(first % 12) + 1;
}

void TQVCalendar::FitViewToGrid() { FitView(FYear, FMonth); }

void TQVCalendar::CalcMonthsData(bool notify) {
  // While persisted values are being read, Loaded rebuilds the table once they are all in; this
  // also keeps OnDatesChanged quiet about the intermediate states.
  if (IsLoading()) return;
  FitViewToGrid();
  FWeekStart = (FFirstWeekDay >= fwdSunday && FFirstWeekDay <= fwdSaturday) ? FFirstWeekDay : 0;
  FFirstVisibleDate = EncodeDate(FYear, FMonth, 1);
  const int lastPanel = FMonthsInWidth * FMonthsInHeight - 1;
  const std::int64_t last = MonthIndex(FYear, FMonth) + lastPanel;
  const int lastYear = static_cast<int>(last / 12);
  const int lastMonth = static_cast<int>(last % 12) + 1;
  FLastVisibleDate = EncodeDate(lastYear, lastMonth, DaysInMonth(lastMonth, lastYear));

  // A handler that changes the view rebuilds the table itself, from the state it left; this
  // rebuild then stops rather than go on from a state that no longer holds.
  const std::uint64_t generation = ++FLayoutGeneration;

  // Handlers see the new visible range while the table still holds the previous layout.
  if (notify) FOnDatesChanged(this, FFirstVisibleDate, FLastVisibleDate);
  if (generation != FLayoutGeneration) return;

  int month = FMonth;
  int year = FYear;
  for (int row = 0; row < FMonthsInHeight; ++row) {
    for (int column = 0; column < FMonthsInWidth; ++column) {
      FMonths[column][row].Month = month;
      FMonths[column][row].Year = year;
      CalcMonthData(column, row);
      if (generation != FLayoutGeneration) return;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
}

void TQVCalendar::CalcMonthData(int column, int row) {
  if (column < 0 || column >= MaxPanels || row < 0 || row >= MaxPanels) return;
  TQVMonthData& r = FMonths[column][row];
  if (!IsValidDate(r.Year, r.Month, 1)) return;

  r.DaysInMonth = DaysInMonth(r.Month, r.Year);
  r.FirstDate = EncodeDate(r.Year, r.Month, 1);
  r.LastDate = EncodeDate(r.Year, r.Month, r.DaysInMonth);
  r.FirstDayOfWeek = DayOfWeek(r.FirstDate);
  r.LastDayOfWeek = DayOfWeek(r.LastDate);
  r.PrevMonth = r.Month == 1 ? 12 : r.Month - 1;
  r.PrevYear = r.Month == 1 ? r.Year - 1 : r.Year;
  r.NextMonth = r.Month == 12 ? 1 : r.Month + 1;
  r.NextYear = r.Month == 12 ? r.Year + 1 : r.Year;
  r.PrevMonthDays = DaysInMonth(r.PrevMonth, r.PrevYear);

  const bool firstPanel = column == 0 && row == 0;
  const bool lastPanel = column == FMonthsInWidth - 1 && row == FMonthsInHeight - 1;
  // Day 1 lands in column (FirstDayOfWeek - 1 - WeekStart) mod 7 of row 0; a month that starts on
  // the week's first day starts in column 0, so row 0 always holds days of the month.
  const int shift = r.FirstDayOfWeek - FWeekStart > 0 ? 0 : 7;
  const TDate today = Today();
  const std::uint64_t generation = FLayoutGeneration;

  for (int t = 0; t < 6; ++t) {
    for (int i = 0; i < 7; ++i) {
      TQVDayCell& cell = r.Cells[i][t];
      const int d = 7 * t + i + FWeekStart - r.FirstDayOfWeek + 2 - shift;
      // Consecutive days are 1.0 apart, so the cell's date follows from day 1 without building
      // dates of a neighbouring month, which may lie outside the calendar.
      const TDate date = r.FirstDate + (d - 1);
      SetBlank(cell);
      if (d <= 0) {
        if (FShowPrevMonth && firstPanel && IsDateInRange(date)) {
          SetCellText(cell, r.PrevMonthDays + d);
          cell.Flags = dcShown | dcPrevMonth;
          cell.Date = date;
        }
      } else if (d > r.DaysInMonth) {
        if (FShowNextMonth && lastPanel && IsDateInRange(date)) {
          SetCellText(cell, d - r.DaysInMonth);
          cell.Flags = dcShown | dcNextMonth;
          cell.Date = date;
        }
      } else {
        SetCellText(cell, d);
        cell.Flags = dcShown;
        cell.Date = date;
      }
      if (i == 0) r.WeekStartDates[t] = date;
      if (i == 6) r.WeekNumbers[t] = WeekNumber(r, t);
      if (cell.Flags & dcShown) {
        bool mark = false;
        FOnMark(this, cell.Date, mark);
        if (generation != FLayoutGeneration) return;
        if (mark) cell.Flags |= dcMarked;
        if (cell.Date == today) cell.Flags |= dcToday;
      }
    }
  }
}

// The number counts seven-day blocks from 1 January of the year of the row's leftmost shown day
// to the row's last day (column 6, shown or blank); it is not the ISO week. A row without a shown
// day has no number.
std::string TQVCalendar::WeekNumber(const TQVMonthData& r, int t) const {
  for (int i = 0; i < 7; ++i) {
    const TQVDayCell& cell = r.Cells[i][t];
    if (!(cell.Flags & dcShown)) continue;
    if (FWeekNumberRule == wnrIso8601) {
      // Thursday is day 5 (Sunday 1).
      return IntToStr(IsoWeek(r.WeekStartDates[t] + (5 - 1 - FWeekStart + 7) % 7));
    }
    int year = 0, month = 0, day = 0;
    DecodeDate(cell.Date, year, month, day);
    const TDate lastOfRow = r.WeekStartDates[t] + 6;
    const auto days = std::llround(lastOfRow - EncodeDate(year, 1, 1));
    return IntToStr(1 + days / 7);
  }
  return {};
}

void TQVCalendar::UpdateChanges() {
  CalcMonthsData(false);
  Invalidate();
}

void TQVCalendar::SetOnMark(TQVCMarkEvent handler) {
  FOnMark = std::move(handler);
  CalcMonthsData(false);
  Invalidate();
}

}  // namespace qv

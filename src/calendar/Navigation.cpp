// Moving the view: the first panel's month and year, and the rebuild that follows.

#include "qvcalendar/calendar/QVCalendar.h"

namespace qv {

// Clamps the view into the calendar, then rebuilds with OnDatesChanged only when it moved.
void TQVCalendar::SetView(int year, int month) {
  FitView(year, month);
  if (year == FYear && month == FMonth) return;
  FYear = year;
  FMonth = month;
  CalcMonthsData(true);
  Invalidate();
}

// The month steps rebuild even when the view is already at an end of the calendar and cannot
// move: callers count on one OnDatesChanged per step.
void TQVCalendar::GotoNextMonth() {
  FMonth = FMonths[0][0].NextMonth;
  FYear = FMonths[0][0].NextYear;
  CalcMonthsData(true);
  Invalidate();
}

void TQVCalendar::GotoPrevMonth() {
  FMonth = FMonths[0][0].PrevMonth;
  FYear = FMonths[0][0].PrevYear;
  CalcMonthsData(true);
  Invalidate();
}

void TQVCalendar::GotoToday() {
  const TDate today = Today();
  if (today < FFirstVisibleDate || today > FLastVisibleDate) {
    int year = 0, month = 0, day = 0;
    DecodeDate(today, year, month, day);
    SetView(year, month);
  }
  SelectDates(today, today);
}

void TQVCalendar::GotoDate(TDateTime date) {
  int year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);  // a date outside the calendar decodes to its nearest end
  SetView(year, month);
}

}  // namespace qv

// The range of days a user may reach, within the calendar's own span.

#include <algorithm>

#include "qvcalendar/calendar/QVCalendar.h"

namespace qv {
namespace {

TDate WholeDay(TDate value) { return Int(ClampToDateRange(value)); }

}  // namespace

void TQVCalendar::SetMinimumDate(TDate value) {
  const TDate day = WholeDay(value);
  ApplyDateRange(day, std::max(day, FMaximumDate));
}

void TQVCalendar::SetMaximumDate(TDate value) {
  const TDate day = WholeDay(value);
  ApplyDateRange(std::min(day, FMinimumDate), day);
}

void TQVCalendar::SetDateRange(TDate first, TDate second) {
  const TDate a = WholeDay(first), b = WholeDay(second);
  ApplyDateRange(std::min(a, b), std::max(a, b));
}

bool TQVCalendar::HasDateRange() const {
  return FMinimumDate > MinDateSerial || FMaximumDate < MaxDateSerial;
}

// The selection and the view move into the new range: the range's ends close in on the days
// outside, the list loses them, and a view without a day of the range moves to the nearest one.
void TQVCalendar::ApplyDateRange(TDate first, TDate last) {
  if (first == FMinimumDate && last == FMaximumDate) return;
  FMinimumDate = first;
  FMaximumDate = last;
  Invalidate();
  if (IsLoading()) return;  // Loaded lays the view out once everything is read
  bool changed = false;
  if (FSelectionFromDate != 0 || FSelectionToDate != 0) {
    changed = InternalSelectDates(FSelectionFromDate, FSelectionToDate);
    // MaxSelections, lowered since the range was selected, may refuse even the part inside:
    // then nothing is left selected rather than days outside.
    if (!InDateRange(FSelectionFromDate) || !InDateRange(FSelectionToDate)) {
      changed = InternalSelectDates(0, 0) || changed;
    }
  }
  if (InternalRemoveSelection(MinDateSerial, first - 1)) changed = true;
  if (InternalRemoveSelection(last + 1, MaxDateSerial + 1)) changed = true;
  NotifySelectionChange(changed);
  SetView(FYear, FMonth);
}

bool TQVCalendar::CanGoToPrevMonth() const {
  int year = FMonths[0][0].PrevYear, month = FMonths[0][0].PrevMonth;
  FitView(year, month);
  return year != FYear || month != FMonth;
}

bool TQVCalendar::CanGoToNextMonth() const {
  int year = FMonths[0][0].NextYear, month = FMonths[0][0].NextMonth;
  FitView(year, month);
  return year != FYear || month != FMonth;
}

}  // namespace qv

// The two selection stores: a range of days and a sorted list of single days.
//
// Dates are compared as the exact values passed. The range keeps its ends as passed (a time of
// day stays); list entries are whole days.

#include <algorithm>
#include <cmath>

#include "qvcalendar/calendar/QVCalendar.h"

namespace qv {
namespace {

// A range end: NaN counts as 0 (no range), and a day outside the calendar moves to its nearest
// end.
TDateTime RangeEnd(TDateTime date) {
  if (std::isnan(date) || date == 0) return 0;
  return ClampToDateRange(date);
}

}  // namespace

// ---- Range ----

bool TQVCalendar::InternalSelectDates(TDateTime first, TDateTime second) {
  const CellChangeScope repaint(*this);
  TDateTime lo = RangeEnd(first), hi = RangeEnd(second);
  if (lo > hi) std::swap(lo, hi);
  // Day 0 at either end asks for no range.
  if (lo == 0 || hi == 0) lo = hi = 0;
  if (lo != 0 && HasDateRange()) {
    lo = std::clamp(lo, FMinimumDate, FMaximumDate);
    hi = std::clamp(hi, FMinimumDate, FMaximumDate);
  }
  if (FSelectionFromDate == lo && FSelectionToDate == hi) return false;
  // Measured on the values as passed: 10.0 .. 12.5 spans 3.5 days. Clearing spans 1.
  if (FMaxSelections > 0 && (hi - lo) + 1 > FMaxSelections) return false;
  FSelectionFromDate = lo;
  FSelectionToDate = hi;
  return true;
}

void TQVCalendar::SelectDates(TDateTime first, TDateTime second) {
  NotifySelectionChange(InternalSelectDates(first, second));
}

void TQVCalendar::SetSelectionFromDate(TDateTime date) {
  if (date != FSelectionFromDate) SelectDates(date, FSelectionToDate);
}

void TQVCalendar::SetSelectionToDate(TDateTime date) {
  if (date != FSelectionToDate) SelectDates(FSelectionFromDate, date);
}

// ---- List ----

bool TQVCalendar::DoesSelectionExist(TDateTime date) const { return FSelections.Contains(date); }

bool TQVCalendar::ListFull() const {
  return FMaxSelections > 0 && FSelections.Count() >= static_cast<std::size_t>(FMaxSelections);
}

void TQVCalendar::InternalAddSelection(const TQVCSelection& item) { FSelections.Add(item.Date); }

bool TQVCalendar::InternalAddSelections(TDateTime first, TDateTime second) {
  const CellChangeScope repaint(*this);
  if (std::isnan(first) || std::isnan(second)) return false;
  TDateTime lo = std::min(first, second), hi = std::max(first, second);
  if (hi < MinDateSerial || lo >= MaxDateSerial + 1) return false;
  // Only days of the calendar can be selected; this also bounds both loops.
  lo = std::max(lo, MinDateSerial);
  hi = std::min(hi, MaxDateSerial);
  if (HasDateRange()) {
    lo = std::max(lo, FMinimumDate);
    hi = std::min(hi, FMaximumDate);
    if (lo > hi) return false;
  }

  if (FMaxSelections > 0) {
    // All or nothing: refused whole when the new days would not all fit. The steps keep the
    // fraction of lo, so a time of day makes every step count as new.
    const auto room = static_cast<std::size_t>(FMaxSelections);
    std::size_t adding = 0;
    for (TDateTime v = lo; v <= hi; v += 1.0) {
      if (!DoesSelectionExist(v) && ++adding + FSelections.Count() > room) return false;
    }
  }

  bool added = false;
  const TDate last = Int(hi);
  for (TDate d = Int(lo); d <= last; d += 1.0) {
    // The order of these tests is fixed: the veto is never asked about a day that is already
    // selected, nor once the list is full.
    if (DoesSelectionExist(d)) continue;
    if (ListFull()) continue;
    const std::uint64_t before = FSelections.Version();
    if (!CanSelect(d)) continue;
    // The veto may have changed the list or the limit itself.
    if ((FSelections.Version() != before && DoesSelectionExist(d)) || ListFull()) continue;
    TQVCSelection item;
    item.Date = d;
    InternalAddSelection(item);
    added = true;
  }
  return added;
}

void TQVCalendar::AddSelection(TDateTime first, TDateTime second) {
  NotifySelectionChange(InternalAddSelections(first, second));
}

bool TQVCalendar::InternalRemoveSelection(TDateTime first, TDateTime second) {
  if (std::isnan(first) || std::isnan(second)) return false;
  const CellChangeScope repaint(*this);
  // Compared as passed: a request within one day's time of day matches no whole-day entry.
  return FSelections.RemoveRange(std::min(first, second), std::max(first, second)) > 0;
}

void TQVCalendar::RemoveSelection(TDateTime first, TDateTime second) {
  NotifySelectionChange(InternalRemoveSelection(first, second));
}

bool TQVCalendar::InternalSetSelections(TDateTime first, TDateTime second) {
  if (std::isnan(first) || std::isnan(second)) return false;
  if (FMaxSelections > 0 && std::fabs(first - second) + 1 > FMaxSelections) return false;
  // One comparison for the clearing and the adding: a day in both keeps its look.
  const CellChangeScope repaint(*this);
  ClearSelections();
  // Reports only the adding: emptying the list and then adding nothing is no change.
  return InternalAddSelections(first, second);
}

void TQVCalendar::SetSelection(TDateTime first, TDateTime second) {
  NotifySelectionChange(InternalSetSelections(first, second));
}

void TQVCalendar::ClearSelections() {
  const CellChangeScope repaint(*this);
  FSelections.Clear();
}

bool TQVCalendar::CanSelect(TDate Day) {
  // Days outside the date range are refused before anyone is asked.
  if (HasDateRange() && !InDateRange(Day)) return false;
  bool result = true;
  FOnCanSelect(this, Day, result);
  return result;
}

void TQVCalendar::NotifySelectionChange(bool changed) {
  if (changed) FOnSelectionChange(this);
}

// ---- Reading, from the store MultiSelect names ----

bool TQVCalendar::IsDaySelected(TDateTime date) const {
  if (FMultiSelect) return DoesSelectionExist(date);
  // No special case for the empty range: day 0 reads as selected then.
  return FSelectionFromDate <= date && date <= FSelectionToDate;
}

int TQVCalendar::GetDaysSelected() const {
  if (FMultiSelect) return static_cast<int>(FSelections.Count());
  // An empty range counts 1.
  return static_cast<int>(std::llround(FSelectionToDate - FSelectionFromDate + 1.0));
}

bool TQVCalendar::GetFirstSelected(TDateTime& date) const {
  if (FMultiSelect) return FSelections.First(date);
  if (FSelectionFromDate == 0 || FSelectionToDate == 0) return false;
  date = FSelectionFromDate;
  return true;
}

bool TQVCalendar::GetNextSelected(TDateTime& date) const {
  if (FMultiSelect) return FSelections.Next(date, date);
  if (FSelectionFromDate == 0 || FSelectionToDate == 0) return false;
  if (date < FSelectionFromDate || date >= FSelectionToDate) return false;
  date += 1.0;
  return true;
}

bool TQVCalendar::InMonthOf(TDateTime first, TDateTime second) const {
  int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
  DecodeDate(first, y1, m1, d1);
  DecodeDate(second, y2, m2, d2);
  return y1 == y2 && m1 == m2;
}

bool TQVCalendar::NeedToMoveToNextMonth() const {
  if (FMultiSelect) return std::min(FAnchorDate, FDragDate) > FLastVisibleDate;
  return FSelectionFromDate > FLastVisibleDate;
}

bool TQVCalendar::NeedToMoveToPrevMonth() const {
  if (FMultiSelect) return std::max(FAnchorDate, FDragDate) < FFirstVisibleDate;
  return FSelectionToDate < FFirstVisibleDate;
}

// ---- Settings ----

void TQVCalendar::SetMultiSelect(bool value) {
  if (value == FMultiSelect) return;
  FMultiSelect = value;
  // The screen shows the store that was read before; neither store changed, so nothing to report.
  Invalidate();
}

void TQVCalendar::SetCanSelectAnother(bool value) { FCanSelectAnother = value; }

void TQVCalendar::SetMaxSelections(int value) {
  // Lowering the limit removes nothing; it only stops further additions.
  FMaxSelections = std::max(0, value);
}

}  // namespace qv

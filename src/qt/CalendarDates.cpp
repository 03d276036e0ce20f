/*
 * Wraps a TQVCalendar so that callers work in QDate terms. The readers turn the calendar's
 * selection, focus and visible days into QDates. Each writer runs its calendar calls inside
 * Change, which takes a SelectionState before and after the calls, calls selectionChanged only
 * when the two differ, and then always calls pageOrFocusMoved. batches_ counts the Change calls
 * still running, so Changing() lets the owner's calendar event handlers stay silent meanwhile.
 * Switching MultiSelect goes through WriteProperty instead, which compares the selected days
 * themselves.
 */
#include "qvcalendar/qt/CalendarDates.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QtConversions.h"

namespace qv::qt {
namespace {

// What decides the answers of IsDaySelected: cheap to take and compare, unlike the days of a
// long range.
struct SelectionState {
  bool multiSelect;
  TDate from, to;
  // This stays empty in range mode, so comparing states there costs only the two ends.
  std::vector<TDate> days;
  bool operator==(const SelectionState&) const = default;
};

SelectionState StateOf(const TQVCalendar& c) {
  return {c.MultiSelect(), c.SelectionFromDate(), c.SelectionToDate(),
          c.MultiSelect() ? c.Selections() : std::vector<TDate>()};
}

// Invalid dates are dropped, then the serials are sorted and duplicates removed: {3 March,
// invalid, 1 March, 3 March} gives the serials of 1 and 3 March.
std::vector<TDate> Serials(const QList<QDate>& days) {
  std::vector<TDate> serials;
  for (const QDate& day : days) {
    TDate serial = 0;
    if (FromQDate(day, serial)) serials.push_back(serial);
  }
  std::sort(serials.begin(), serials.end());
  serials.erase(std::unique(serials.begin(), serials.end()), serials.end());
  return serials;
}

}  // namespace

CalendarDates::CalendarDates(TQVCalendar& calendar, std::function<void()> selectionChanged,
                             std::function<void()> pageOrFocusMoved)
    : calendar_(calendar),
      selectionChanged_(std::move(selectionChanged)),
      pageOrFocusMoved_(std::move(pageOrFocusMoved)) {}

// ---- Reading ----

bool CalendarDates::EmptyRange() const {
  // This only applies in range mode, with both stored ends at zero.
  return !calendar_.MultiSelect() && calendar_.SelectionFromDate() == 0 &&
         calendar_.SelectionToDate() == 0;
}

bool CalendarDates::IsDaySelected(const QDate& day) const {
  TDate date = 0;
  // An invalid date, or the untouched 0..0 range, is never selected; otherwise the calendar's own
  // answer stands.
  return FromQDate(day, date) && !EmptyRange() && calendar_.IsDaySelected(date);
}

QDate CalendarDates::SelectedDate() const {
  TDate day = 0;
  // In multi-select mode this is the first day the calendar's selection iterator yields.
  if (calendar_.MultiSelect()) return calendar_.GetFirstSelected(day) ? ToQDate(day) : QDate();
  if (EmptyRange()) return {};
  // The ends may be stored in either order, so the smaller one is the first day.
  return ToQDate(std::min(calendar_.SelectionFromDate(), calendar_.SelectionToDate()));
}

QList<QDate> CalendarDates::SelectedDates() const {
  QList<QDate> days;
  TDate day = 0;
  if (calendar_.MultiSelect()) {
    for (bool more = calendar_.GetFirstSelected(day); more; more = calendar_.GetNextSelected(day)) {
      days.append(ToQDate(day));
    }
    return days;
  }
  if (EmptyRange()) return days;
  // The range's days, as IsDaySelected answers for them.
  const TDate from = calendar_.SelectionFromDate(), to = calendar_.SelectionToDate();
  // Non-finite ends count as no selection, which also keeps the loop below bounded.
  if (!std::isfinite(from) || !std::isfinite(to)) return days;
  // A zero end takes the other end's value: from 0 and to 45000 read as the single day 45000.
  const TDate ends[] = {from == 0 ? to : from, to == 0 ? from : to};
  // Ends are floored and ceiled to whole days and kept within the serial limits, then each day is
  // tested: ends 10.5 and 12.2 test days 10 through 13.
  const TDate first = std::max(MinDateSerial, std::floor(std::min(ends[0], ends[1])));
  const TDate last = std::min(MaxDateSerial, std::ceil(std::max(ends[0], ends[1])));
  for (TDate d = first; d <= last; d += 1) {
    if (calendar_.IsDaySelected(d)) days.append(ToQDate(d));
  }
  return days;
}

QDate CalendarDates::FocusDate() const { return ToQDate(calendar_.FocusDate()); }

QDate CalendarDates::FirstVisibleDate() const { return ToQDate(calendar_.GetFirstVisibleDate()); }

QDate CalendarDates::LastVisibleDate() const { return ToQDate(calendar_.GetLastVisibleDate()); }

// ---- Selecting ----

void CalendarDates::Change(const std::function<void()>& change) {
  const SelectionState before = StateOf(calendar_);
  // This stays raised while change runs, so the calendar's events fired meanwhile see Changing()
  // and leave the telling to this method.
  ++batches_;
  change();
  --batches_;
  if (StateOf(calendar_) != before) selectionChanged_();
  // This is called after every change, even one that selected nothing, because paging or the focus
  // may have moved.
  pageOrFocusMoved_();
}

void CalendarDates::SelectRange(const QDate& first, const QDate& last) {
  TDate from = 0, to = 0;
  // If either date is invalid, nothing is written and nothing is told.
  if (!FromQDate(first, from) || !FromQDate(last, to)) return;
  // Days outside the date range move to its nearest end, as QCalendarWidget's do.
  from = std::clamp(from, calendar_.MinimumDate(), calendar_.MaximumDate());
  to = std::clamp(to, calendar_.MinimumDate(), calendar_.MaximumDate());
  Change([&] {
    if (calendar_.MultiSelect()) {
      calendar_.SetSelection(from, to);
    } else if (from != to || calendar_.CanSelect(from)) {
      // The range store asks no one about its days; a single day is refused as a click would be.
      calendar_.SelectDates(from, to);
    }
  });
}

void CalendarDates::SelectDates(const QList<QDate>& days) {
  const std::vector<TDate> serials = Serials(days);
  if (serials.empty()) return;
  // In range mode the list becomes the span from its earliest to its latest day, with
  // SelectRange's clamping and its single-day check.
  if (!calendar_.MultiSelect()) return SelectRange(ToQDate(serials.front()), ToQDate(serials.back()));
  Change([&] {
    calendar_.ClearSelections();
    // Each day goes in as a one-day selection, in ascending order.
    for (TDate day : serials) calendar_.AddSelection(day, day);
  });
}

void CalendarDates::ClearSelection() {
  Change([&] {
    calendar_.ClearSelections();
    // Zero at both ends is the state EmptyRange reads as no selection.
    calendar_.SetSelectionFromDate(0);
    calendar_.SetSelectionToDate(0);
  });
}

void CalendarDates::WriteProperty(std::string_view name, std::int64_t value,
                                  const std::function<void()>& write) {
  // Only zero versus non-zero matters: writing 2 while MultiSelect is on is no switch, so it is
  // written directly without the comparison.
  const bool switchesStore = name == "MultiSelect" && (value != 0) != calendar_.MultiSelect();
  if (!switchesStore) return write();
  // This path bypasses Change, so pageOrFocusMoved is not called here.
  const QList<QDate> before = SelectedDates();
  write();
  if (SelectedDates() != before) selectionChanged_();
}

// ---- Focus, range and pages ----

void CalendarDates::SetFocusDate(const QDate& day) {
  TDate serial = 0;
  // An invalid day changes nothing and tells nothing.
  if (FromQDate(day, serial)) Change([&] { calendar_.SetFocusDate(serial); });
}

void CalendarDates::SetDateRange(const QDate& first, const QDate& last) {
  // An end whose date is invalid keeps the full serial limit on its side.
  TDate from = MinDateSerial, to = MaxDateSerial;
  if (first.isValid()) FromQDate(first, from);
  if (last.isValid()) FromQDate(last, to);
  Change([&] { calendar_.SetDateRange(from, to); });
}

// Told here as well as from OnDatesChanged: an application may have replaced that event.
void CalendarDates::ShowPage(TDate day) {
  Change([&] { calendar_.GotoDate(day); });
}

void CalendarDates::SetCurrentPage(int year, int month) {
  // Out-of-range values go to the nearest month the calendar has, as the Year and Month
  // properties do.
  const int y = std::clamp(year, MinYear, MaxYear), m = std::clamp(month, 1, 12);
  ShowPage(EncodeDate(y, m, 1));
}

void CalendarDates::PageBy(int months) {
  // This counts from the first of the current month, so -14 goes back one year and two months.
  ShowPage(IncMonth(EncodeDate(calendar_.Year(), calendar_.Month(), 1), months));
}

void CalendarDates::GoToToday() { ShowPage(calendar_.Today()); }

void CalendarDates::GoToSelectedDate() {
  TDate day = 0;
  // With nothing selected, SelectedDate is invalid and no paging happens.
  if (FromQDate(SelectedDate(), day)) ShowPage(day);
}

}  // namespace qv::qt

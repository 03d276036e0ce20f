// The widget's API in QDate terms: selecting days, and paging the first panel.

#include <QMetaMethod>
#include <QMetaProperty>

#include <algorithm>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtConversions.h"

namespace qv::qt {
namespace {

// What decides the answers of isDaySelected: cheap to take and compare, unlike the days of a
// long range.
struct SelectionState {
  bool multiSelect;
  TDate from, to;
  std::vector<TDate> days;
  bool operator==(const SelectionState&) const = default;
};

SelectionState StateOf(const TQVCalendar& c) {
  return {c.MultiSelect(), c.SelectionFromDate(), c.SelectionToDate(),
          c.MultiSelect() ? c.Selections() : std::vector<TDate>()};
}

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

template <class Change>
void QVCalendarWidget::ChangeSelection(Change&& change) {
  const SelectionState before = StateOf(*calendar_);
  ++selectionBatches_;
  change();
  --selectionBatches_;
  if (StateOf(*calendar_) != before) emit selectionChanged();
}

QDate QVCalendarWidget::selectedDate() const {
  TDate day = 0;
  if (calendar_->MultiSelect()) return calendar_->GetFirstSelected(day) ? ToQDate(day) : QDate();
  if (EmptyRange()) return {};
  return ToQDate(std::min(calendar_->SelectionFromDate(), calendar_->SelectionToDate()));
}

void QVCalendarWidget::setSelectedDate(const QDate& day) { setSelectedRange(day, day); }

void QVCalendarWidget::setSelectedRange(const QDate& first, const QDate& last) {
  TDate from = 0, to = 0;
  if (!FromQDate(first, from) || !FromQDate(last, to)) return;
  // Days outside the date range move to its nearest end, as QCalendarWidget's do.
  from = std::clamp(from, calendar_->MinimumDate(), calendar_->MaximumDate());
  to = std::clamp(to, calendar_->MinimumDate(), calendar_->MaximumDate());
  ChangeSelection([&] {
    if (calendar_->MultiSelect()) {
      calendar_->SetSelection(from, to);
    } else if (from != to || calendar_->CanSelect(from)) {
      // The range store asks no one about its days; a single day is refused as a click would be.
      calendar_->SelectDates(from, to);
    }
  });
}

void QVCalendarWidget::setSelectedDates(const QList<QDate>& days) {
  const std::vector<TDate> serials = Serials(days);
  if (serials.empty()) return;
  if (!calendar_->MultiSelect()) return setSelectedRange(ToQDate(serials.front()), ToQDate(serials.back()));
  ChangeSelection([&] {
    calendar_->ClearSelections();
    for (TDate day : serials) calendar_->AddSelection(day, day);
  });
}

void QVCalendarWidget::clearSelection() {
  ChangeSelection([&] {
    calendar_->ClearSelections();
    calendar_->SetSelectionFromDate(0);
    calendar_->SetSelectionToDate(0);
  });
}

void QVCalendarWidget::setDateRange(const QDate& first, const QDate& last) {
  TDate from = MinDateSerial, to = MaxDateSerial;
  if (first.isValid()) FromQDate(first, from);
  if (last.isValid()) FromQDate(last, to);
  calendar_->SetDateRange(from, to);
  NotifyChanges();
}

int QVCalendarWidget::yearShown() const { return calendar_->Year(); }

int QVCalendarWidget::monthShown() const { return calendar_->Month(); }

// Told here as well as from OnDatesChanged: an application may have replaced that event on
// calendar().
void QVCalendarWidget::ShowPage(TDate firstOfMonth) {
  calendar_->GotoDate(firstOfMonth);
  NotifyChanges();
}

void QVCalendarWidget::setCurrentPage(int year, int month) {
  // Out-of-range values go to the nearest month the calendar has, as the Year and Month
  // properties do.
  const int y = std::clamp(year, MinYear, MaxYear), m = std::clamp(month, 1, 12);
  ShowPage(EncodeDate(y, m, 1));
}

void QVCalendarWidget::PageBy(int months) {
  ShowPage(IncMonth(EncodeDate(yearShown(), monthShown(), 1), months));
}

void QVCalendarWidget::goToNextMonth() { PageBy(1); }

void QVCalendarWidget::goToPreviousMonth() { PageBy(-1); }

void QVCalendarWidget::goToNextYear() { PageBy(12); }

void QVCalendarWidget::goToPreviousYear() { PageBy(-12); }

void QVCalendarWidget::goToToday() { ShowPage(calendar_->Today()); }

void QVCalendarWidget::goToSelectedDate() {
  TDate day = 0;
  if (FromQDate(selectedDate(), day)) ShowPage(day);
}

// ---- Notifications ----

void QVCalendarWidget::NotifyChanges() {
  const QMetaObject& meta = *metaObject();
  // selectedDate is told by selectionChanged(), which the selection's own changes emit;
  // focusDate below, with the day.
  const std::vector<QMetaMethod> changed = notifier_.Changed(
      *this, {meta.indexOfSignal("selectionChanged()"), meta.indexOfSignal("focusDateChanged(QDate)")});
  const bool newPage = yearShown_ != yearShown() || monthShown_ != monthShown();
  yearShown_ = yearShown();
  monthShown_ = monthShown();
  const QDate focusDay = focusDate();
  const bool newFocus = focusDay != focusTold_;
  focusTold_ = focusDay;
  for (const QMetaMethod& signal : changed) signal.invoke(this, Qt::DirectConnection);
  if (newPage) emit currentPageChanged(yearShown_, monthShown_);
  if (newFocus) emit focusDateChanged(focusDay);
}

QDate QVCalendarWidget::focusDate() const { return ToQDate(calendar_->FocusDate()); }

void QVCalendarWidget::setFocusDate(const QDate& day) {
  TDate serial = 0;
  if (!FromQDate(day, serial)) return;
  calendar_->SetFocusDate(serial);
  NotifyChanges();
}

}  // namespace qv::qt

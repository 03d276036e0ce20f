// The widget's API in QDate terms: selecting days, and paging the first panel.

#include <QMetaMethod>
#include <QMetaProperty>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtConversions.h"

namespace qv::qt {

// The accessors read through dates_, which turns the calendar's days into QDates; the shown year
// and month are read straight from the calendar.
bool QVCalendarWidget::isDaySelected(const QDate& day) const { return dates_->IsDaySelected(day); }
QList<QDate> QVCalendarWidget::selectedDates() const { return dates_->SelectedDates(); }
QDate QVCalendarWidget::selectedDate() const { return dates_->SelectedDate(); }
QDate QVCalendarWidget::focusDate() const { return dates_->FocusDate(); }
QDate QVCalendarWidget::firstVisibleDate() const { return dates_->FirstVisibleDate(); }
QDate QVCalendarWidget::lastVisibleDate() const { return dates_->LastVisibleDate(); }
int QVCalendarWidget::yearShown() const { return calendar_->Year(); }
int QVCalendarWidget::monthShown() const { return calendar_->Month(); }

// Each slot only forwards to dates_, and none emits a signal here, so whatever tells listeners
// about a change is reached through dates_.
void QVCalendarWidget::setSelectedDate(const QDate& day) { dates_->SelectDate(day); }
void QVCalendarWidget::setSelectedRange(const QDate& first, const QDate& last) {
  dates_->SelectRange(first, last);
}
void QVCalendarWidget::setSelectedDates(const QList<QDate>& days) { dates_->SelectDates(days); }
void QVCalendarWidget::clearSelection() { dates_->ClearSelection(); }
void QVCalendarWidget::setFocusDate(const QDate& day) { dates_->SetFocusDate(day); }
void QVCalendarWidget::setDateRange(const QDate& first, const QDate& last) {
  dates_->SetDateRange(first, last);
}
void QVCalendarWidget::setCurrentPage(int year, int month) { dates_->SetCurrentPage(year, month); }
// A year is paged as twelve months either way.
void QVCalendarWidget::goToNextMonth() { dates_->PageBy(1); }
void QVCalendarWidget::goToPreviousMonth() { dates_->PageBy(-1); }
void QVCalendarWidget::goToNextYear() { dates_->PageBy(12); }
void QVCalendarWidget::goToPreviousYear() { dates_->PageBy(-12); }
void QVCalendarWidget::goToToday() { dates_->GoToToday(); }
void QVCalendarWidget::goToSelectedDate() { dates_->GoToSelectedDate(); }

// ---- Notifications ----

void QVCalendarWidget::NotifyChanges() {
  // Signals follow a fixed order: the changed properties' NOTIFY signals, then
  // currentPageChanged(), then focusDateChanged(). selectionChanged() and focusDateChanged() are
  // left out of the notifier's list, so neither is emitted twice.
  const QMetaObject& meta = *metaObject();
  // selectedDate is told by selectionChanged(), which the selection's own changes emit;
  // focusDate below, with the day.
  const std::vector<QMetaMethod> changed = notifier_.Changed(
      *this, {meta.indexOfSignal("selectionChanged()"), meta.indexOfSignal("focusDateChanged(QDate)")});
  // The remembered page and focus day are updated before any signal goes out, so a slot that leads
  // back here sees nothing new and emits nothing again. yearShown_ and monthShown_ start at 0, and
  // the first call counts any other shown month as a new page.
  const bool newPage = yearShown_ != yearShown() || monthShown_ != monthShown();
  yearShown_ = yearShown();
  monthShown_ = monthShown();
  const QDate focusDay = focusDate();
  const bool newFocus = focusDay != focusTold_;
  focusTold_ = focusDay;
  // With a direct connection, connected slots run now, inside this call.
  for (const QMetaMethod& signal : changed) signal.invoke(this, Qt::DirectConnection);
  if (newPage) emit currentPageChanged(yearShown_, monthShown_);
  if (newFocus) emit focusDateChanged(focusDay);
}

}  // namespace qv::qt

#pragma once
// The calendar's days and pages in QDate terms, as the widget and the Qt Quick item offer them.
// Every change goes through the calendar's own rules (the can-select function, maxSelections,
// the ends of the calendar and its date range) and tells selectionChanged once when the selected
// days changed, never otherwise; an invalid date changes nothing.

#include <QDate>
#include <QList>

#include <cstdint>
#include <functional>
#include <string_view>

#include "qvcalendar/host/Dates.h"
#include "qvcalendar/qt/Export.h"

namespace qv {
class TQVCalendar;
}

namespace qv::qt {

class QV_WIDGETS_EXPORT CalendarDates {
 public:
  // selectionChanged: the selected days differ after a change made here. pageOrFocusMoved: the
  // first panel's month or the focus day may have changed.
  CalendarDates(TQVCalendar& calendar, std::function<void()> selectionChanged,
                std::function<void()> pageOrFocusMoved);

  // While a change made here runs, the calendar's own events are part of it: the owner's
  // handlers of OnSelectionChange, OnFocusDateChange and OnDatesChanged leave the telling to it,
  // so that a day paged to on the way to another is not told.
  bool Changing() const { return batches_ > 0; }

  bool IsDaySelected(const QDate& day) const;
  // The first selected day; invalid while none is selected.
  QDate SelectedDate() const;
  // The selected days in order: the range, or the days of the multi-select list.
  QList<QDate> SelectedDates() const;
  QDate FocusDate() const;
  QDate FirstVisibleDate() const;
  QDate LastVisibleDate() const;

  // The day alone; a day outside the date range moves to its nearest end, a day the can-select
  // function refuses is not selected.
  void SelectDate(const QDate& day) { SelectRange(day, day); }
  // The days from first to last: as the range, or, in multi-select mode, those of them the
  // can-select function and maxSelections let in.
  void SelectRange(const QDate& first, const QDate& last);
  // In multi-select mode exactly these days, as far as the rules let them in; in range mode the
  // days from the earliest to the latest of them.
  void SelectDates(const QList<QDate>& days);
  void ClearSelection();
  // Writes a published number through write; MultiSelect switches the store that says which days
  // are selected, so the days may change though neither store did.
  void WriteProperty(std::string_view name, std::int64_t value, const std::function<void()>& write);

  // Moves the focus day, paging the view to it when no panel shows its month.
  void SetFocusDate(const QDate& day);
  // Both ends at once (in either order); an invalid date is no end on its side.
  void SetDateRange(const QDate& first, const QDate& last);

  // Shows month of year in the first panel, kept within the calendar's ends.
  void SetCurrentPage(int year, int month);
  // Pages the first panel that many months on (back when negative).
  void PageBy(int months);
  void GoToToday();
  void GoToSelectedDate();

 private:
  // A calendar starts with the range 0..0, which the calendar reads as day 0 (30 December 1899)
  // selected: that reads as no selection, which is what a user sees. Selecting that one day
  // alone reads as no selection too.
  bool EmptyRange() const;
  void ShowPage(TDate day);
  // Runs change, which may fire the calendar's events any number of times, then tells
  // selectionChanged once if the selected days differ, and pageOrFocusMoved.
  void Change(const std::function<void()>& change);

  TQVCalendar& calendar_;
  std::function<void()> selectionChanged_, pageOrFocusMoved_;
  int batches_ = 0;
};

}  // namespace qv::qt

#include "qvcalendar/qt/AccessibleEvents.h"

#include <QAccessible>
#include <QTimer>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/AccessibleCalendar.h"
#include "qvcalendar/qt/AccessibleMonth.h"
#include "qvcalendar/qt/CalendarDates.h"

namespace qv::qt {
namespace {

void Tell(QAccessibleInterface* part, QAccessible::Event type) {
  if (!part) return;
  QAccessibleEvent event(part, type);
  QAccessible::updateAccessibility(&event);
}

// The calendar tells a new page (OnDatesChanged) before it lays the panels out, and the widget
// and the item pass that on at once: the days are laid out here first, as the calendar lets its
// handlers do, so that the events name the new page's days.
void EnsureLayout(AccessibleHost& host) {
  TQVCalendar& calendar = host.Calendar();
  const TQVMonthData& first = calendar.Months()[0][0];
  if (first.Month != calendar.Month() || first.Year != calendar.Year()) {
    calendar.CalcMonthsData(false);
  }
}

}  // namespace

AccessibleEvents::AccessibleEvents(AccessibleHost& host) : QObject(&host), host_(host) {}

void AccessibleEvents::Heard(AccessibleHost& host) {
  for (QObject* child : host.children()) {
    if (auto* events = dynamic_cast<AccessibleEvents*>(child)) events->heard_ = true;
  }
}

bool AccessibleEvents::Listened() const { return heard_ || QAccessible::isActive(); }

void AccessibleEvents::FocusDayMoved() {
  if (!Listened() || !host_.HasFocus()) return;
  EnsureLayout(host_);
  if (CalendarGroup* calendar = AccessibleOf(host_)) {
    Tell(calendar->Cell(host_.Dates().FocusDate()), QAccessible::Focus);
  }
}

void AccessibleEvents::FocusEntered() {
  QTimer::singleShot(0, this, &AccessibleEvents::FocusDayMoved);
}

std::set<qint64> AccessibleEvents::SelectedShown() const {
  std::set<qint64> days;
  for (int panel = 0, count = PanelCount(host_); panel < count; ++panel) {
    for (int row = 0; row < AccessibleMonthTable::Rows; ++row) {
      for (int column = 0; column < AccessibleMonthTable::Columns; ++column) {
        const QDate day = DayInCell(host_, panel, column, row);
        if (day.isValid() && host_.Dates().IsDaySelected(day)) days.insert(day.toJulianDay());
      }
    }
  }
  return days;
}

// Each shown day that joined or left the selection, then each table whose selection changed.
void AccessibleEvents::SelectionChanged() {
  CalendarGroup* calendar = Listened() ? AccessibleOf(host_) : nullptr;
  if (!calendar) {
    told_.clear();
    return;
  }
  EnsureLayout(host_);
  const std::set<qint64> now = SelectedShown();
  std::set<int> tables;
  const auto tell = [&](const std::set<qint64>& from, const std::set<qint64>& without,
                        QAccessible::Event type) {
    for (qint64 julian : from) {
      if (without.count(julian)) continue;
      const QDate day = QDate::fromJulianDay(julian);
      Tell(calendar->Cell(day), type);
      tables.insert(PlaceOfDay(host_, day).panel);
    }
  };
  tell(now, told_, QAccessible::SelectionAdd);
  tell(told_, now, QAccessible::SelectionRemove);
  for (int panel : tables) Tell(calendar->Table(panel), QAccessible::SelectionWithin);
  told_ = now;
}

// Every cell stands for another day now: the tables drop them, and their names change.
void AccessibleEvents::PageChanged() {
  CalendarGroup* calendar = Listened() ? AccessibleOf(host_) : nullptr;
  if (!calendar) return;
  EnsureLayout(host_);
  for (int panel = 0, count = calendar->TableCount(); panel < count; ++panel) {
    AccessibleMonthTable* table = calendar->Table(panel);
    table->Forget();  // Qt hands the reset to the table only while it has assistive technology
    QAccessibleTableModelChangeEvent reset(table, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    Tell(table, QAccessible::NameChanged);
  }
  told_ = SelectedShown();
}

}  // namespace qv::qt

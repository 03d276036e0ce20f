// What the accessible parts read of the calendar: panels, the days of their cells, and the texts a
// screen reader speaks.

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/AccessibleCalendar.h"
#include "qvcalendar/qt/QtConversions.h"

namespace qv::qt {
namespace {

// The number of grid columns, never below one, so the divisions and remainders on panel indexes
// below cannot divide by zero.
int GridColumns(const AccessibleHost& host) {
  return std::max(1, host.Calendar().MonthsInWidth());
}

}  // namespace

// Returns the first child, in index order, whose rect holds the point; a point in no child gives
// nullptr.
QAccessibleInterface* ChildUnder(const QAccessibleInterface& parent, int x, int y) {
  for (int i = 0, count = parent.childCount(); i < count; ++i) {
    QAccessibleInterface* part = parent.child(i);
    if (part && part->rect().contains(x, y)) return part;
  }
  return nullptr;
}

// This is a linear search by pointer identity, giving -1 when child is not found.
int IndexAmongChildren(const QAccessibleInterface& parent, const QAccessibleInterface* child) {
  for (int i = 0, count = parent.childCount(); i < count; ++i) {
    if (parent.child(i) == child) return i;
  }
  return -1;
}

// Panels are numbered row by row: in a 3-column grid, panel 4 sits at column 1, row 1 (4 % 3, 4 /
// 3).
int PanelCount(const AccessibleHost& host) {
  const TQVCalendar& c = host.Calendar();
  return std::max(1, c.MonthsInWidth()) * std::max(1, c.MonthsInHeight());
}

const TQVMonthData& PanelData(const AccessibleHost& host, int panel) {
  const int columns = GridColumns(host);
  // Months() is indexed [column][row]: in a 2-column grid, panel 5 reads Months()[1][2]. The panel
  // must be below PanelCount.
  return host.Calendar().Months()[panel % columns][panel / columns];
}

TRect PanelCellRect(const AccessibleHost& host, int panel, int column, int row) {
  const int columns = GridColumns(host);
  return host.Calendar().CellRect(panel % columns, panel / columns, column, row);
}

QDate DayInCell(const AccessibleHost& host, int panel, int column, int row) {
  const TQVDayCell& cell = PanelData(host, panel).Cells[column][row];
  // Only a shown cell of the panel's own month counts, so each day belongs to a single panel's
  // cell; a leading or trailing day of a neighbouring month gives an invalid QDate.
  const bool own = (cell.Flags & dcShown) && !(cell.Flags & (dcPrevMonth | dcNextMonth));
  return own ? ToQDate(cell.Date) : QDate();
}

// Finds the panel from the month and the cell from the day, then reads that cell back; a month on
// no panel, or a cell that does not hold the day, gives the default DayPlace.
DayPlace PlaceOfDay(const AccessibleHost& host, const QDate& day) {
  if (!day.isValid()) return {};
  const TQVCalendar& c = host.Calendar();
  int column = -1, row = -1;
  c.IndexesFromDate(day.month(), day.year(), column, row);
  const TPoint cell = c.GetPointFromDate(day.day(), column, row);
  if (cell.X < 0 || cell.Y < 0) return {};
  // This is the inverse of PanelData's mapping: row 1, column 2 in 3 columns is panel 5.
  const DayPlace place{row * GridColumns(host) + column, cell.X, cell.Y};
  return DayInCell(host, place.panel, place.column, place.row) == day ? place : DayPlace{};
}

QString CalendarWord(const char* text) {
  // This uses the widget's translation context, so the accessible texts share its translations.
  return QCoreApplication::translate("qv::qt::QVCalendarWidget", text);
}

QString GroupName(const AccessibleHost& host) {
  const QString name = host.GivenName();
  return name.isEmpty() ? CalendarWord("Calendar") : name;
}

// The year in plain digits: a locale's number format would group them ("2,026").
QString MonthTitle(const QLocale& locale, int month, int year) {
  return locale.standaloneMonthName(month, QLocale::LongFormat) + QLatin1Char(' ') +
         QString::number(year);
}

QString DayTitle(const QLocale& locale, const QDate& day) {
  return locale.toString(day, QLocale::LongFormat);
}

QString WeekdayTitle(const QLocale& locale, int weekStart, int column) {
  // For example, weekStart 1 (Monday) and column 6 give (1 + 6) % 7 = 0, which is Sunday and maps
  // to Qt's 7.
  const int fromSunday = (weekStart + column) % 7;  // 0 = Sunday, Qt's 7
  return locale.standaloneDayName(fromSunday == 0 ? 7 : fromSunday, QLocale::LongFormat);
}

// A part without a host has neither a window nor a group.
QWindow* AccessibleCalendarPart::window() const { return host_ ? host_->Window() : nullptr; }

QAccessibleInterface* AccessibleCalendarPart::Group() const {
  // The group is whatever interface Qt's factories give for the object the host shows.
  return host_ ? QAccessible::queryAccessibleInterface(host_->Shown()) : nullptr;
}

}  // namespace qv::qt

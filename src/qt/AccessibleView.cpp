// What the accessible parts read of the calendar: panels, the days of their cells, rectangles on
// the screen, the focus, and the texts a screen reader speaks.

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/AccessibleCalendar.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtConversions.h"

namespace qv::qt {
namespace {

int GridColumns(const QVCalendarWidget& widget) {
  return std::max(1, widget.calendar().MonthsInWidth());
}

}  // namespace

QAccessibleInterface* ChildUnder(const QAccessibleInterface& parent, int x, int y) {
  for (int i = 0, count = parent.childCount(); i < count; ++i) {
    QAccessibleInterface* part = parent.child(i);
    if (part && part->rect().contains(x, y)) return part;
  }
  return nullptr;
}

int IndexAmongChildren(const QAccessibleInterface& parent, const QAccessibleInterface* child) {
  for (int i = 0, count = parent.childCount(); i < count; ++i) {
    if (parent.child(i) == child) return i;
  }
  return -1;
}

int PanelCount(const QVCalendarWidget& widget) {
  const TQVCalendar& c = widget.calendar();
  return std::max(1, c.MonthsInWidth()) * std::max(1, c.MonthsInHeight());
}

const TQVMonthData& PanelData(const QVCalendarWidget& widget, int panel) {
  const int columns = GridColumns(widget);
  return widget.calendar().Months()[panel % columns][panel / columns];
}

TRect PanelCellRect(const QVCalendarWidget& widget, int panel, int column, int row) {
  const int columns = GridColumns(widget);
  return widget.calendar().CellRect(panel % columns, panel / columns, column, row);
}

QDate DayInCell(const QVCalendarWidget& widget, int panel, int column, int row) {
  const TQVDayCell& cell = PanelData(widget, panel).Cells[column][row];
  const bool own = (cell.Flags & dcShown) && !(cell.Flags & (dcPrevMonth | dcNextMonth));
  return own ? ToQDate(cell.Date) : QDate();
}

DayPlace PlaceOfDay(const QVCalendarWidget& widget, const QDate& day) {
  if (!day.isValid()) return {};
  const TQVCalendar& c = widget.calendar();
  int column = -1, row = -1;
  c.IndexesFromDate(day.month(), day.year(), column, row);
  const TPoint cell = c.GetPointFromDate(day.day(), column, row);
  if (cell.X < 0 || cell.Y < 0) return {};
  const DayPlace place{row * GridColumns(widget) + column, cell.X, cell.Y};
  return DayInCell(widget, place.panel, place.column, place.row) == day ? place : DayPlace{};
}

QRect ScreenRect(const QVCalendarWidget& widget, const TRect& client) {
  const TPoint origin = widget.calendar().ClientToScreen({0, 0});
  return QRect(client.Left + origin.X, client.Top + origin.Y, client.Width(), client.Height());
}

bool CalendarHasFocus(const QVCalendarWidget& widget) {
  const QWidget* focus = QApplication::focusWidget();
  return focus && (focus == &widget || widget.isAncestorOf(focus));
}

QString CalendarWord(const char* text) {
  return QCoreApplication::translate("qv::qt::QVCalendarWidget", text);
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
  const int fromSunday = (weekStart + column) % 7;  // 0 = Sunday, Qt's 7
  return locale.standaloneDayName(fromSunday == 0 ? 7 : fromSunday, QLocale::LongFormat);
}

QWindow* AccessibleCalendarPart::window() const {
  return widget_ ? widget_->window()->windowHandle() : nullptr;
}

}  // namespace qv::qt

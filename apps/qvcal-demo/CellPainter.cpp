/*
 * Draws a day cell as a rounded tile through a painter that keeps a reference to the widget, so
 * the painter must not outlive the widget. Each call fills the cell with the calendar colour and
 * picks the number colour. It then draws a tile for a selected or marked day, outlines today, and
 * writes the day number centred, in bold when the day is marked.
 */
#include "CellPainter.h"

#include <QPainter>
#include <QPen>

#include "calendar/QVCalendar.h"
#include "qt/QtConversions.h"

namespace qvdemo {
namespace {

const QColor MarkedFill(0xFF, 0xE0, 0xB2);
const QColor MarkedText(0x8A, 0x4B, 0x00);

// The number's colour outside the tiles: the neighbouring months' own, else the font's.
QColor NumberColor(const qv::qt::QVCalendarWidget& calendar,
                   const qv::qt::QVCalendarWidget::Cell& cell) {
  // For a day outside the shown month, a date before the first day of the calendar's Year and
  // Month takes prevMonthColor; any later date takes nextMonthColor.
  if (cell.inMonth) return qv::qt::ToQColorResolved(calendar.calendar().Font().Color());
  const qv::TQVCalendar& c = calendar.calendar();
  const bool before = cell.date < QDate(c.Year(), c.Month(), 1);
  return before ? calendar.prevMonthColor() : calendar.nextMonthColor();
}

}  // namespace

CellPainter RoundedCellPainter(const qv::qt::QVCalendarWidget& calendar) {
  return [&calendar](QPainter& painter, const QRect& rect,
                     const qv::qt::QVCalendarWidget::Cell& cell) {
    painter.fillRect(rect, calendar.color());
    QColor text = NumberColor(calendar, cell);
    if (cell.selected || cell.marked) {
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(Qt::NoPen);
      // A day that is both selected and marked gets the selection colour. A marked day of a
      // neighbouring month keeps that month's number colour.
      painter.setBrush(cell.selected ? calendar.selectionColor() : MarkedFill);
      painter.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), 4, 4);
      if (cell.selected) text = calendar.selectionTextColor();
      else if (cell.inMonth) text = MarkedText;
    }
    // Today comes from qv::Date(), converted to a QDate and compared anew at every paint.
    if (calendar.showToday() && cell.date == qv::qt::ToQDate(qv::Date())) {
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setPen(QPen(calendar.todayColor(), 1));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
    QFont font = qv::qt::ToQFont(calendar.calendar().Font());
    font.setBold(cell.marked);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(rect, Qt::AlignCenter, QString::number(cell.date.day()));
  };
}

}  // namespace qvdemo

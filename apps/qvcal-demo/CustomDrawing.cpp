/*
 * Builds the three painter functions the demo installs, for day cells, month captions and weekday
 * titles. Each returned lambda keeps a reference to the widget and reads its colours, font and
 * locale when it is called. Shared helpers pick the number colour, make the calendar's font bold
 * or not, and draw a filled tile or an outline with the same corner rounding.
 */
#include "CustomDrawing.h"

#include <QPainter>
#include <QPen>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/QtConversions.h"

namespace qvdemo {
namespace {

const QColor MarkedFill(0xFF, 0xE0, 0xB2);
const QColor MarkedText(0x8A, 0x4B, 0x00);
const QColor CaptionFill(0xDC, 0xE6, 0xF2);
const QColor CaptionText(0x1F, 0x3A, 0x5F);

// The number's colour outside the tiles: the neighbouring months' own, else the font's.
QColor NumberColor(const qv::qt::QVCalendarWidget& calendar,
                   const qv::qt::QVCalendarWidget::Cell& cell) {
  // Example: with the calendar on month 5, an out-of-month cell on day 29 of month 4 falls before
  // the 1st and takes prevMonthColor, while one on day 2 of month 6 takes nextMonthColor.
  if (cell.inMonth) return qv::qt::ToQColorResolved(calendar.calendar().Font().Color(),
                                                 calendar.calendar().WindowPlatform());
  const qv::TQVCalendar& c = calendar.calendar();
  const bool before = cell.date < QDate(c.Year(), c.Month(), 1);
  return before ? calendar.prevMonthColor() : calendar.nextMonthColor();
}

QFont CalendarFont(const qv::qt::QVCalendarWidget& calendar, bool bold) {
  QFont font = qv::qt::ToQFont(calendar.calendar().Font());
  font.setBold(bold);
  return font;
}

void DrawTile(QPainter& painter, const QRect& rect, const QColor& fill) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  // The one-pixel inset keeps the tiles of neighbouring cells from touching; the corner radius is
  // 4 in both directions.
  painter.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), 4, 4);
}

void DrawOutline(QPainter& painter, const QRect& rect, const QColor& color) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, 1));
  painter.setBrush(Qt::NoBrush);
  // An inset of 1.5 puts the one-pixel pen on pixel centres, just inside the cell's edge.
  painter.drawRoundedRect(QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}

}  // namespace

CellPainter RoundedCellPainter(const qv::qt::QVCalendarWidget& calendar) {
  return [&calendar](QPainter& painter, const QRect& rect,
                     const qv::qt::QVCalendarWidget::Cell& cell) {
    painter.fillRect(rect, calendar.color());
    QColor text = NumberColor(calendar, cell);
    // Selection wins over the mark for the tile and the number colour. The number is still bold
    // for a marked day, because CalendarFont gets cell.marked.
    if (cell.selected) {
      DrawTile(painter, rect, calendar.selectionColor());
      text = calendar.selectionTextColor();
    } else if (cell.marked) {
      DrawTile(painter, rect, MarkedFill);
      if (cell.inMonth) text = MarkedText;
    }
    if (calendar.showToday() && cell.date == qv::qt::ToQDate(qv::Date())) {
      DrawOutline(painter, rect, calendar.todayColor());
    }
    painter.setFont(CalendarFont(calendar, cell.marked));
    painter.setPen(text);
    painter.drawText(rect, Qt::AlignCenter, QString::number(cell.date.day()));
  };
}

CaptionPainter BandCaptionPainter(const qv::qt::QVCalendarWidget& calendar) {
  return [&calendar](QPainter& painter, const QRect& rect, int month, int year) {
    painter.fillRect(rect, CaptionFill);
    painter.setFont(CalendarFont(calendar, true));
    painter.setPen(CaptionText);
    // The month name comes from the widget's locale, so a locale change renames the captions at
    // the next paint.
    const QString name = calendar.locale().standaloneMonthName(month);
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("%1 %2").arg(name).arg(year));
  };
}

TitlePainter WeekendTitlePainter(const qv::qt::QVCalendarWidget& calendar) {
  return [&calendar](QPainter& painter, const QRect& rect, int, int, int day) {
    // Qt counts Monday 1 .. Sunday 7.
    const int qtDay = day == 1 ? 7 : day - 1;
    // Example: day 1 (Sunday) maps to 7, day 2 to 1 and day 7 (Saturday) to 6, so qtDay 6 and 7
    // are the weekend.
    const bool weekend = qtDay >= Qt::Saturday;
    painter.fillRect(rect, calendar.color());
    painter.setFont(CalendarFont(calendar, weekend));
    // Weekend titles use the marked days' text colour; the other titles use the widget's titles
    // colour.
    painter.setPen(weekend ? MarkedText : calendar.titlesColor());
    painter.drawText(rect, Qt::AlignCenter,
                     calendar.locale().standaloneDayName(qtDay, QLocale::NarrowFormat));
  };
}

}  // namespace qvdemo

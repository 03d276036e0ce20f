#pragma once
// The demo's examples of custom drawing, used while CustomCellsDraw, CustomCaptionsDraw or
// CustomTitlesDraw is on. Day cells are rounded tiles: selected days in the selection colour,
// marked days on a warm tint with bold numbers, today outlined in the today colour, and the days
// of the neighbouring months with their numbers in the calendar's colours for them. Captions are
// a plain band with the month in bold; weekday titles have the weekend in the marked days' colour.
// Each reads the calendar's colours, font and locale at each paint, so that changes show.

#include <QRect>

#include <functional>

#include "qvcalendar/qt/QVCalendarWidget.h"

class QPainter;

namespace qvdemo {

using CellPainter =
    std::function<void(QPainter&, const QRect&, const qv::qt::QVCalendarWidget::Cell&)>;
using CaptionPainter = std::function<void(QPainter&, const QRect&, int month, int year)>;
// day: 1 = Sunday .. 7 = Saturday.
using TitlePainter = std::function<void(QPainter&, const QRect&, int month, int year, int day)>;

CellPainter RoundedCellPainter(const qv::qt::QVCalendarWidget& calendar);
CaptionPainter BandCaptionPainter(const qv::qt::QVCalendarWidget& calendar);
TitlePainter WeekendTitlePainter(const qv::qt::QVCalendarWidget& calendar);

}  // namespace qvdemo

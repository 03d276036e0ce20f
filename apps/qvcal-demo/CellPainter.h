#pragma once
// The demo's example of custom drawing: day cells as rounded tiles. Selected days are tiles in
// the selection colour, marked days tiles of a warm tint with bold numbers, today is outlined in
// the today colour, and days of the neighbouring months have their numbers in the calendar's
// colours for them.

#include <QRect>

#include <functional>

#include "qt/QVCalendarWidget.h"

class QPainter;

namespace qvdemo {

using CellPainter =
    std::function<void(QPainter&, const QRect&, const qv::qt::QVCalendarWidget::Cell&)>;

// Reads the calendar's colours and font at each paint, so that the inspector's changes show.
CellPainter RoundedCellPainter(const qv::qt::QVCalendarWidget& calendar);

}  // namespace qvdemo

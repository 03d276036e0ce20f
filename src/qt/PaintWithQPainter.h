#pragma once
// An application's own drawing of a part of the calendar, with QPainter.

#include <QPainter>
#include <QRect>

#include <functional>

#include "qvcalendar/host/Canvas.h"
#include "qvcalendar/host/Geometry.h"

namespace qv::qt {

// Hands the painter of the calendar's paint to paint, clipped to rect, with the font and text
// colour the calendar would draw that part in, and gives it back as it was. Nothing happens on a
// canvas that does not paint through Qt.
void PaintWithQPainter(TCanvas* canvas, const TRect& rect,
                       const std::function<void(QPainter&, const QRect&)>& paint);

}  // namespace qv::qt

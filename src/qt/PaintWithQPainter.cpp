/*
 * Lends the painter of a Qt-backed canvas to an application's drawing callback. The painter's
 * state is saved before the callback and restored after it, so the calendar's own painting that
 * follows is unaffected.
 */
#include "qvcalendar/qt/PaintWithQPainter.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>

#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtImageDevice.h"
#include "qvcalendar/qt/QtPaintDevice.h"

namespace qv::qt {
namespace {

QRect ToQRect(const TRect& r) {
  // Widths and heights beyond QWIDGETSIZE_MAX are capped so the conversion to int cannot wrap.
  return QRect(r.Left, r.Top, static_cast<int>(std::min<std::int64_t>(r.Width(), QWIDGETSIZE_MAX)),
               static_cast<int>(std::min<std::int64_t>(r.Height(), QWIDGETSIZE_MAX)));
}

// The Qt device a paint of the calendar draws on, whether on screen or into an image.
QtPaintDevice* QtDeviceOf(TCanvas* canvas) {
  if (!canvas) return nullptr;
  TPaintDevice* device = canvas->Device();
  if (auto* qt = dynamic_cast<QtPaintDevice*>(device)) return qt;
  // An image device paints through the QtPaintDevice it holds.
  if (auto* image = dynamic_cast<QtImageDevice*>(device)) return &image->Device();
  return nullptr;
}

}  // namespace

void PaintWithQPainter(TCanvas* canvas, const TRect& rect,
                       const std::function<void(QPainter&, const QRect&)>& paint) {
  QtPaintDevice* device = QtDeviceOf(canvas);
  if (!device) return;
  QPainter& painter = device->Painter();
  const QRect area = ToQRect(rect);
  painter.save();
  // Intersecting keeps any clip already set, and the area is also cut to the device's bounds.
  painter.setClipRect(area & device->Bounds(), Qt::IntersectClip);
  painter.setFont(ToQFont(canvas->Font()));
  painter.setPen(ToQColorResolved(canvas->Font().Color(), canvas->ColorPlatform()));
  paint(painter, area);
  painter.restore();
}

}  // namespace qv::qt

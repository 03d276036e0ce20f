/*
 * Paints a control's client area into a reusable RGB32 image through a QtPaintDevice wrapped
 * around a QPainter, at a chosen device pixel ratio.
 */
#include "qvcalendar/qt/RenderToImage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "qvcalendar/host/Control.h"
#include "qvcalendar/qt/QtPaintDevice.h"

namespace qv::qt {

void RenderToImage(TCustomControl& control, QImage& image, qreal ratio) {
  control.HandleNeeded();
  // Negative sides count as 0 and fractions round up: a 101-pixel side at ratio 1.5 gives
  // ceil(151.5) = 152 pixels.
  const auto pixels = [ratio](int side) {
    return static_cast<int>(std::ceil(std::max(0, side) * ratio));
  };
  const QSize size(pixels(control.ClientWidth()), pixels(control.ClientHeight()));
  // An image already of this size and format is reused.
  if (image.size() != size || image.format() != QImage::Format_RGB32) {
    image = QImage(size, QImage::Format_RGB32);
  }
  image.setDevicePixelRatio(ratio);
  // A zero-sized client gives a null image, so nothing is painted.
  if (image.isNull()) return;
  // Pixels the control leaves alone are white rather than whatever the memory held.
  image.fill(Qt::white);
  QPainter painter(&image);
  QtPaintDevice device(painter);
  control.PaintTo(device);
}

}  // namespace qv::qt

#include "qvcalendar/qt/RenderToImage.h"

#include <QPainter>

#include <algorithm>

#include "qvcalendar/host/Control.h"
#include "qvcalendar/qt/QtPaintDevice.h"

namespace qv::qt {

void RenderToImage(TCustomControl& control, QImage& image) {
  control.HandleNeeded();
  const QSize size(std::max(0, control.ClientWidth()), std::max(0, control.ClientHeight()));
  if (image.size() != size || image.format() != QImage::Format_RGB32) {
    image = QImage(size, QImage::Format_RGB32);
  }
  if (image.isNull()) return;
  // Pixels the control leaves alone are white rather than whatever the memory held.
  image.fill(Qt::white);
  QPainter painter(&image);
  QtPaintDevice device(painter);
  control.PaintTo(device);
}

}  // namespace qv::qt

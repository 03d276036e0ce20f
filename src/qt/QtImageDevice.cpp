#include "qvcalendar/qt/QtImageDevice.h"

#include <algorithm>
#include <cmath>

namespace qv::qt {
namespace {

// Larger images are not made: no window shows them, and their memory would be gigabytes.
constexpr int MaxSide = 16384;

}  // namespace

QtImageDevice::QtImageDevice(int width, int height, QtTextCache* cache, QImage earlier,
                             Recycle recycle, qreal ratio)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      cache_(cache),
      recycle_(std::move(recycle)) {
  const auto pixels = [ratio](int side) {
    return static_cast<int>(std::min<double>(std::ceil(side * ratio), MaxSide + 1));
  };
  const QSize size(pixels(width_), pixels(height_));
  if (size.width() > 0 && size.height() > 0 && size.width() <= MaxSide &&
      size.height() <= MaxSide) {
    const bool fits = earlier.size() == size && earlier.format() == QImage::Format_RGB32;
    image_ = fits ? std::move(earlier) : QImage(size, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::white);
  }
  painter_ = image_.isNull() ? std::make_unique<QPainter>() : std::make_unique<QPainter>(&image_);
  SetOrigin({0, 0});
}

// The painter moves the drawing by -origin, a whole-pixel move that keeps the direct fills; the
// device's bounds are the image's pixels in drawing coordinates. An empty image gives a device
// with nothing inside its bounds: every primitive is cut away.
void QtImageDevice::SetOrigin(TPoint origin) {
  device_.reset();
  if (painter_->isActive()) {
    painter_->resetTransform();
    painter_->translate(-origin.X, -origin.Y);
  }
  device_ = std::make_unique<QtPaintDevice>(
      *painter_, QRect(origin.X, origin.Y, image_.width(), image_.height()), cache_);
}

QtImageDevice::~QtImageDevice() {
  device_.reset();
  if (painter_->isActive()) painter_->end();
  if (recycle_ && !image_.isNull()) recycle_(std::move(image_));
}

void QtImageDevice::CopyTo(TPaintDevice& target, TPoint at) const {
  auto* device = dynamic_cast<QtPaintDevice*>(&target);
  if (!device || image_.isNull()) return;
  device->DrawImage(image_, at);
}

}  // namespace qv::qt

#pragma once
// An off-screen image on Qt: drawn through a QtPaintDevice, copied onto another Qt device.

#include <QImage>
#include <QPainter>

#include <functional>

#include "qvcalendar/qt/QtPaintDevice.h"

namespace qv::qt {

class QtImageDevice : public TOffscreenDevice {
 public:
  // Hands back the image of a device that is done with it, for the next device to draw on.
  using Recycle = std::function<void(QImage&&)>;

  // Sizes below 0 are taken as 0; a side beyond the largest image Qt makes gives an empty image,
  // which draws and copies nothing. An earlier device's image of the same size and format is
  // drawn on again (after a white fill) instead of a new one. The image has ratio device pixels
  // to one of the host's (its sides rounded up) and is drawn at that resolution.
  QtImageDevice(int width, int height, QtTextCache* cache = nullptr, QImage earlier = {},
                Recycle recycle = {}, qreal ratio = 1);
  ~QtImageDevice() override;

  void FillRect(const TRect& rect, TColor color) override { device_->FillRect(rect, color); }
  void Line(TPoint a, TPoint b, TColor color) override { device_->Line(a, b, color); }
  void Polygon(std::span<const TPoint> points, const TColor* fill,
               const TColor* outline) override {
    device_->Polygon(points, fill, outline);
  }
  void Text(const TRect& rect, std::string_view text, const TFontSpec& font, std::uint32_t format,
            const TColor* background) override {
    device_->Text(rect, text, font, format, background);
  }
  int TextWidth(std::string_view text, const TFontSpec& font) override {
    return device_->TextWidth(text, font);
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Onto a Qt device only: the host's images never meet devices of another platform.
  void CopyTo(TPaintDevice& target, TPoint at) const override;
  void SetOrigin(TPoint origin) override;
  const QImage& Image() const { return image_; }
  QtPaintDevice& Device() { return *device_; }

 private:
  int width_, height_;
  QtTextCache* cache_;
  QImage image_;
  Recycle recycle_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<QtPaintDevice> device_;
};

}  // namespace qv::qt

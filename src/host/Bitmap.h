#pragma once
// An off-screen bitmap with a canvas of its own, for drawing that is composed first and shown in
// one piece.

#include <memory>

#include "qvcalendar/host/Canvas.h"
#include "qvcalendar/host/Platform.h"

namespace qv {

class TBitmap {
 public:
  // The image is the platform's, which also resolves its canvas's system colours.
  TBitmap(Platform& platform, int width, int height)
      : device_(platform.CreateOffscreen(width, height)), canvas_(*device_, &platform) {}
  // On this thread's default platform.
  TBitmap(int width, int height) : TBitmap(DefaultPlatform(), width, height) {}

  int Width() const { return device_->Width(); }
  int Height() const { return device_->Height(); }
  TCanvas& Canvas() { return canvas_; }
  // Copies the whole bitmap onto target with its top-left corner at (x, y).
  void Draw(TCanvas& target, int x, int y) const {
    if (TPaintDevice* device = target.Device()) device_->CopyTo(*device, {x, y});
  }

 private:
  std::unique_ptr<TOffscreenDevice> device_;
  TCanvas canvas_;
};

}  // namespace qv

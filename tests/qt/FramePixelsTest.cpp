// The flat frame and the arrows, pixel for pixel on a QImage.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"
#include "qvcalendar/qt/QtPaintDevice.h"

namespace {

constexpr QRgb White = 0xFFFFFFFF, Shadow = 0xFF808080, Face = 0xFFC0C0C0, Black = 0xFF000000;
constexpr QRgb Paper = 0xFF123456;

class FramePixels : public ::testing::Test {
 protected:
  template <class Draw>
  void Paint(Draw draw) {
    image.fill(Paper);
    QPainter painter(&image);
    qv::qt::QtPaintDevice device(painter);
    qv::TCanvas canvas(device);
    draw(canvas);
  }
  QRgb At(int x, int y) const { return image.pixel(x, y); }

  qv::sim::SimPlatform sim{qv::EncodeDate(2026, 3, 10)};
  qv::PlatformScope scope{sim};
  QImage image{20, 20, QImage::Format_RGB32};
};

TEST_F(FramePixels, FlatFrameIsLightTopLeftAndShadowBottomRight) {
  Paint([](qv::TCanvas& c) { qv::TQVCalendar::DrawFlatFrame(c, qv::Rect(2, 3, 12, 8)); });
  for (int x = 2; x <= 11; ++x) EXPECT_EQ(At(x, 3), White) << x;
  for (int y = 3; y <= 6; ++y) EXPECT_EQ(At(2, y), White) << y;
  for (int x = 2; x <= 10; ++x) EXPECT_EQ(At(x, 7), Shadow) << x;
  for (int y = 4; y <= 7; ++y) EXPECT_EQ(At(11, y), Shadow) << y;
  for (int x = 3; x <= 10; ++x) {
    for (int y = 4; y <= 6; ++y) EXPECT_EQ(At(x, y), Face) << x << "," << y;
  }
  EXPECT_EQ(At(12, 5), Paper);
  EXPECT_EQ(At(5, 8), Paper);
}

TEST_F(FramePixels, ArrowsAreMirroredTriangles) {
  Paint([](qv::TCanvas& c) {
    qv::TQVCalendar::DrawLeftArrow(c, qv::Rect(2, 2, 12, 12), qv::clBtnText);
  });
  // Tip, the two far corners and the middle of the base.
  EXPECT_EQ(At(4, 7), Black);
  EXPECT_EQ(At(8, 3), Black);
  EXPECT_EQ(At(8, 11), Black);
  EXPECT_EQ(At(7, 7), Black);
  EXPECT_EQ(At(3, 7), Paper);
  EXPECT_EQ(At(9, 7), Paper);
  QImage left = image;

  // The next-month box of a 132-pixel control, (118, 2, 128, 12), moved 110 pixels left.
  Paint([](qv::TCanvas& c) {
    qv::TQVCalendar::DrawRightArrow(c, qv::Rect(8, 2, 18, 12), qv::clBtnText);
  });
  // The right arrow of the box 8..18 is the left arrow of 2..12 mirrored about x = 10.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const int mirrored = 20 - x;
      if (mirrored < 0 || mirrored >= 20) continue;
      EXPECT_EQ(image.pixel(mirrored, y) == Black, left.pixel(x, y) == Black) << x << "," << y;
    }
  }
}

}  // namespace

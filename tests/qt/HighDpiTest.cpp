// Pictures at a device pixel ratio above 1: primitives on whole device pixels in proportion, the
// layout of the ratio-1 picture, and text rasterised at the device's resolution.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <ostream>

#include "PixelBlocks.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"
#include "qvcalendar/qt/QtPaintDevice.h"
#include "qvcalendar/qt/RenderToImage.h"

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr qv::TColor Ink = 0x00336699;
constexpr QRgb InkRgb = 0xFF996633;

int Px(int v, qreal ratio) { return static_cast<int>(std::lround(v * ratio)); }

// Every pixel of image inside r has colour c, and no pixel of the rest of the rows and columns
// around it has.
::testing::AssertionResult ExactlyCovers(const QImage& image, const QRect& r, QRgb c) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) == c) != r.contains(x, y)) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is wrong for "
                                             << r.x() << "," << r.y() << " " << r.width() << "x"
                                             << r.height();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct PrimitiveCase {
  qreal ratio;
  QImage::Format format;  // RGB32 takes the direct path, RGB888 the painter's
  friend void PrintTo(const PrimitiveCase& c, std::ostream* os) {
    *os << c.ratio << (c.format == QImage::Format_RGB32 ? " direct" : " painter");
  }
};

class RatioPrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {
 protected:
  template <class F>
  QImage Drawn(F draw) const {
    QImage image(40, 40, GetParam().format);
    image.setDevicePixelRatio(GetParam().ratio);
    image.fill(White);
    {
      QPainter painter(&image);
      qv::qt::QtPaintDevice device(painter);
      EXPECT_EQ(device.Ratio(), GetParam().ratio);
      draw(device);
    }
    return image.convertToFormat(QImage::Format_RGB32);
  }
  qreal R() const { return GetParam().ratio; }
  int LineWidth() const { return std::max(1, static_cast<int>(std::lround(R()))); }
};

TEST_P(RatioPrimitiveTest, ARectangleCoversItsCornersInDevicePixels) {
  const QImage image = Drawn([](qv::qt::QtPaintDevice& d) { d.FillRect({3, 5, 9, 8}, Ink); });
  EXPECT_TRUE(ExactlyCovers(image, QRect(QPoint(Px(3, R()), Px(5, R())),
                                         QPoint(Px(9, R()) - 1, Px(8, R()) - 1)),
                            InkRgb));
}

TEST_P(RatioPrimitiveTest, ALineIsTheRoundedRatioThickAndLeavesOutItsEndPoint) {
  const QImage across = Drawn([](qv::qt::QtPaintDevice& d) { d.Line({3, 7}, {11, 7}, Ink); });
  EXPECT_TRUE(ExactlyCovers(
      across, QRect(Px(3, R()), Px(7, R()), Px(11, R()) - Px(3, R()), LineWidth()), InkRgb));
  const QImage down = Drawn([](qv::qt::QtPaintDevice& d) { d.Line({5, 12}, {5, 2}, Ink); });
  EXPECT_TRUE(ExactlyCovers(
      down, QRect(Px(5, R()), Px(2, R()) + 1, LineWidth(), Px(12, R()) - Px(2, R())), InkRgb));
}

TEST_P(RatioPrimitiveTest, ADiagonalIsTheLineWidthThickAcrossItsSteps) {
  const QImage image = Drawn([](qv::qt::QtPaintDevice& d) { d.Line({2, 2}, {12, 12}, Ink); });
  for (int x = Px(2, R()); x < Px(12, R()); ++x) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) inked += image.pixel(x, y) == InkRgb;
    EXPECT_EQ(inked, LineWidth()) << "column " << x;
  }
}

const PrimitiveCase PrimitiveCases[] = {
    {1, QImage::Format_RGB32},    {1.25, QImage::Format_RGB32}, {1.5, QImage::Format_RGB32},
    {2, QImage::Format_RGB32},    {3, QImage::Format_RGB32},    {1.5, QImage::Format_RGB888},
    {2, QImage::Format_RGB888},   {3, QImage::Format_RGB888},
};

INSTANTIATE_TEST_SUITE_P(Ratios, RatioPrimitiveTest, ::testing::ValuesIn(PrimitiveCases));

// A calendar with a selection, a mark, week numbers and neighbouring days, at a ratio.
QImage Calendar(qreal ratio) {
  qv::sim::SimPlatform platform(qv::EncodeDate(2026, 3, 10));
  qv::PlatformScope scope(platform);
  qv::TQVCalendar calendar;
  calendar.SetYear(2026);
  calendar.SetMonth(3);
  calendar.SetMonthsInWidth(2);
  calendar.SetShowWeekNumbers(true);
  calendar.SetShowNextMonth(true);
  calendar.SelectDates(qv::EncodeDate(2026, 3, 16), qv::EncodeDate(2026, 3, 18));
  QImage image;
  qv::qt::RenderToImage(calendar, image, ratio);
  return image;
}

class RatioLayoutTest : public ::testing::TestWithParam<qreal> {};

// Wherever the ratio-1 picture is one colour two pixels around, away from every edge and glyph,
// the picture at the ratio has that colour at the same logical place.
TEST_P(RatioLayoutTest, KeepsTheLayoutOfTheRatio1Picture) {
  const qreal ratio = GetParam();
  const QImage one = Calendar(1), scaled = Calendar(ratio);
  ASSERT_EQ(scaled.size(), QSize(static_cast<int>(std::ceil(one.width() * ratio)),
                                 static_cast<int>(std::ceil(one.height() * ratio))));
  EXPECT_EQ(scaled.devicePixelRatio(), ratio);
  int checked = 0, wrong = 0;
  for (int y = 2; y + 2 < one.height(); ++y) {
    for (int x = 2; x + 2 < one.width(); ++x) {
      const QRgb c = one.pixel(x, y);
      bool uniform = true;
      for (int dy = -2; dy <= 2 && uniform; ++dy) {
        for (int dx = -2; dx <= 2 && uniform; ++dx) uniform = one.pixel(x + dx, y + dy) == c;
      }
      if (!uniform) continue;
      ++checked;
      const int sx = static_cast<int>((x + 0.5) * ratio), sy = static_cast<int>((y + 0.5) * ratio);
      if (scaled.pixel(sx, sy) != c) {
        ADD_FAILURE() << "(" << x << ", " << y << ") differs";
        if (++wrong == 5) return;
      }
    }
  }
  EXPECT_GT(checked, one.width() * one.height() / 3);
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioLayoutTest, ::testing::Values(1.25, 1.5, 2, 3));

TEST(RatioText, IsRasterisedAtTheDeviceResolutionNotDoubled) {
  const QImage one = Calendar(1), two = Calendar(2);
  const QImage doubled = one.scaled(one.size() * 2);
  EXPECT_EQ(qvtest::MixedBlocks(doubled, doubled.rect()), 0);
  // Many more than the few at the edges of lines: every glyph's outline.
  EXPECT_GT(qvtest::MixedBlocks(two, two.rect()), 1000);
}

}  // namespace

// Whether day numbers fit the default cells: "28" in the text rectangle of a 16 x 16 cell, which
// is 12 x 12 pixels (2 pixels off every side), centred both ways as the day numbers are drawn.
// It fits when its glyphs stay off the rectangle's outermost rows and columns, so that no digit
// is cut and neighbouring numbers never touch.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>

#include "qvcalendar/host/Font.h"
#include "qvcalendar/qt/QtPaintDevice.h"

namespace {

constexpr int TextLeft = 12, TextTop = 12, TextSize = 12;  // the text rectangle of cell (10, 10)

struct Fit {
  int width = 0;                                                         // advance of the text
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;  // ink, inclusive

  // Nothing cut: the ink stays within the rectangle.
  bool Uncut() const {
    return left >= TextLeft && right <= TextLeft + TextSize - 1 && top >= TextTop &&
           bottom <= TextTop + TextSize - 1;
  }
  bool Fits() const {
    return width <= TextSize && left > TextLeft && right < TextLeft + TextSize - 1 &&
           top > TextTop && bottom < TextTop + TextSize - 1;
  }
  std::string Describe() const {
    std::ostringstream out;
    out << "advance " << width << ", ink x " << left << ".." << right << " y " << top << ".."
        << bottom << " in the rectangle " << TextLeft << ".." << TextLeft + TextSize - 1
        << " both ways";
    return out.str();
  }
};

// Where the glyphs of text land when centred in the text rectangle; measured in a roomy
// rectangle so that nothing is clipped.
Fit Measure(const qv::TFontSpec& font, const char* text) {
  QImage image(64, 48, QImage::Format_RGB32);
  image.fill(Qt::white);
  Fit fit;
  {
    QPainter painter(&image);
    qv::qt::QtPaintDevice device(painter);
    fit.width = device.TextWidth(text, font);
    const int height = QFontMetrics(qv::qt::MakeQFont(font)).height();
    const int x = TextLeft + (TextSize - fit.width) / 2;
    const int y = TextTop + (TextSize - height) / 2;
    device.Text({x, y, 64, 48}, text, font, qv::DT_SINGLELINE, nullptr);
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      fit.left = std::min(fit.left, x);
      fit.right = std::max(fit.right, x);
      fit.top = std::min(fit.top, y);
      fit.bottom = std::max(fit.bottom, y);
    }
  }
  return fit;
}

// DejaVu Sans at 9 pixels: "28" is 12 pixels wide with a blank column on either side.
TEST(FontFit, DefaultFontFitsTheDefaultCell) {
  const Fit fit = Measure({qv::TFont::DefaultName, qv::TFont::DefaultHeight, 0, 0}, "28");
  EXPECT_TRUE(fit.Fits()) << fit.Describe();
}

// Marked days are bold: wider, but still not cut.
TEST(FontFit, DefaultFontInBoldIsNotCut) {
  const Fit fit = Measure({qv::TFont::DefaultName, qv::TFont::DefaultHeight, 0, qv::fsBold}, "28");
  EXPECT_TRUE(fit.Uncut()) << fit.Describe();
}

// The face at 11 pixels, a common size, would not do.

TEST(FontFit, DejaVuSansAtElevenPixelsIsTooWide) {
  const Fit fit = Measure({"DejaVu Sans", -11, 0, 0}, "28");
  EXPECT_FALSE(fit.Fits()) << fit.Describe();
  EXPECT_GT(fit.width, TextSize);
}

}  // namespace

// Pixels of the QPainter device: what each primitive covers, to the pixel, on a QImage.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"
#include "qvcalendar/qt/QtPaintDevice.h"
#include "qvcalendar/qt/RenderToImage.h"

namespace {

using qv::TColor;
using qv::TPoint;
using qv::TRect;
using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

constexpr QRgb White = 0xFFFFFF;
constexpr TColor Black = 0x000000;
// 0x00BBGGRR values whose bytes differ, so that a swapped red and blue shows.
constexpr TColor Ink = 0x00336699;  // #996633
constexpr QRgb InkRgb = 0x996633;
constexpr TColor Paper = 0x00EECCAA;  // #AACCEE
constexpr QRgb PaperRgb = 0xAACCEE;

const qv::TFontSpec TestFont{"DejaVu Sans", -11, Black, 0};

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
  bool Empty() const { return right < left; }
  int Width() const { return right - left + 1; }
};

PixelSet RectPixels(int left, int top, int right, int bottom) {
  PixelSet out;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) out.insert({x, y});
  }
  return out;
}

// (0, 0), (1, 1) ... (n - 1, n - 1).
PixelSet Diagonal(int n) {
  PixelSet out;
  for (int i = 0; i < n; ++i) out.insert({i, i});
  return out;
}

class DeviceTest : public ::testing::Test {
 protected:
  explicit DeviceTest(int width = 64, int height = 48)
      : image(width, height, QImage::Format_RGB32) {
    image.fill(White);
  }

  // Runs draw on a device over a fresh painter, so that the image is complete afterwards.
  template <class F>
  void Draw(F draw) {
    QPainter painter(&image);
    qv::qt::QtPaintDevice device(painter);
    draw(device);
  }

  QRgb At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

  PixelSet Covered(QRgb background = White) const {
    PixelSet out;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (At(x, y) != background) out.insert({x, y});
      }
    }
    return out;
  }

  Box InkBox(QRgb background = White) const {
    Box box;
    for (const auto& [x, y] : Covered(background)) {
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
    return box;
  }

  QImage image;
};

TEST(QtColor, ReadsRedFromTheLowByte) {
  const QColor c = qv::qt::ToQColor(0x00332211);
  EXPECT_EQ(c.red(), 0x11);
  EXPECT_EQ(c.green(), 0x22);
  EXPECT_EQ(c.blue(), 0x33);
  EXPECT_EQ(c.alpha(), 255);
}

TEST(QtFont, TakesFaceSizeAndStyleFromTheSpec) {
  const QFont plain = qv::qt::MakeQFont({"DejaVu Sans", -11, 0, 0});
  EXPECT_EQ(plain.family(), "DejaVu Sans");
  EXPECT_EQ(plain.pixelSize(), 11);
  EXPECT_FALSE(plain.bold());
  EXPECT_TRUE(plain.styleStrategy() & QFont::NoAntialias);

  const QFont styled = qv::qt::MakeQFont(
      {"DejaVu Sans", 14, 0, qv::fsBold | qv::fsItalic | qv::fsUnderline | qv::fsStrikeOut});
  EXPECT_EQ(styled.pixelSize(), 14);  // a positive height counts as well
  EXPECT_TRUE(styled.bold());
  EXPECT_TRUE(styled.italic());
  EXPECT_TRUE(styled.underline());
  EXPECT_TRUE(styled.strikeOut());

  EXPECT_EQ(qv::qt::MakeQFont({"DejaVu Sans", 0, 0, 0}).pixelSize(), -qv::TFont::DefaultHeight);
  EXPECT_GT(qv::qt::MakeQFont({"DejaVu Sans", INT_MIN, 0, 0}).pixelSize(), 0);
}

// ---- Rectangles ----

struct FillCase {
  TRect rect;
  PixelSet expected;
  friend void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "(" << c.rect.Left << ", " << c.rect.Top << ", " << c.rect.Right << ", " << c.rect.Bottom
        << ")";
  }
};

class FillRectTest : public DeviceTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillRectTest, CoversLeftToRightMinusOneAndTopToBottomMinusOne) {
  Draw([](qv::TPaintDevice& d) { d.FillRect(GetParam().rect, Ink); });
  EXPECT_EQ(Covered(), GetParam().expected);
  for (const auto& [x, y] : GetParam().expected) EXPECT_EQ(At(x, y), InkRgb);
}

INSTANTIATE_TEST_SUITE_P(
    Extents, FillRectTest,
    ::testing::Values(FillCase{{3, 4, 10, 8}, RectPixels(3, 4, 10, 8)},
                      FillCase{{5, 5, 6, 6}, {{5, 5}}}, FillCase{{5, 5, 5, 9}, {}},  // no width
                      FillCase{{9, 9, 4, 4}, {}},                                    // inverted
                      FillCase{{-5, -5, 2, 3}, RectPixels(0, 0, 2, 3)},
                      FillCase{{60, 40, 70, 50}, RectPixels(60, 40, 64, 48)},
                      FillCase{{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, RectPixels(0, 0, 64, 48)}));

// ---- Lines ----

struct LineCase {
  TPoint a, b;
  PixelSet expected;
  friend void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "(" << c.a.X << ", " << c.a.Y << ") to (" << c.b.X << ", " << c.b.Y << ")";
  }
};

class LineTest : public DeviceTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, IsOnePixelWideAndLeavesOutItsEndPoint) {
  Draw([](qv::TPaintDevice& d) { d.Line(GetParam().a, GetParam().b, Ink); });
  EXPECT_EQ(Covered(), GetParam().expected);
  const TPoint end = GetParam().b;
  EXPECT_EQ(GetParam().expected.count({end.X, end.Y}), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, LineTest,
    ::testing::Values(LineCase{{2, 5}, {10, 5}, RectPixels(2, 5, 10, 6)},  // right
                      LineCase{{10, 5}, {2, 5}, RectPixels(3, 5, 11, 6)},  // left
                      LineCase{{7, 1}, {7, 9}, RectPixels(7, 1, 8, 9)},    // down
                      LineCase{{7, 9}, {7, 1}, RectPixels(7, 2, 8, 10)},   // up
                      LineCase{{4, 4}, {4, 4}, {}},                        // a point: nothing
                      LineCase{{0, 0}, {4, 4}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},  // 45 degrees
                      LineCase{{4, 7}, {8, 3}, {{4, 7}, {5, 6}, {6, 5}, {7, 4}}},
                      LineCase{{0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
                      LineCase{{0, 0}, {2, 6}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}}},
                      // Ends far outside: only the pixels inside are drawn.
                      LineCase{{-1000000, 20}, {1000000, 20}, RectPixels(0, 20, 64, 21)},
                      LineCase{{-1000000000, -1000000000}, {1000000000, 1000000000}, Diagonal(48)},
                      LineCase{{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, Diagonal(48)},
                      LineCase{{INT_MAX, 30}, {INT_MIN, 30}, RectPixels(0, 30, 64, 31)},
                      LineCase{{9, INT_MAX}, {9, INT_MIN}, RectPixels(9, 0, 10, 48)}));

// ---- Polygons ----

class PolygonTest : public DeviceTest {
 protected:
  PolygonTest() : DeviceTest(132, 16) {}
};

// The flat previous-month arrow of the default sizes: (4, 7), (8, 3), (8, 11).
const TPoint LeftArrow[] = {{4, 7}, {8, 3}, {8, 11}};
const TPoint RightArrow[] = {{126, 7}, {122, 3}, {122, 11}};

TEST_F(PolygonTest, ArrowIsFilledUpToAndIncludingItsOutline) {
  Draw([](qv::TPaintDevice& d) { d.Polygon(LeftArrow, &Ink, &Ink); });
  // Every pixel of the three edges.
  const PixelSet outline = {{4, 7}, {5, 6},  {6, 5},  {7, 4},                    // (4,7)-(8,3)
                            {8, 3}, {8, 4},  {8, 5},  {8, 6},  {8, 7}, {8, 8},   // (8,3)-(8,11)
                            {8, 9}, {8, 10}, {8, 11}, {7, 10}, {6, 9}, {5, 8}};  // (8,11)-(4,7)
  const PixelSet covered = Covered();
  for (const Pixel& p : outline) EXPECT_EQ(covered.count(p), 1u) << p.first << "," << p.second;
  // Inside the outline every pixel is filled; outside it nothing is.
  PixelSet expected;
  for (int y = 3; y <= 11; ++y) {
    for (int x = 4 + std::abs(y - 7); x <= 8; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(covered, expected);
}

TEST_F(PolygonTest, PreviousAndNextArrowsAreMirrorImages) {
  Draw([](qv::TPaintDevice& d) {
    d.Polygon(LeftArrow, &Ink, &Ink);
    d.Polygon(RightArrow, &Ink, &Ink);
  });
  PixelSet left, rightMirrored;
  for (const auto& [x, y] : Covered())
    (x < 66 ? left : rightMirrored).insert({x < 66 ? x : 130 - x, y});
  EXPECT_FALSE(left.empty());
  EXPECT_EQ(left, rightMirrored);
}

TEST_F(PolygonTest, FillAloneLeavesOutTheRightAndBottomEdges) {
  const TPoint square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
  Draw([&](qv::TPaintDevice& d) { d.Polygon(square, &Ink, nullptr); });
  EXPECT_EQ(Covered(), RectPixels(2, 2, 6, 6));
}

TEST_F(PolygonTest, OutlineAloneLeavesTheInsideAlone) {
  Draw([](qv::TPaintDevice& d) { d.Polygon(LeftArrow, nullptr, &Ink); });
  const PixelSet covered = Covered();
  EXPECT_EQ(covered.size(), 16u);
  EXPECT_EQ(covered.count({6, 7}), 0u);
  EXPECT_EQ(covered.count({8, 11}), 1u);
}

TEST_F(PolygonTest, FillAndOutlineTakeTheirOwnColours) {
  const TColor red = 0x0000FF;
  Draw([&](qv::TPaintDevice& d) { d.Polygon(LeftArrow, &Ink, &red); });
  EXPECT_EQ(At(6, 7), InkRgb);
  EXPECT_EQ(At(8, 7), 0xFF0000u);
  EXPECT_EQ(At(4, 7), 0xFF0000u);
}

// ---- Text ----

class TextTest : public DeviceTest {
 protected:
  TextTest() : DeviceTest(120, 40) {}

  static qv::TFontSpec Font(TColor color = Black, qv::TFontStyles style = 0) {
    qv::TFontSpec font = TestFont;
    font.Color = color;
    font.Style = style;
    return font;
  }
  static int FontHeight() { return QFontMetrics(qv::qt::MakeQFont(TestFont)).height(); }

  // Ink box of text drawn left-aligned at the top of a roomy rectangle at (x, y): where the glyphs
  // sit relative to the text's origin.
  Box Measure(const char* text, int x, int y) {
    image.fill(White);
    Draw([&](qv::TPaintDevice& d) {
      d.Text({x, y, 120, 40}, text, Font(), qv::DT_SINGLELINE, nullptr);
    });
    Box box = InkBox();
    image.fill(White);
    box.left -= x;
    box.right -= x;
    box.top -= y;
    box.bottom -= y;
    return box;
  }
};

TEST_F(TextTest, IsDrawnInTheFontColourOnATransparentBackground) {
  image.fill(PaperRgb);
  Draw([](qv::TPaintDevice& d) {
    d.Text({0, 0, 120, 40}, "8", Font(Ink), qv::DT_SINGLELINE, nullptr);
  });
  const PixelSet ink = Covered(PaperRgb);
  ASSERT_FALSE(ink.empty());
  for (const auto& [x, y] : ink) EXPECT_EQ(At(x, y), InkRgb);
}

TEST_F(TextTest, BackgroundFillsTheTextBoxOnly) {
  int width = 0;
  Draw([&](qv::TPaintDevice& d) {
    width = d.TextWidth("88", Font());
    d.Text({10, 5, 110, 35}, "88", Font(), qv::DT_SINGLELINE, &Paper);
  });
  ASSERT_GT(width, 0);
  // The box is the text's advance by the font's height, from the text's origin.
  const PixelSet box = RectPixels(10, 5, 10 + width, 5 + FontHeight());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (box.count({x, y})) {
        EXPECT_NE(At(x, y), White) << x << "," << y;
      } else {
        EXPECT_EQ(At(x, y), White) << x << "," << y;
      }
    }
  }
}

TEST_F(TextTest, IsClippedToItsRectangle) {
  // The text box is wider and taller than the rectangle on every side.
  const TRect rect{20, 10, 30, 18};
  const std::uint32_t format = qv::DT_SINGLELINE | qv::DT_VCENTER | qv::DT_CENTER;
  Draw([&](qv::TPaintDevice& d) { d.Text(rect, "WWWWWWWW", Font(), format, nullptr); });
  const PixelSet ink = Covered();
  ASSERT_FALSE(ink.empty());
  const PixelSet inside = RectPixels(rect.Left, rect.Top, rect.Right, rect.Bottom);
  EXPECT_TRUE(std::includes(inside.begin(), inside.end(), ink.begin(), ink.end()));

  // So is its background.
  image.fill(White);
  Draw([&](qv::TPaintDevice& d) { d.Text(rect, "WWWWWWWW", Font(), format, &Paper); });
  EXPECT_EQ(Covered(), inside);
}

// How a cut reaches the text: its own rectangle (right and bottom, the text anchored at the
// rectangle's top-left) or the device's bounds (every side).
struct EdgeCase {
  const char* name;
  // From the ink box g of the whole text: the text's rectangle's right and bottom, and the
  // bounds' left and top, each an inclusive edge of g moved by the case's offset.
  int right, bottom, boundsLeft, boundsTop;
  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class TextEdgeTest : public TextTest, public ::testing::WithParamInterface<EdgeCase> {};

// A cut keeps every glyph pixel inside it and nothing outside, to the pixel: an edge on the last
// row (or column) of the glyphs keeps that row, one a pixel further in loses exactly it. Both
// ways of drawing a text must agree: straight into the image, and through QPainter (which a
// clipped painter forces).
TEST_P(TextEdgeTest, KeepsExactlyTheGlyphPixelsInsideTheCut) {
  const EdgeCase& c = GetParam();
  constexpr int X = 20, Y = 8;
  struct Sample {
    const char* text;
    qv::TFontStyles style;
  };
  for (const Sample& sample : {Sample{"Jg8", 0}, Sample{"Mon", qv::fsUnderline}}) {
    for (const bool throughPainter : {false, true}) {
      SCOPED_TRACE(std::string(sample.text) + (throughPainter ? " through QPainter" : " direct"));
      const auto draw = [&](const TRect& rect, const QRect& bounds) {
        image.fill(White);
        QPainter painter(&image);
        if (throughPainter) painter.setClipRect(image.rect());
        qv::qt::QtPaintDevice device(painter, bounds);
        device.Text(rect, sample.text, Font(Black, sample.style), qv::DT_SINGLELINE, nullptr);
      };
      draw({X, Y, 120, 40}, image.rect());
      const PixelSet whole = Covered();
      const Box g = InkBox();
      ASSERT_FALSE(g.Empty());
      ASSERT_GT(g.left, X - 3);  // the bounds' cases need room on the left and above
      ASSERT_GT(g.top, 2);
      const int right = g.right + 1 + c.right, bottom = g.bottom + 1 + c.bottom;
      const QRect bounds(QPoint(g.left + c.boundsLeft, g.top + c.boundsTop),
                         QPoint(image.width() - 1, image.height() - 1));
      draw({X, Y, right, bottom}, bounds);
      PixelSet expected;
      for (const auto& [x, y] : whole) {
        if (x < right && y < bottom && bounds.contains(x, y)) expected.insert({x, y});
      }
      ASSERT_FALSE(expected.empty());
      EXPECT_EQ(Covered(), expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, TextEdgeTest,
    ::testing::Values(EdgeCase{"Uncut", 0, 0, 0, 0},
                      EdgeCase{"BottomOneRowIn", 0, -1, 0, 0},
                      EdgeCase{"BottomHalfway", 0, -5, 0, 0},
                      EdgeCase{"RightOneColumnIn", -1, 0, 0, 0},
                      EdgeCase{"TopOneRowIn", 0, 0, 0, 1},
                      EdgeCase{"LeftOneColumnIn", 0, 0, 1, 0},
                      EdgeCase{"AllSidesOneIn", -1, -1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, EmptyOrFarAwayRectanglesDrawNothing) {
  Draw([&](qv::TPaintDevice& d) {
    d.Text({30, 10, 30, 30}, "8", Font(), qv::DT_SINGLELINE, &Paper);
    d.Text({INT_MAX - 10, 0, INT_MAX, 40}, "8", Font(), qv::DT_SINGLELINE, &Paper);
    d.Text({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, "8", Font(), qv::DT_SINGLELINE | qv::DT_RIGHT,
           &Paper);
    d.Text({0, 0, 120, 40}, "", Font(), qv::DT_SINGLELINE, nullptr);
  });
  EXPECT_TRUE(Covered().empty());
}

struct AlignCase {
  const char* name;
  std::uint32_t format;
  friend void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }
};

class TextAlignTest : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

// The glyphs of "28" land where the format puts a text box of TextWidth by the font's height.
TEST_P(TextAlignTest, PlacesTheTextBoxByTheFormat) {
  const Box glyph = Measure("28", 0, 0);
  ASSERT_FALSE(glyph.Empty());
  int width = 0;
  const TRect rect{30, 4, 90, 36};
  const std::uint32_t format = GetParam().format | qv::DT_SINGLELINE;
  Draw([&](qv::TPaintDevice& d) {
    width = d.TextWidth("28", Font());
    d.Text(rect, "28", Font(), format, nullptr);
  });
  int x = rect.Left;
  if (format & qv::DT_CENTER) x = rect.Left + (rect.Width() - width) / 2;
  if (format & qv::DT_RIGHT) x = rect.Right - width;
  const int y =
      (format & qv::DT_VCENTER) ? rect.Top + (rect.Height() - FontHeight()) / 2 : rect.Top;
  const Box box = InkBox();
  EXPECT_EQ(box.left, x + glyph.left);
  EXPECT_EQ(box.right, x + glyph.right);
  EXPECT_EQ(box.top, y + glyph.top);
  EXPECT_EQ(box.bottom, y + glyph.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TextAlignTest,
    ::testing::Values(AlignCase{"Left", qv::DT_LEFT}, AlignCase{"Center", qv::DT_CENTER},
                      AlignCase{"Right", qv::DT_RIGHT},
                      AlignCase{"LeftMiddle", qv::DT_LEFT | qv::DT_VCENTER},
                      AlignCase{"CenterMiddle", qv::DT_CENTER | qv::DT_VCENTER},
                      AlignCase{"RightMiddle", qv::DT_RIGHT | qv::DT_VCENTER}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextTest, EllipsisReplacesTheEndOfATooLongText) {
  const TRect rect{4, 4, 60, 30};
  const std::uint32_t format = qv::DT_SINGLELINE | qv::DT_VCENTER | qv::DT_LEFT;
  const std::string text(12, 'M');
  Draw([&](qv::TPaintDevice& d) {
    d.Text(rect, text, Font(), format | qv::DT_END_ELLIPSIS, nullptr);
  });
  const QImage elided = image.copy();

  // As many whole letters as fit together with the ellipsis.
  std::string expected;
  Draw([&](qv::TPaintDevice& d) {
    const std::string ellipsis = "\u2026";
    std::size_t keep = 0;
    while (keep < text.size() &&
           d.TextWidth(text.substr(0, keep + 1) + ellipsis, Font()) <= rect.Width()) {
      ++keep;
    }
    expected = text.substr(0, keep) + ellipsis;
  });
  ASSERT_LT(expected.size(), text.size());
  ASSERT_GT(expected.size(), std::string("\u2026").size());
  image.fill(White);
  Draw([&](qv::TPaintDevice& d) { d.Text(rect, expected, Font(), format, nullptr); });
  EXPECT_EQ(elided, image);
  EXPECT_LT(InkBox().right, rect.Right - 1);  // nothing is cut at the edge

  // Without the flag the text is cut at the edge instead.
  image.fill(White);
  Draw([&](qv::TPaintDevice& d) { d.Text(rect, text, Font(), format, nullptr); });
  EXPECT_NE(elided, image);
  EXPECT_EQ(InkBox().right, rect.Right - 1);

  // A text that fits is left whole.
  image.fill(White);
  Draw([&](qv::TPaintDevice& d) {
    d.Text(rect, "MM", Font(), format | qv::DT_END_ELLIPSIS, nullptr);
  });
  const QImage withFlag = image.copy();
  image.fill(White);
  Draw([&](qv::TPaintDevice& d) { d.Text(rect, "MM", Font(), format, nullptr); });
  EXPECT_EQ(image, withFlag);
}

TEST_F(TextTest, SameTextTwiceLooksTheSameAndTakesTheNewColour) {
  Draw([&](qv::TPaintDevice& d) {
    d.Text({0, 0, 60, 40}, "17", Font(Black), qv::DT_SINGLELINE, nullptr);
    d.Text({60, 0, 120, 40}, "17", Font(Ink), qv::DT_SINGLELINE, nullptr);
  });
  PixelSet first, second;
  for (const auto& [x, y] : Covered()) {
    if (x < 60) {
      EXPECT_EQ(At(x, y), 0u);
      first.insert({x, y});
    } else {
      EXPECT_EQ(At(x, y), InkRgb);
      second.insert({x - 60, y});
    }
  }
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

TEST_F(TextTest, StylesChangeTheGlyphs) {
  const auto inkOf = [&](qv::TFontStyles style) {
    image.fill(White);
    Draw([&](qv::TPaintDevice& d) {
      d.Text({2, 2, 118, 38}, "Mon", Font(Black, style), qv::DT_SINGLELINE, nullptr);
    });
    return std::pair{Covered(), InkBox()};
  };
  const auto [plain, plainBox] = inkOf(0);
  const auto [bold, boldBox] = inkOf(qv::fsBold);
  const auto [underlined, underlinedBox] = inkOf(qv::fsUnderline);
  EXPECT_GT(bold.size(), plain.size());
  // The underline adds a row of ink below the glyphs.
  EXPECT_GT(underlinedBox.bottom, plainBox.bottom);
  EXPECT_TRUE(std::includes(underlined.begin(), underlined.end(), plain.begin(), plain.end()));
}

TEST_F(TextTest, TextWidthGrowsWithTheText) {
  Draw([&](qv::TPaintDevice& d) {
    EXPECT_EQ(d.TextWidth("", Font()), 0);
    const int one = d.TextWidth("8", Font());
    EXPECT_GT(one, 0);
    EXPECT_EQ(d.TextWidth("88", Font()), 2 * one);  // digits have one advance
  });
}

// ---- A whole control ----

TEST(RenderToImage, PaintsTheClientAreaOfTheControl) {
  qv::sim::SimPlatform platform(qv::EncodeDate(2026, 3, 10));
  qv::PlatformScope scope(platform);
  qv::TQVCalendar calendar;
  calendar.SetColor(0x00112233);
  QImage image;
  qv::qt::RenderToImage(calendar, image);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), calendar.ClientWidth());
  EXPECT_EQ(image.height(), calendar.ClientHeight());
  // The bottom margin of the panel holds only the background.
  EXPECT_EQ(image.pixel(image.width() / 2, image.height() - 1) & 0xFFFFFF, 0x332211u);
}

}  // namespace

namespace {

// On a plain image the device sets fills and the glyphs of two-level fonts itself; under a clip
// (as on a widget) everything goes through QPainter. Both give the same picture, whatever the
// texts: bold, underlined, neighbouring days, narrowed week numbers, cut at their boxes; and at
// any device pixel ratio.
class DirectPixels : public ::testing::TestWithParam<qreal> {};

TEST_P(DirectPixels, ThePicturesOfTheImageAndThePainterPathsAreTheSame) {
  qv::sim::SimPlatform sim(qv::EncodeDate(2026, 12, 12));
  qv::PlatformScope scope(sim);
  qv::TQVCalendar cal;
  cal.SetMonthsInWidth(3);
  cal.SetMonthsInHeight(2);
  cal.SetShowPrevMonth(true);
  cal.SetShowNextMonth(true);
  cal.SetShowWeekNumbers(true);
  cal.SetBorderWidth(10);
  cal.SetDayWidth(14);  // two digits reach past their boxes
  cal.Font().SetStyle(qv::fsUnderline);
  cal.SelectDates(qv::EncodeDate(2026, 12, 7), qv::EncodeDate(2026, 12, 13));
  cal.SetOnMark([](qv::TObject*, qv::TDate day, bool& mark) { mark = qv::DayOfWeek(day) == 1; });
  cal.HandleNeeded();
  const QSize logical(cal.ClientWidth(), cal.ClientHeight());
  const QSize size = logical * GetParam();
  qv::qt::QtTextCache texts;
  QImage direct(size, QImage::Format_RGB32), painted(size, QImage::Format_RGB32);
  for (QImage* image : {&direct, &painted}) {
    image->setDevicePixelRatio(GetParam());
    image->fill(Qt::gray);
    QPainter painter(image);
    if (image == &painted) painter.setClipRect(QRect(QPoint(0, 0), logical));
    qv::qt::QtPaintDevice device(painter, &texts);
    cal.PaintTo(device);
  }
  int differing = 0;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) differing += direct.pixel(x, y) != painted.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Ratios, DirectPixels, ::testing::Values(1, 1.5, 2),
                         [](const auto& info) {
                           return "Ratio" +
                                  QString::number(info.param).replace('.', '_').toStdString();
                         });

}  // namespace

namespace {

// What a painter's clip leaves of every primitive: exactly what the same drawing without the
// clip sets inside it, and not one pixel outside, also on a painter moved by whole pixels (where
// the device would otherwise write the image's memory itself).
struct ClipCase {
  const char* name;
  QPoint offset;  // the painter's translation
  QRect clip;     // in the painter's coordinates
  friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

class ClippedPainterTest : public DeviceTest, public ::testing::WithParamInterface<ClipCase> {
 protected:
  ClippedPainterTest() : DeviceTest(96, 64) {}
};

TEST_P(ClippedPainterTest, NothingLandsOutsideTheClip) {
  const ClipCase& c = GetParam();
  const TPoint arrow[] = {{14, 30}, {44, 2}, {44, 58}};
  const auto paint = [&](bool clipped) {
    image.fill(White);
    QPainter painter(&image);
    painter.translate(c.offset);
    if (clipped) painter.setClipRect(c.clip);
    qv::qt::QtPaintDevice device(painter);
    device.FillRect({2, 2, 40, 30}, Ink);  // small: under 2048 pixels
    device.FillRect({0, 40, 90, 64}, Paper);  // large
    device.Line({0, 36}, {96, 36}, Black);
    device.Line({4, 60}, {60, 4}, Black);
    device.Polygon(arrow, &Paper, &Ink);
    qv::TFontSpec font = TestFont;
    font.Color = Ink;
    device.Text({46, 4, 96, 40}, "Mo 28", font, qv::DT_SINGLELINE, &Paper);
    device.Text({30, 44, 90, 64}, "WWW", TestFont, qv::DT_SINGLELINE, nullptr);
  };
  paint(false);
  const QImage whole = image.copy();
  paint(true);
  const QRect inImage = c.clip.translated(c.offset);
  int outside = 0, wrongInside = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (inImage.contains(x, y)) {
        wrongInside += image.pixel(x, y) != whole.pixel(x, y);
      } else {
        outside += At(x, y) != White;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(wrongInside, 0);
  EXPECT_NE(image, whole);  // the clip cut something
}

INSTANTIATE_TEST_SUITE_P(
    Clips, ClippedPainterTest,
    ::testing::Values(ClipCase{"Middle", {0, 0}, QRect(20, 10, 40, 40)},
                      ClipCase{"ThinBand", {0, 0}, QRect(0, 20, 96, 3)},
                      ClipCase{"Moved", {5, 3}, QRect(10, 12, 50, 30)},
                      ClipCase{"Nothing", {0, 0}, QRect(200, 200, 5, 5)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#pragma once
// The host's paint device on a QPainter, pixel for pixel.
//
// Every primitive is aliased and lands on whole pixels, as the Windows GDI draws them: rectangles
// cover Left..Right-1 by Top..Bottom-1, lines are one pixel wide and leave out their end point,
// polygons are filled up to (not including) their right and bottom edges and outlined with those
// lines. Text is rendered without antialiasing, so that a picture depends only on the font files,
// never on the screen or the user's font settings. On a device of another pixel ratio the same
// holds in device pixels, in proportion (see QtPaintDevice).

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "qvcalendar/host/Canvas.h"

class QColor;
class QImage;
class QPainter;

namespace qv::qt {

// 0x00BBGGRR to an opaque QColor.
QColor ToQColor(TColor color);

// The QFont of a font spec: its family, a pixel size of |Height| (the character height; 0 gives
// the host's default height), bold, italic, underline and strike-out, no antialiasing and full
// hinting. A ratio above 1 gives the same font for a device with that many pixels to one of the
// host's: its pixel size is the height times ratio, rounded. A smooth font is antialiased.
QFont MakeQFont(const TFontSpec& font, qreal ratio = 1, bool smooth = false);

// Whether a text is drawn smooth: one in a script whose letters differ by dots and marks (Arabic,
// Hebrew, the Indic scripts, Thai ...) or with combining marks, which two-level glyphs lose at
// small sizes (Arabic's jeem would read as hah). Latin, Greek, Cyrillic and the CJK scripts stay
// on the pixel grid.
bool SmoothedText(std::string_view text);

// Fonts and laid-out texts. A paint asks for the same few fonts and the same day numbers again
// and again, and so does the next paint: a widget keeps one cache for all its paints.
class QtTextCache {
 public:
  struct FontEntry {
    TFontSpec spec;  // colour ignored
    qreal ratio;     // device pixels to one of the host's
    QFont font;
    QFontMetrics metrics;
    int id;  // never given to another font of this cache
    bool smooth;
  };
  // A row of glyph pixels: y and the first x from the top-left of the text's box, and how many.
  struct Run {
    int y, x, length;
  };
  struct LaidText {
    QStaticText text;
    int width;  // advance in pixels
    QRect ink;  // pixels the glyphs set, from the top-left of the text's box
    // For a two-level (not smoothed) font: every pixel the glyphs set, in rows. A text drawn in
    // one colour sets exactly these pixels to it, wherever it is drawn on the pixel grid.
    std::vector<Run> runs;
    bool twoLevel = false;
  };
  const FontEntry& Font(const TFontSpec& spec, qreal ratio = 1, bool smooth = false);
  // text as one line (breaks read as spaces), laid out in font.
  const LaidText& Laid(const FontEntry& font, std::string_view text);

 private:
  // Draws the text once to find its ink and, for a two-level font, its pixels.
  static void Measure(LaidText& laid, const FontEntry& font);

  std::vector<std::unique_ptr<FontEntry>> fonts_;
  std::unordered_map<std::string, LaidText> texts_;
  int nextFontId_ = 0;
};

// On a device whose pixel ratio is not 1 (a high-DPI window, an image with a ratio) the host's
// coordinates are the painter's logical ones and the device draws at the device's resolution:
// a coordinate x lands on device pixel round(x * ratio), a line is round(ratio) device pixels
// thick, and text is laid out and rasterised in a font of the height times the ratio (while
// TextWidth still measures the host's font, so that layouts do not change with the ratio).
class QtPaintDevice : public TPaintDevice {
 public:
  // Draws through painter, whose device must stay alive as long as this object; primitives are
  // clipped to the painter's device. Turns the painter's antialiasing off. Without a cache of
  // the caller's the device keeps its own.
  explicit QtPaintDevice(QPainter& painter, QtTextCache* cache = nullptr);
  // Draws through painter, clipped to bounds (in the painter's logical coordinates).
  QtPaintDevice(QPainter& painter, const QRect& bounds, QtTextCache* cache = nullptr);
  ~QtPaintDevice() override;

  void FillRect(const TRect& rect, TColor color) override;
  void Line(TPoint a, TPoint b, TColor color) override;
  void Polygon(std::span<const TPoint> points, const TColor* fill, const TColor* outline) override;
  void Text(const TRect& rect, std::string_view text, const TFontSpec& font, std::uint32_t format,
            const TColor* background) override;
  int TextWidth(std::string_view text, const TFontSpec& font) override;

  // Copies image with its top-left corner at at, clipped like every primitive.
  void DrawImage(const QImage& image, TPoint at);
  // The painter, for an application's own drawing between the device's primitives. Whoever
  // draws with it saves its state first and restores it afterwards: the device keeps track of
  // the font and pen it gave the painter.
  QPainter& Painter() { return painter_; }
  const QRect& Bounds() const { return bounds_; }
  // Device pixels to one of the host's: 1 unless the painter's device has another ratio.
  qreal Ratio() const { return ratio_; }

 private:
  class InPixels;
  struct PixelPoint {
    std::int64_t x, y;
  };

  void FindPixelGrid();
  void FindDirectImage();
  // A host coordinate in device pixels.
  std::int64_t Px(std::int64_t v) const;
  // From here on in device pixels, clipped to the bounds in device pixels.
  void FillClipped(QRect rect, const QColor& color);
  void LinePixels(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by,
                  const QColor& color);
  void FillPolygon(std::span<const PixelPoint> points, const QColor& color);
  void SetRuns(const QtTextCache::LaidText& laid, QPoint at, const QRect& clip, QRgb pixel);
  // count pixels of row y from x on, in the image's coordinates.
  void SetSpan(int y, int x, int count, QRgb pixel);

  QPainter& painter_;
  QRect bounds_;
  // Where the device's ratio is not 1: the ratio, how thick a line is, the bounds in device
  // pixels, and the painter's world transform that draws in device pixels, moved by a whole
  // number of them.
  bool scaled_ = false;
  qreal ratio_ = 1;
  int lineWidth_ = 1;
  QRect pixelBounds_;
  QTransform pixelTransform_;
  QPoint pixelOrigin_;
  // The image whose pixels solid fills set directly, and where the painter's origin lies in it;
  // null where fills go through the painter.
  QImage* direct_ = nullptr;
  uchar* directBits_ = nullptr;
  qsizetype directStride_ = 0;
  QPoint directOffset_;
  std::unique_ptr<QtTextCache> ownCache_;
  QtTextCache* cache_;
  // What the painter was last given for text; only this device changes them.
  int fontId_ = -1;
  std::optional<TColor> textColor_;
};

}  // namespace qv::qt

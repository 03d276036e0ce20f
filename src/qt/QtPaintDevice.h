#pragma once
// The host's paint device on a QPainter, pixel for pixel.
//
// Every primitive is aliased and lands on whole pixels, as the Windows GDI draws them: rectangles
// cover Left..Right-1 by Top..Bottom-1, lines are one pixel wide and leave out their end point,
// polygons are filled up to (not including) their right and bottom edges and outlined with those
// lines. Text is rendered without antialiasing, so that a picture depends only on the font files,
// never on the screen or the user's font settings.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/Canvas.h"

class QColor;
class QPainter;

namespace qv::qt {

// 0x00BBGGRR to an opaque QColor.
QColor ToQColor(TColor color);

// The QFont of a font spec: its family, a pixel size of |Height| (the character height; 0 gives
// the host's default height), bold, italic, underline and strike-out, no antialiasing and full
// hinting.
QFont MakeQFont(const TFontSpec& font);

class QtPaintDevice : public TPaintDevice {
 public:
  // Draws through painter, whose device must stay alive as long as this object; primitives are
  // clipped to the painter's device. Turns the painter's antialiasing off.
  explicit QtPaintDevice(QPainter& painter);
  // Draws through painter, clipped to bounds (in the painter's logical coordinates).
  QtPaintDevice(QPainter& painter, const QRect& bounds);
  ~QtPaintDevice() override;

  void FillRect(const TRect& rect, TColor color) override;
  void Line(TPoint a, TPoint b, TColor color) override;
  void Polygon(std::span<const TPoint> points, const TColor* fill, const TColor* outline) override;
  void Text(const TRect& rect, std::string_view text, const TFontSpec& font, std::uint32_t format,
            const TColor* background) override;
  int TextWidth(std::string_view text, const TFontSpec& font) override;

 private:
  struct FontEntry {
    TFontSpec spec;  // colour ignored
    QFont font;
    QFontMetrics metrics;
    int id;  // position in fonts_
  };
  const FontEntry& Font(const TFontSpec& spec);
  const QStaticText& Laid(const FontEntry& font, const QString& text);
  void FillClipped(QRect rect, const QColor& color);

  QPainter& painter_;
  QRect bounds_;
  // Fonts and laid-out texts of this device: a paint asks for the same few fonts and the same
  // day numbers again and again.
  std::vector<std::unique_ptr<FontEntry>> fonts_;
  std::unordered_map<std::string, QStaticText> texts_;
};

}  // namespace qv::qt

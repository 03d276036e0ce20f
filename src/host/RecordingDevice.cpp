/*
 * Keeps each paint primitive as a PaintRecord, prints records as text lines for tests to compare,
 * and replays them onto another device. RecordingImage copies its recording through Replay,
 * shifting every coordinate so that its origin lands on the copy point. Text width is estimated
 * from the font's height and stretch rather than measured.
 */
#include "qvcalendar/host/RecordingDevice.h"

#include <cstdio>
#include <cstdlib>

namespace qv {
namespace {

std::string Hex(TColor color) {
  char buffer[12];
  // Only the low 24 bits are printed, as six hex digits in the value's own byte order, so anything
  // in the top byte does not show.
  std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return buffer;
}

std::string RectText(const TRect& r) {
  return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
         std::to_string(r.Right) + "," + std::to_string(r.Bottom) + ")";
}

std::string PointText(const TPoint& p) {
  return "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
}

}  // namespace

void RecordingDevice::FillRect(const TRect& rect, TColor color) {
  PaintRecord r;
  r.kind = PaintRecord::Fill;
  r.rect = rect;
  r.color = color;
  records_.push_back(std::move(r));
}

void RecordingDevice::Line(TPoint a, TPoint b, TColor color) {
  PaintRecord r;
  r.kind = PaintRecord::Line;
  r.points = {a, b};
  r.color = color;
  records_.push_back(std::move(r));
}

void RecordingDevice::Polygon(std::span<const TPoint> points, const TColor* fill,
                              const TColor* outline) {
  PaintRecord r;
  r.kind = PaintRecord::Polygon;
  r.points.assign(points.begin(), points.end());
  if (fill) r.fill = *fill;
  if (outline) r.outline = *outline;
  records_.push_back(std::move(r));
}

void RecordingDevice::Text(const TRect& rect, std::string_view text, const TFontSpec& font,
                           std::uint32_t format, const TColor* background) {
  PaintRecord r;
  r.kind = PaintRecord::Text;
  r.rect = rect;
  r.text = std::string(text);
  r.font = font;
  r.format = format;
  if (background) r.fill = *background;
  records_.push_back(std::move(r));
}

int RecordingDevice::TextWidth(std::string_view text, const TFontSpec& font) {
  // Each character counts as half the absolute height, computed in 64 bits, and the total is then
  // scaled by Stretch percent. For example, four characters at height -12 give 4*12/2 = 24, and at
  // Stretch 75 they give 24*75/100 = 18.
  const std::int64_t natural = static_cast<std::int64_t>(text.size()) * std::abs(font.Height) / 2;
  return SaturateToInt(natural * font.Stretch / 100);
}

std::string ToString(const PaintRecord& r) {
  switch (r.kind) {
    case PaintRecord::Fill:
      return "fill " + RectText(r.rect) + " " + Hex(r.color);
    case PaintRecord::Line:
      return "line " + PointText(r.points[0]) + "-" + PointText(r.points[1]) + " " + Hex(r.color);
    case PaintRecord::Polygon: {
      std::string out = "polygon";
      for (const TPoint& p : r.points) out += " " + PointText(p);
      if (r.fill) out += " fill " + Hex(*r.fill);
      if (r.outline) out += " outline " + Hex(*r.outline);
      return out;
    }
    case PaintRecord::Text: {
      char format[16];
      std::snprintf(format, sizeof format, "0x%X", static_cast<unsigned>(r.format));
      // The format bits in hex and the font colour always appear. Of the font's styles only bold
      // is reported, followed by the stretch when it is not 100 and the background when one was
      // given.
      std::string out = "text " + RectText(r.rect) + " \"" + r.text + "\" " + format + " " +
                        Hex(r.font.Color);
      if (r.font.Style & fsBold) out += " bold";
      if (r.font.Stretch != 100) out += " narrowed " + std::to_string(r.font.Stretch) + "%";
      if (r.fill) out += " on " + Hex(*r.fill);
      return out;
    }
  }
  return {};
}

void Replay(const PaintRecord& r, TPaintDevice& target, TPoint offset) {
  const auto moved = [offset](TPoint p) { return TPoint{p.X + offset.X, p.Y + offset.Y}; };
  // Points and both rectangle corners move by the same offset; the rectangle is built for every
  // kind, though only Fill and Text use it.
  const TRect rect{r.rect.Left + offset.X, r.rect.Top + offset.Y, r.rect.Right + offset.X,
                   r.rect.Bottom + offset.Y};
  switch (r.kind) {
    case PaintRecord::Fill:
      target.FillRect(rect, r.color);
      break;
    case PaintRecord::Line:
      target.Line(moved(r.points[0]), moved(r.points[1]), r.color);
      break;
    case PaintRecord::Polygon: {
      std::vector<TPoint> points;
      for (const TPoint& p : r.points) points.push_back(moved(p));
      // The optional colours become pointers into the record, valid while r lives, so an absent
      // colour reaches the target as null, just as it was recorded.
      target.Polygon(points, r.fill ? &*r.fill : nullptr, r.outline ? &*r.outline : nullptr);
      break;
    }
    case PaintRecord::Text:
      target.Text(rect, r.text, r.font, r.format, r.fill ? &*r.fill : nullptr);
      break;
  }
}

// The primitives are replayed as they were drawn, not clipped to the image: the image's users
// draw within it.
void RecordingImage::CopyTo(TPaintDevice& target, TPoint at) const {
  // For example, origin (10,5) and at (100,50) give an offset of (90,45), so a fill recorded at
  // (10,5,20,15) is replayed at (100,50,110,60).
  const TPoint offset{at.X - origin_.X, at.Y - origin_.Y};
  for (const PaintRecord& r : recording_.Records()) Replay(r, target, offset);
}

std::string RecordingDevice::ToText() const {
  std::string out;
  // Each record ends with a newline, so an empty recording gives an empty string.
  for (const PaintRecord& r : records_) out += ToString(r) + "\n";
  return out;
}

}  // namespace qv

#pragma once
// A paint device that keeps every primitive it is given, with resolved colours, for tests that
// check what was drawn. ToText prints one primitive a line.

#include <optional>
#include <string>
#include <vector>

#include "host/Canvas.h"

namespace qv {

struct PaintRecord {
  enum Kind { Fill, Line, Polygon, Text } kind = Fill;
  TRect rect;                  // Fill, Text
  std::vector<TPoint> points;  // Line (two), Polygon
  TColor color = 0;            // Fill, Line
  std::optional<TColor> fill;     // Polygon fill; Text background
  std::optional<TColor> outline;  // Polygon
  std::string text;
  TFontSpec font;
  std::uint32_t format = 0;
};

class RecordingDevice : public TPaintDevice {
 public:
  void FillRect(const TRect& rect, TColor color) override;
  void Line(TPoint a, TPoint b, TColor color) override;
  void Polygon(std::span<const TPoint> points, const TColor* fill, const TColor* outline) override;
  void Text(const TRect& rect, std::string_view text, const TFontSpec& font, std::uint32_t format,
            const TColor* background) override;
  // Every character is taken as wide as half the font's character height.
  int TextWidth(std::string_view text, const TFontSpec& font) override;

  const std::vector<PaintRecord>& Records() const { return records_; }
  void Clear() { records_.clear(); }
  std::string ToText() const;

 private:
  std::vector<PaintRecord> records_;
};

std::string ToString(const PaintRecord& record);

}  // namespace qv

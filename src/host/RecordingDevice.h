#pragma once
// A paint device that keeps every primitive it is given, with resolved colours, for tests that
// check what was drawn. ToText prints one primitive a line.

#include <optional>
#include <string>
#include <vector>

#include "qvcalendar/host/Canvas.h"
#include "qvcalendar/host/Export.h"

namespace qv {

struct QV_CORE_EXPORT PaintRecord {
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

class QV_CORE_EXPORT RecordingDevice : public TPaintDevice {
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

QV_CORE_EXPORT std::string ToString(const PaintRecord& record);
// Draws a recorded primitive again onto target, moved by offset.
QV_CORE_EXPORT void Replay(const PaintRecord& record, TPaintDevice& target, TPoint offset);

// An off-screen image that keeps what was drawn on it and draws it again where it is copied.
class QV_CORE_EXPORT RecordingImage : public TOffscreenDevice {
 public:
  RecordingImage(int width, int height) : width_(width), height_(height) {}
  void FillRect(const TRect& rect, TColor color) override { recording_.FillRect(rect, color); }
  void Line(TPoint a, TPoint b, TColor color) override { recording_.Line(a, b, color); }
  void Polygon(std::span<const TPoint> points, const TColor* fill,
               const TColor* outline) override {
    recording_.Polygon(points, fill, outline);
  }
  void Text(const TRect& rect, std::string_view text, const TFontSpec& font, std::uint32_t format,
            const TColor* background) override {
    recording_.Text(rect, text, font, format, background);
  }
  int TextWidth(std::string_view text, const TFontSpec& font) override {
    return recording_.TextWidth(text, font);
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Replays the primitives as drawn, moved so that the origin lands on at.
  void CopyTo(TPaintDevice& target, TPoint at) const override;
  // The records keep the drawing coordinates.
  void SetOrigin(TPoint origin) override { origin_ = origin; }
  const RecordingDevice& Recording() const { return recording_; }

 private:
  int width_, height_;
  TPoint origin_;
  RecordingDevice recording_;
};

}  // namespace qv

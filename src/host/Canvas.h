#pragma once
// The canvas: pen, brush and font state over a paint device of plain primitives.
//
// The canvas keeps the host semantics the control relies on: setting a brush colour makes a clear
// brush solid; Rectangle outlines X1..X2-1 by Y1..Y2-1 and fills the inside with the brush;
// LineTo leaves out its end point; Polygon fills with the brush and outlines with the pen; text is
// transparent while the brush is clear and drawn on the brush colour otherwise; assigning a font
// copies every attribute. 3D frames and edges are composed here from lines and fills, so every
// device shows the same pixels. Colours reach the device resolved (0x00BBGGRR), system colours by
// the platform of the window the canvas paints (the classic palette without one).

#include <climits>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "qvcalendar/host/Color.h"
#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Font.h"
#include "qvcalendar/host/Geometry.h"

namespace qv {

// DrawTextEx formats.
constexpr std::uint32_t DT_LEFT = 0x0;
constexpr std::uint32_t DT_CENTER = 0x1;
constexpr std::uint32_t DT_RIGHT = 0x2;
constexpr std::uint32_t DT_VCENTER = 0x4;
constexpr std::uint32_t DT_SINGLELINE = 0x20;
constexpr std::uint32_t DT_END_ELLIPSIS = 0x8000;
constexpr std::uint32_t DT_RTLREADING = 0x20000;

// DrawFrameControl.
constexpr std::uint32_t DFC_SCROLL = 3;
constexpr std::uint32_t DFC_BUTTON = 4;
constexpr std::uint32_t DFCS_SCROLLLEFT = 0x2;
constexpr std::uint32_t DFCS_SCROLLRIGHT = 0x3;
constexpr std::uint32_t DFCS_BUTTONPUSH = 0x10;
constexpr std::uint32_t DFCS_ADJUSTRECT = 0x2000;
constexpr std::uint32_t DFCS_PUSHED = 0x200;
constexpr std::uint32_t DFCS_INACTIVE = 0x100;

// DrawEdge.
constexpr std::uint32_t BDR_RAISEDOUTER = 0x1;
constexpr std::uint32_t BDR_SUNKENOUTER = 0x2;
constexpr std::uint32_t BDR_SUNKENINNER = 0x8;
constexpr std::uint32_t EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr std::uint32_t BF_LEFT = 0x1;
constexpr std::uint32_t BF_TOP = 0x2;
constexpr std::uint32_t BF_RIGHT = 0x4;
constexpr std::uint32_t BF_BOTTOM = 0x8;
constexpr std::uint32_t BF_RECT = 0xF;

// A font as a device receives it: every attribute, colour resolved.
struct QV_CORE_EXPORT TFontSpec {
  std::string Name;
  int Height = 0;  // negative: character height in pixels
  TColor Color = 0;
  TFontStyles Style = 0;
  // Width of the glyphs in percent of their natural width: below 100 for a text narrowed to fit
  // its box (see DrawTextNarrowed).
  int Stretch = 100;
  friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

// What a canvas draws with. Rectangles exclude their right and bottom edges; colours are
// resolved 0x00BBGGRR values.
class QV_CORE_EXPORT TPaintDevice {
 public:
  virtual ~TPaintDevice() = default;
  virtual void FillRect(const TRect& rect, TColor color) = 0;
  // A one-pixel line from a up to, not including, b.
  virtual void Line(TPoint a, TPoint b, TColor color) = 0;
  // Filled with fill and outlined with one-pixel lines in outline, each when set.
  virtual void Polygon(std::span<const TPoint> points, const TColor* fill,
                       const TColor* outline) = 0;
  // Text laid out in rect by the DT_* format (single line only), clipped to rect; background,
  // when set, fills the box of the text itself first.
  virtual void Text(const TRect& rect, std::string_view text, const TFontSpec& font,
                    std::uint32_t format, const TColor* background) = 0;
  // Width of text in pixels in this font, for layout decisions the canvas makes.
  virtual int TextWidth(std::string_view text, const TFontSpec& font) = 0;
};

// An image drawn off screen and then copied onto another device in one piece.
class QV_CORE_EXPORT TOffscreenDevice : public TPaintDevice {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Draws the image onto target with its top-left corner at at.
  virtual void CopyTo(TPaintDevice& target, TPoint at) const = 0;
  // The point of the drawing coordinates that lands on the image's first pixel; (0, 0) until set,
  // and set before anything is drawn. An image of part of a window is drawn in the window's
  // coordinates so.
  virtual void SetOrigin(TPoint origin) = 0;
};

enum TPenStyle { psSolid, psClear };
enum TBrushStyle { bsSolid, bsClear };

class QV_CORE_EXPORT TPen {
 public:
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
  int Width = 1;  // 0 and 1 both give the thinnest line
};

class QV_CORE_EXPORT TBrush {
 public:
  TColor Color() const { return color_; }
  // Any colour makes a clear brush solid.
  void SetColor(TColor color) {
    color_ = color;
    style_ = bsSolid;
  }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style) { style_ = style; }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

class Platform;

class QV_CORE_EXPORT TCanvas {
 public:
  TCanvas() = default;
  explicit TCanvas(TPaintDevice& device, Platform* platform = nullptr)
      : device_(&device), platform_(platform) {}
  // Pen, brush and font stay as they are when the device changes.
  void SetDevice(TPaintDevice* device) { device_ = device; }
  // The platform that resolves system colours; null: the classic palette.
  Platform* ColorPlatform() const { return platform_; }
  void SetColorPlatform(Platform* platform) { platform_ = platform; }
  TColor Resolve(TColor color) const;

  TPen& Pen() { return pen_; }
  TBrush& Brush() { return brush_; }
  TFont& Font() { return font_; }
  void SetFont(const TFont& font) { font_.Assign(font); }
  TPaintDevice* Device() { return device_; }
  // The part of the device that the paint in progress repaints; whoever paints may leave out
  // whatever lies wholly outside it. Whoever sets it clips the device to it as well, so that
  // nothing outside changes. Everything (NoClip) unless set.
  const TRect& ClipRect() const { return clip_; }
  void SetClipRect(const TRect& clip) { clip_ = clip; }
  static constexpr TRect NoClip{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

  void FillRect(const TRect& rect);
  void Rectangle(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  TPoint PenPos() const { return penPos_; }
  void Polygon(std::span<const TPoint> points);

 private:
  TPaintDevice* device_ = nullptr;  // drawing without a device does nothing
  Platform* platform_ = nullptr;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  TPoint penPos_;
  TRect clip_ = NoClip;
};

QV_CORE_EXPORT TFontSpec ResolvedFont(const TCanvas& canvas, const TFont& font);

// Draws count characters of text (all of it for count < 0) in rect with the canvas font; returns
// the height of the text.
QV_CORE_EXPORT int DrawTextEx(TCanvas& canvas, std::string_view text, int count, TRect& rect,
                              std::uint32_t format);
QV_CORE_EXPORT int DrawText(TCanvas& canvas, std::string_view text, int count, TRect& rect,
                            std::uint32_t format);
// Draws text as DrawTextEx does, except that a text wider than rect has its glyphs narrowed, to
// half their width at most, so that no character of it is cut off.
QV_CORE_EXPORT int DrawTextNarrowed(TCanvas& canvas, std::string_view text, TRect& rect,
                                    std::uint32_t format);
// DFC_BUTTON with DFCS_BUTTONPUSH draws a raised push button; with DFCS_ADJUSTRECT rect becomes
// its interior. DFC_SCROLL with DFCS_SCROLLLEFT/RIGHT draws an arrow button, its arrow greyed
// with DFCS_INACTIVE.
QV_CORE_EXPORT bool DrawFrameControl(TCanvas& canvas, TRect& rect, std::uint32_t type,
                                     std::uint32_t state);
QV_CORE_EXPORT bool DrawEdge(TCanvas& canvas, TRect& rect, std::uint32_t edge, std::uint32_t flags);

}  // namespace qv

#include "qvcalendar/host/Canvas.h"

#include <algorithm>
#include <cstdint>

#include "qvcalendar/host/Platform.h"

namespace qv {

TColor TCanvas::Resolve(TColor color) const { return ColorToRGB(color, platform_); }

TFontSpec ResolvedFont(const TCanvas& canvas, const TFont& font) {
  return {font.Name(), font.Height(), canvas.Resolve(font.Color()), font.Style()};
}

void TCanvas::FillRect(const TRect& rect) {
  if (device_ && brush_.Style() == bsSolid) device_->FillRect(rect, Resolve(brush_.Color()));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!device_) return;
  const bool outline = pen_.Style == psSolid;
  if (brush_.Style() == bsSolid) {
    // Without a pen the fill stops one pixel short, where the outline would have been.
    const TRect inside = outline ? TRect{SatAdd(x1, 1), SatAdd(y1, 1), SatAdd(x2, -1), SatAdd(y2, -1)}
                                 : TRect{x1, y1, SatAdd(x2, -1), SatAdd(y2, -1)};
    if (inside.Right > inside.Left && inside.Bottom > inside.Top) {
      device_->FillRect(inside, Resolve(brush_.Color()));
    }
  }
  // Both tests also keep the edges below one pixel inside the range of int.
  if (!outline || x2 <= x1 || y2 <= y1) return;
  const TColor color = Resolve(pen_.Color);
  device_->FillRect({x1, y1, x2, y1 + 1}, color);
  device_->FillRect({x1, y2 - 1, x2, y2}, color);
  device_->FillRect({x1, y1, x1 + 1, y2}, color);
  device_->FillRect({x2 - 1, y1, x2, y2}, color);
}

void TCanvas::LineTo(int x, int y) {
  if (device_ && pen_.Style == psSolid) device_->Line(penPos_, {x, y}, Resolve(pen_.Color));
  penPos_ = {x, y};
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (!device_ || points.empty()) return;
  const TColor fill = Resolve(brush_.Color());
  const TColor outline = Resolve(pen_.Color);
  device_->Polygon(points, brush_.Style() == bsSolid ? &fill : nullptr,
                   pen_.Style == psSolid ? &outline : nullptr);
}

namespace {

int DrawTextIn(TCanvas& canvas, std::string_view text, TRect& rect, std::uint32_t format,
               const TFontSpec& font) {
  TPaintDevice* device = canvas.Device();
  if (device) {
    const TColor background = canvas.Resolve(canvas.Brush().Color());
    device->Text(rect, text, font, format,
                 canvas.Brush().Style() == bsSolid ? &background : nullptr);
  }
  return std::abs(canvas.Font().Height());
}

}  // namespace

int DrawTextEx(TCanvas& canvas, std::string_view text, int count, TRect& rect,
               std::uint32_t format) {
  if (count >= 0) text = text.substr(0, static_cast<std::size_t>(count));
  return DrawTextIn(canvas, text, rect, format, ResolvedFont(canvas, canvas.Font()));
}

int DrawTextNarrowed(TCanvas& canvas, std::string_view text, TRect& rect, std::uint32_t format) {
  constexpr int Narrowest = 50;
  TFontSpec font = ResolvedFont(canvas, canvas.Font());
  TPaintDevice* device = canvas.Device();
  const std::int64_t room = rect.Width();
  if (device && room > 0) {
    // Narrower glyphs round their advances, so the first guess may still be a pixel too wide.
    const std::int64_t natural = device->TextWidth(text, font);
    if (natural > room) font.Stretch = static_cast<int>(std::max<std::int64_t>(Narrowest, room * 100 / natural));
    while (font.Stretch > Narrowest && device->TextWidth(text, font) > room) --font.Stretch;
  }
  return DrawTextIn(canvas, text, rect, format, font);
}

int DrawText(TCanvas& canvas, std::string_view text, int count, TRect& rect,
             std::uint32_t format) {
  return DrawTextEx(canvas, text, count, rect, format);
}

namespace {

// One ring of a 3D edge: top and left in one colour, bottom and right in the other. The corners
// where they meet go to the bottom-right colour, as the system draws them.
void EdgeRing(TPaintDevice& device, const TRect& r, TColor topLeft, TColor bottomRight) {
  // Also keeps every edge below one pixel inside the range of int.
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  device.FillRect({r.Left, r.Top, r.Right - 1, r.Top + 1}, topLeft);
  device.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom - 1}, topLeft);
  device.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, bottomRight);
  device.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, bottomRight);
}

// A raised button face: white and black outside, light and shadow inside, face in the middle.
// Returns the interior.
TRect RaisedButton(const TCanvas& canvas, TPaintDevice& device, const TRect& rect) {
  TRect r = rect;
  EdgeRing(device, r, canvas.Resolve(clBtnHighlight), canvas.Resolve(cl3DDkShadow));
  InflateRect(r, -1, -1);
  EdgeRing(device, r, canvas.Resolve(clBtnFace), canvas.Resolve(clBtnShadow));
  InflateRect(r, -1, -1);
  if (r.Right > r.Left && r.Bottom > r.Top) device.FillRect(r, canvas.Resolve(clBtnFace));
  return r;
}

// The glyph of a scroll button: a solid triangle of button text, centred in the face.
void ScrollArrow(const TCanvas& canvas, TPaintDevice& device, const TRect& face, bool left,
                 bool inactive) {
  const std::int64_t size = std::max(1, std::min(face.Width(), face.Height()) / 3);
  const std::int64_t cx = (std::int64_t{face.Left} + face.Right) / 2;
  const std::int64_t cy = (std::int64_t{face.Top} + face.Bottom) / 2;
  const std::int64_t half = size / 2;
  const std::int64_t tipX = left ? cx - half - 1 : cx + half;
  const std::int64_t baseX = left ? cx + half - 1 : cx - half;
  const TPoint points[] = {SaturatedPoint(tipX, cy), SaturatedPoint(baseX, cy - size),
                           SaturatedPoint(baseX, cy + size)};
  const TColor color = canvas.Resolve(inactive ? clBtnShadow : clBtnText);
  device.Polygon(points, &color, &color);
}

}  // namespace

bool DrawFrameControl(TCanvas& canvas, TRect& rect, std::uint32_t type, std::uint32_t state) {
  TPaintDevice* device = canvas.Device();
  if (!device) return false;
  if (type == DFC_BUTTON && (state & DFCS_BUTTONPUSH)) {
    const TRect interior = RaisedButton(canvas, *device, rect);
    if (state & DFCS_ADJUSTRECT) rect = interior;
    return true;
  }
  const std::uint32_t glyph = state & 0xFF;
  if (type == DFC_SCROLL && (glyph == DFCS_SCROLLLEFT || glyph == DFCS_SCROLLRIGHT)) {
    const TRect face = RaisedButton(canvas, *device, rect);
    ScrollArrow(canvas, *device, face, glyph == DFCS_SCROLLLEFT, (state & DFCS_INACTIVE) != 0);
    return true;
  }
  return false;
}

bool DrawEdge(TCanvas& canvas, TRect& rect, std::uint32_t edge, std::uint32_t flags) {
  TPaintDevice* device = canvas.Device();
  if (!device || (flags & BF_RECT) != BF_RECT) return false;
  if (edge & BDR_SUNKENOUTER) {
    EdgeRing(*device, rect, canvas.Resolve(clBtnShadow), canvas.Resolve(clBtnHighlight));
  } else if (edge & BDR_RAISEDOUTER) {
    EdgeRing(*device, rect, canvas.Resolve(clBtnFace), canvas.Resolve(cl3DDkShadow));
  } else {
    return false;
  }
  // The inner ring of a sunken edge (a client edge), one pixel inside the outer one.
  if (edge & BDR_SUNKENINNER) {
    TRect inner = rect;
    InflateRect(inner, -1, -1);
    EdgeRing(*device, inner, canvas.Resolve(cl3DDkShadow), canvas.Resolve(clBtnFace));
  }
  return true;
}

}  // namespace qv

// The month buttons in the top corners, their arrows, and the flat frame of the flat captions.

#include <cstdint>

#include "qvcalendar/calendar/QVCalendar.h"

namespace qv {
namespace {

// The arrow's insets: a quarter of the width, an eighth of the height, and the middle row. Any
// rectangle is accepted, so the sums run in 64 bits.
struct ArrowBox {
  std::int64_t qx, qy, my;
};

ArrowBox Measure(const TRect& r) {
  return {(std::int64_t{r.Right} - r.Left) / 4, (std::int64_t{r.Bottom} - r.Top) / 8,
          (std::int64_t{r.Top} + r.Bottom) / 2};
}

void SolidIn(TCanvas& canvas, TColor color) {
  canvas.Pen().Color = color;
  canvas.Pen().Style = psSolid;
  canvas.Brush().SetColor(color);
  canvas.Brush().SetStyle(bsSolid);
}

}  // namespace

void TQVCalendar::DrawLeftArrow(TCanvas& canvas, const TRect& r, TColor color) {
  SolidIn(canvas, color);
  const ArrowBox b = Measure(r);
  const std::int64_t base = r.Right - b.qx - 2;
  const TPoint points[] = {SaturatedPoint(r.Left + b.qx, b.my), SaturatedPoint(base, r.Top + b.qy), SaturatedPoint(base, r.Bottom - b.qy)};
  canvas.Polygon(points);
}

void TQVCalendar::DrawRightArrow(TCanvas& canvas, const TRect& r, TColor color) {
  SolidIn(canvas, color);
  const ArrowBox b = Measure(r);
  const std::int64_t base = r.Left + b.qx + 2;
  const TPoint points[] = {SaturatedPoint(r.Right - b.qx, b.my), SaturatedPoint(base, r.Top + b.qy), SaturatedPoint(base, r.Bottom - b.qy)};
  canvas.Polygon(points);
}

// A one-pixel raised edge: light top row and left column, shadow bottom row and right column.
// Leaves a solid clBtnShadow pen and a solid clBtnFace brush.
void TQVCalendar::DrawFlatFrame(TCanvas& canvas, const TRect& r) {
  canvas.Brush().SetStyle(bsSolid);
  canvas.Brush().SetColor(clBtnFace);
  canvas.FillRect(r);
  canvas.Pen().Style = psSolid;
  canvas.Pen().Width = 0;
  canvas.Pen().Color = clBtnHighlight;
  const int right = SatAdd(r.Right, -1), bottom = SatAdd(r.Bottom, -1);
  canvas.MoveTo(right, r.Top);
  canvas.LineTo(r.Left, r.Top);
  canvas.LineTo(r.Left, bottom);
  canvas.Pen().Color = clBtnShadow;
  canvas.LineTo(right, bottom);
  canvas.LineTo(right, r.Top);
}

// A button that cannot step past the date range's end looks disabled; without a range the
// buttons always look ready, even at the calendar's own ends.
void TQVCalendar::PaintPrevMonthButton() {
  const int ch = FCaptionHeight;
  if (!FPrevMonthButton) return;
  PaintMonthButton({-1, -1, ch, ch}, {2, 2, ch - 4, ch - 4}, true,
                   !HasDateRange() || CanGoToPrevMonth());
}

// Placed from the client width, not from the panel grid.
void TQVCalendar::PaintNextMonthButton() {
  const int ch = FCaptionHeight;
  const int cw = ClientWidth();
  if (!FNextMonthButton) return;
  PaintMonthButton({SatAdd(cw, -std::int64_t{ch}), -1, cw, ch}, {cw - ch + 2, 2, cw - 4, ch - 4},
                   false, !HasDateRange() || CanGoToNextMonth());
}

// Mirrored, a button takes the other corner and its arrow points the other way.
void TQVCalendar::PaintMonthButton(const TRect& frame, const TRect& arrow, bool pointsLeft,
                                   bool enabled) {
  TRect rect = MirrorRect(frame);
  if (!ShowsInPaint(rect)) return;
  const bool left = pointsLeft != FRightToLeft;
  if (FFlatLook) {
    (left ? DrawLeftArrow : DrawRightArrow)(Canvas(), MirrorRect(arrow),
                                            enabled ? clBtnText : clGrayText);
  } else {
    DrawFrameControl(Canvas(), rect, DFC_SCROLL,
                     (left ? DFCS_SCROLLLEFT : DFCS_SCROLLRIGHT) | (enabled ? 0 : DFCS_INACTIVE));
  }
}

}  // namespace qv

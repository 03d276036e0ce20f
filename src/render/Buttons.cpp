// The month buttons in the top corners, their arrows, and the flat frame of the flat captions.

#include "calendar/QVCalendar.h"

namespace qv {
namespace {

struct ArrowBox {
  int qx, qy, my;
};

ArrowBox Measure(const TRect& r) {
  return {(r.Right - r.Left) / 4, (r.Bottom - r.Top) / 8, (r.Top + r.Bottom) / 2};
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
  const TPoint points[] = {
      {r.Left + b.qx, b.my}, {r.Right - b.qx - 2, r.Top + b.qy}, {r.Right - b.qx - 2, r.Bottom - b.qy}};
  canvas.Polygon(points);
}

void TQVCalendar::DrawRightArrow(TCanvas& canvas, const TRect& r, TColor color) {
  SolidIn(canvas, color);
  const ArrowBox b = Measure(r);
  const TPoint points[] = {
      {r.Right - b.qx, b.my}, {r.Left + b.qx + 2, r.Top + b.qy}, {r.Left + b.qx + 2, r.Bottom - b.qy}};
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
  canvas.MoveTo(r.Right - 1, r.Top);
  canvas.LineTo(r.Left, r.Top);
  canvas.LineTo(r.Left, r.Bottom - 1);
  canvas.Pen().Color = clBtnShadow;
  canvas.LineTo(r.Right - 1, r.Bottom - 1);
  canvas.LineTo(r.Right - 1, r.Top);
}

void TQVCalendar::PaintPrevMonthButton() {
  if (!FPrevMonthButton) return;
  const int ch = FCaptionHeight;
  if (FFlatLook) {
    DrawLeftArrow(Canvas(), {2, 2, ch - 4, ch - 4}, clBtnText);
  } else {
    TRect rect{-1, -1, ch, ch};
    DrawFrameControl(Canvas(), rect, DFC_SCROLL, DFCS_SCROLLLEFT);
  }
}

// Placed from the client width, not from the panel grid.
void TQVCalendar::PaintNextMonthButton() {
  if (!FNextMonthButton) return;
  const int ch = FCaptionHeight;
  const int cw = ClientWidth();
  if (FFlatLook) {
    DrawRightArrow(Canvas(), {cw - ch + 2, 2, cw - 4, ch - 4}, clBtnText);
  } else {
    TRect rect{cw - ch, -1, cw, ch};
    DrawFrameControl(Canvas(), rect, DFC_SCROLL, DFCS_SCROLLRIGHT);
  }
}

}  // namespace qv

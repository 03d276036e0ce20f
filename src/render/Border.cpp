// The window border: which frame bits the window gets, and when it has to be re-created.

#include "qvcalendar/calendar/QVCalendar.h"

namespace qv {

void TQVCalendar::CreateParams(TCreateParams& params) {
  TCustomControl::CreateParams(params);
  if (FBorderStyle != bsSingle) return;
  if (NewStyleControls() && Ctl3D()) {
    params.Style &= ~WS_BORDER;
    params.ExStyle |= WS_EX_CLIENTEDGE;
  } else {
    params.Style |= WS_BORDER;
  }
}

// The flat border is a one-pixel sunken line over the outermost pixels of the window, in place
// of the system's frame.
void TQVCalendar::WMNCPaint(TMessage& message) {
  if (!FFlatBorder) {
    TCustomControl::WMNCPaint(message);
    return;
  }
  Platform* platform = WindowPlatform();
  TPaintDevice* device = platform ? platform->GetWindowDC(Handle()) : nullptr;
  if (!device) return;
  TCanvas canvas(*device);
  TRect rect{0, 0, Width(), Height()};
  DrawEdge(canvas, rect, BDR_SUNKENOUTER, BF_RECT);
  platform->ReleaseDC(Handle(), device);
}

void TQVCalendar::SetBorderStyle(TBorderStyle value) {
  const TBorderStyle style = value == bsNone ? bsNone : bsSingle;
  if (style == FBorderStyle) return;
  FBorderStyle = style;
  RecreateWnd();
}

void TQVCalendar::CMCtl3DChanged(TMessage& message) {
  TCustomControl::CMCtl3DChanged(message);
  RecreateWnd();
}

// Turning the flat border on takes the 3D look and a single border with it, each of which may
// re-create the window on its own before the final re-creation.
void TQVCalendar::SetFlatBorder(bool value) {
  if (value == FFlatBorder) return;
  if (value) {
    SetCtl3D(false);
    SetBorderStyle(bsSingle);
  }
  FFlatBorder = value;
  RecreateWnd();
}

}  // namespace qv

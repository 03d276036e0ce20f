// The window border: which frame bits the window gets, and when it has to be re-created.

#include "calendar/QVCalendar.h"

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

/*
 * Runs a control whose platform window is created only when first needed. Bounds, visibility,
 * parent and cursor are kept in fields; changes reach the window when it exists, and otherwise
 * wait for CreateWnd, which reads them through CreateParams. Window messages come in through
 * Dispatch, either from the callback CreateWnd registers or from Perform, and go to virtual
 * handlers; mouse and key messages are unpacked into MouseDown, KeyDown and the like. Painting
 * binds the one canvas to a device only while PaintTo runs. PlatformDestroyed forgets the window
 * without destroying it, and every call that needs a window checks handle_ first.
 */
#include "qvcalendar/host/Control.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include "qvcalendar/host/Screen.h"

namespace qv {
namespace {

// Read by controls on any thread.
std::atomic<bool>& NewStyleControlsFlag() {
  // A function-local static is set up on first use, and the atomic lets threads read and write it
  // without a data race.
  static std::atomic<bool> flag{true};
  return flag;
}

}  // namespace

bool NewStyleControls() { return NewStyleControlsFlag(); }

void SetNewStyleControls(bool value) { NewStyleControlsFlag() = value; }

TCustomControl::TCustomControl(TComponent* owner)
    : TComponent(owner), PlatformUser(DefaultPlatform()) {
  canvas_.SetColorPlatform(UsedPlatform());
  // Every change to font_ goes through FontChanged, which marks the font as the control's own and
  // sends CM_FONTCHANGED.
  font_.SetOnChange([this](TObject* sender) { FontChanged(sender); });
}

TDate TCustomControl::Today() const {
  // UsedPlatform is null after PlatformDestroyed, so the system clock answers then.
  return UsedPlatform() ? UsedPlatform()->Today() : SystemToday();
}

void TCustomControl::PlatformDestroyed() {
  // The platform that owned the window is gone, so the handle is only dropped; the later
  // DestroyHandle in the destructor then finds nothing to destroy.
  handle_ = 0;
  focused_ = false;
  canvas_.SetColorPlatform(nullptr);
}

TCustomControl::~TCustomControl() { DestroyHandle(); }

void TCustomControl::SetBounds(int left, int top, int width, int height) {
  // A control whose right or bottom edge would pass the int range moves back to keep its size:
  // cutting the size instead would leave a control that no later move gives its size back.
  const int w = std::max(0, width), h = std::max(0, height);
  // w and h are at least 0, so INT_MAX - w cannot overflow. For example, left = INT_MAX - 5 with
  // width 10 gives l = INT_MAX - 10 and a right edge of exactly INT_MAX.
  const int l = std::min(left, INT_MAX - w), t = std::min(top, INT_MAX - h);
  const TRect bounds{l, t, l + w, t + h};
  if (bounds == bounds_) return;
  // This is worked out before bounds_ is overwritten, because it compares the old size with the
  // new one.
  const bool resized = bounds.Width() != bounds_.Width() || bounds.Height() != bounds_.Height();
  bounds_ = bounds;
  if (handle_) {
    // With a window, only the platform is told; no size message is dispatched from here.
    UsedPlatform()->MoveWindow(handle_, bounds_);
  } else if (resized) {
    // Without a window the control still hears of its new size, as a window would tell it: a
    // control that sizes its contents to its area never holds a size it did not react to.
    TMessage size = MakeSizeMessage(w, h);
    Dispatch(size);
  }
}

void TCustomControl::SetParent(TCustomControl* parent) {
  // Refusing this as a parent keeps a control from becoming its own parent.
  if (parent == parent_ || parent == this) return;
  parent_ = parent;
  // parent_->Handle() creates the parent's window if it does not have one yet.
  if (handle_) UsedPlatform()->SetParent(handle_, parent_ ? parent_->Handle() : parentWindow_);
}

void TCustomControl::SetParentWindow(HWND window) {
  if (window == parentWindow_) return;
  parentWindow_ = window;
  // The host window only counts while no parent control is set; otherwise the window stays where
  // it is.
  if (handle_ && !parent_) UsedPlatform()->SetParent(handle_, parentWindow_);
}

TPoint TCustomControl::ClientToScreen(TPoint point) const {
  return handle_ ? UsedPlatform()->ClientToScreen(handle_, point) : point;
}

TRect TCustomControl::ClientRect() const {
  if (handle_) return UsedPlatform()->ClientRect(handle_);
  return {0, 0, Width(), Height()};
}

HWND TCustomControl::Handle() {
  // When there is no platform, CreateWnd leaves handle_ at 0 and this returns 0.
  if (!handle_) CreateWnd();
  return handle_;
}

void TCustomControl::RecreateWnd() {
  if (!handle_) return;
  // Destroying first lets CreateWnd build a window from fresh CreateParams; without a window,
  // nothing is created.
  DestroyHandle();
  CreateWnd();
}

void TCustomControl::Invalidate() {
  if (handle_) UsedPlatform()->InvalidateWindow(handle_);
}

void TCustomControl::InvalidateRect(const TRect& rect) {
  if (handle_) UsedPlatform()->InvalidateRect(handle_, rect);
}

void TCustomControl::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Invalidate();
}

void TCustomControl::SetCursor(TCursor value) {
  // The cursor is stored even without a window; CreateWnd applies it once the window exists.
  cursor_ = value;
  ApplyCursor(value);
}

void TCustomControl::ShowCursor(TCursor cursor) { ApplyCursor(cursor); }

void TCustomControl::ApplyCursor(TCursor cursor) {
  // Screen maps the TCursor index to the image handed to the window.
  if (handle_) UsedPlatform()->SetWindowCursor(handle_, Screen().Cursor(cursor));
}

std::uintptr_t TCustomControl::SetWindowTimer(std::uintptr_t id, unsigned ms) {
  // Handle() creates the window, so asking for a timer forces the window to exist.
  const HWND window = Handle();
  return window ? UsedPlatform()->SetTimer(window, id, ms) : 0;
}

void TCustomControl::KillWindowTimer(std::uintptr_t id) {
  if (handle_) UsedPlatform()->KillTimer(handle_, id);
}

void TCustomControl::SetVisible(bool value) {
  if (value == visible_) return;
  visible_ = value;
  // Without a window the flag is enough: CreateParams turns it into WS_VISIBLE.
  if (!handle_) return;
  // The flags limit the call to showing or hiding, with no move, resize, z-order change or
  // activation.
  UsedPlatform()->SetWindowPos(handle_, 0, 0, 0, 0, 0,
                          (value ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOACTIVATE |
                              SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
}

void TCustomControl::SetCtl3D(bool value) {
  if (value == ctl3D_) return;
  ctl3D_ = value;
  // Perform dispatches synchronously, so the CMCtl3DChanged override runs before SetCtl3D returns.
  Perform(CM_CTL3DCHANGED);
}

void TCustomControl::PaintTo(TPaintDevice& device) { PaintTo(device, TCanvas::NoClip); }

void TCustomControl::PaintTo(TPaintDevice& device, const TRect& clip) {
  // The device and clip are bound only for the Paint call and are cleared afterwards, so the
  // canvas never keeps a device past this call.
  canvas_.SetDevice(&device);
  canvas_.SetClipRect(clip);
  Paint();
  canvas_.SetClipRect(TCanvas::NoClip);
  canvas_.SetDevice(nullptr);
}

void TCustomControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
      // With a window, bounds_ is read back from it before WMSize runs, so the handler sees the
      // window's real size; without one, SetBounds has already stored the new bounds.
      SyncBoundsFromWindow();
      WMSize(message);
      break;
    case CM_CTL3DCHANGED:
      CMCtl3DChanged(message);
      break;
    case CM_FONTCHANGED:
      CMFontChanged(message);
      break;
    case WM_NCPAINT:
      WMNCPaint(message);
      break;
    case WM_PAINT:
      WMPaint(message);
      break;
    case WM_TIMER:
      WMTimer(message);
      break;
    case WM_CAPTURECHANGED:
      WMCaptureChanged(message);
      break;
    case CN_DRAWITEM:
      CNDrawItem(message);
      break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      DispatchMouse(message);
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
    case WM_CHAR:
      DispatchKey(message);
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      // focused_ is set before FocusChanged, so the override can read the new state through
      // Focused().
      focused_ = message.Msg == WM_SETFOCUS;
      FocusChanged();
      break;
    default:
      DefaultHandler(message);
  }
}

namespace {

TShiftState ShiftFromKeys(std::uintptr_t keys) {
  TShiftState shift = 0;
  if (keys & MK_SHIFT) shift |= ssShift;
  if (keys & MK_CONTROL) shift |= ssCtrl;
  if (keys & MK_LBUTTON) shift |= ssLeft;
  if (keys & MK_RBUTTON) shift |= ssRight;
  if (keys & MK_MBUTTON) shift |= ssMiddle;
  return shift;
}

}  // namespace

void TCustomControl::DispatchMouse(TMessage& message) {
  const TPoint p = MousePoint(message);
  // Mouse messages carry the held buttons and modifier keys as MK_ flags in WParam.
  const TShiftState shift = ShiftFromKeys(message.WParam);
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      MouseMove(shift, p.X, p.Y);
      return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      const TMouseButton button = message.Msg == WM_LBUTTONDOWN   ? mbLeft
                                  : message.Msg == WM_RBUTTONDOWN ? mbRight
                                                                  : mbMiddle;
      // Capturing on the press sends later moves and the release to this window, even outside it.
      if (handle_) UsedPlatform()->SetCapture(handle_);
      MouseDown(button, shift, p.X, p.Y);
      return;
    }
    default: {
      const TMouseButton button = message.Msg == WM_LBUTTONUP   ? mbLeft
                                  : message.Msg == WM_RBUTTONUP ? mbRight
                                                                : mbMiddle;
      // The handler sees the release first; the capture ends after it, with the last button.
      const HWND window = handle_;
      MouseUp(button, shift, p.X, p.Y);
      // WParam at a release lists the buttons still down. For example, with left and right
      // pressed, releasing left still shows MK_RBUTTON, so the capture is kept.
      const bool buttonsHeld = (message.WParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
      // The handler may have destroyed the window, or the platform with it.
      Platform* platform = UsedPlatform();
      // The capture is released only if this window still holds it, so a capture another window
      // took in the meantime stays.
      if (window && !buttonsHeld && platform && platform->GetCapture() == window) {
        platform->ReleaseCapture();
      }
    }
  }
}

void TCustomControl::DispatchKey(TMessage& message) {
  if (message.Msg == WM_CHAR) {
    // KeyChar gets the character code from WParam, and Result is not set for WM_CHAR.
    auto key = static_cast<std::uint32_t>(message.WParam);
    KeyChar(key);
    return;
  }
  auto key = static_cast<TVirtualKey>(message.WParam);
  // Only the shift, control and alt bits of LParam become the shift state.
  const auto shift = static_cast<TShiftState>(message.LParam & (ssShift | ssCtrl | ssAlt));
  if (message.Msg == WM_KEYDOWN || message.Msg == WM_SYSKEYDOWN) {
    KeyDown(key, shift);
  } else {
    KeyUp(key, shift);
  }
  // A handler that sets Key to 0 gets Result 1 back through Perform.
  message.Result = key == 0 ? 1 : 0;
}

void TCustomControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  onMouseDown_(this, Button, Shift, X, Y);
}

void TCustomControl::MouseMove(TShiftState Shift, int X, int Y) {
  onMouseMove_(this, Shift, X, Y);
}

void TCustomControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  onMouseUp_(this, Button, Shift, X, Y);
}

std::intptr_t TCustomControl::Perform(std::uint32_t msg, std::uintptr_t wParam,
                                      std::intptr_t lParam) {
  // The message is dispatched synchronously, and whatever Result its handler leaves is returned.
  TMessage message{msg, wParam, lParam, 0};
  Dispatch(message);
  return message.Result;
}

void TCustomControl::CreateParams(TCreateParams& params) {
  params.Style = WS_CHILD | WS_CLIPCHILDREN | (visible_ ? WS_VISIBLE : 0);
  params.ExStyle = 0;
  params.Bounds = bounds_;
  // When there is a parent control, its window is created here if needed.
  params.WndParent = parent_ ? parent_->Handle() : parentWindow_;
}

void TCustomControl::WMSize(TMessage&) {}

void TCustomControl::WMTimer(TMessage& message) { DefaultHandler(message); }

void TCustomControl::WMCaptureChanged(TMessage& message) { DefaultHandler(message); }

void TCustomControl::CNDrawItem(TMessage& message) { DefaultHandler(message); }

void TCustomControl::CMCtl3DChanged(TMessage&) {}

void TCustomControl::CMFontChanged(TMessage&) { Invalidate(); }

void TCustomControl::WMNCPaint(TMessage& message) { DefaultHandler(message); }

void TCustomControl::WMPaint(TMessage&) {
  // Without a window there is nothing to paint, and BeginPaint is never called.
  if (!handle_) return;
  Platform& platform = *UsedPlatform();
  TPaintDevice* screen = platform.BeginPaint(handle_);
  // If BeginPaint yields no device, EndPaint is skipped as well.
  if (!screen) return;
  // Only the part of the requested area that lies inside the client area is painted; when that
  // part is empty, painting is skipped but EndPaint still runs.
  const TRect area = IntersectRect(platform.PaintRect(handle_), ClientRect());
  if (!IsRectEmpty(area)) PaintClientPart(*screen, area);
  platform.EndPaint(handle_, screen);
}

void TCustomControl::PaintClientPart(TPaintDevice& screen, const TRect& area) {
  if (!doubleBuffered_) {
    PaintTo(screen, area);
    return;
  }
  // An image of the repainted part only: a small repaint costs a small image.
  const std::unique_ptr<TOffscreenDevice> image =
      UsedPlatform()->CreateOffscreen(area.Width(), area.Height());
  image->SetOrigin({area.Left, area.Top});
  PaintTo(*image, area);
  image->CopyTo(screen, {area.Left, area.Top});
}

void TCustomControl::DefaultHandler(TMessage& message) {
  // Only non-client painting gets a default reaction; every other unhandled message is dropped.
  if (message.Msg == WM_NCPAINT && handle_) UsedPlatform()->DefaultNonClientPaint(handle_);
}

void TCustomControl::FontChanged(TObject*) {
  // The font now belongs to the control instead of being inherited.
  parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

void TCustomControl::CreateWnd() {
  Platform* platform = UsedPlatform();
  if (!platform) return;
  TCreateParams params;
  CreateParams(params);
  // The platform feeds the window's messages back through Dispatch from this callback.
  handle_ = platform->CreateWindow(params, [this](TMessage& m) { Dispatch(m); });
  ApplyCursor(cursor_);
  const TRect client = UsedPlatform()->ClientRect(handle_);
  TMessage size = MakeSizeMessage(client.Width(), client.Height());
  // handle_ is already set, so the WM_SIZE path reads bounds_ back from the new window before
  // WMSize runs.
  Dispatch(size);
}

void TCustomControl::DestroyHandle() {
  if (!handle_) return;
  UsedPlatform()->DestroyWindow(handle_);
  handle_ = 0;
  // The focus went with the window, unannounced.
  focused_ = false;
}

void TCustomControl::SyncBoundsFromWindow() {
  if (handle_) bounds_ = UsedPlatform()->WindowRect(handle_);
}

}  // namespace qv

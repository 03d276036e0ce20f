#include "host/Control.h"

#include <algorithm>

namespace qv {
namespace {

bool& NewStyleControlsFlag() {
  static bool flag = true;
  return flag;
}

}  // namespace

bool NewStyleControls() { return NewStyleControlsFlag(); }

void SetNewStyleControls(bool value) { NewStyleControlsFlag() = value; }

TCustomControl::TCustomControl(TComponent* owner) : TComponent(owner) {
  font_.SetOnChange([this](TObject* sender) { FontChanged(sender); });
}

TCustomControl::~TCustomControl() { DestroyHandle(); }

void TCustomControl::SetBounds(int left, int top, int width, int height) {
  // Sizes that would carry an edge past the int range are cut there.
  const TRect bounds{left, top, SaturateToInt(std::int64_t{left} + std::max(0, width)),
                     SaturateToInt(std::int64_t{top} + std::max(0, height))};
  if (bounds == bounds_) return;
  bounds_ = bounds;
  if (handle_) platform_->SetWindowPos(handle_, bounds_);
}

TRect TCustomControl::ClientRect() const {
  if (handle_) return platform_->ClientRect(handle_);
  return {0, 0, Width(), Height()};
}

HWND TCustomControl::Handle() {
  if (!handle_) CreateHandle();
  return handle_;
}

void TCustomControl::RecreateWnd() {
  if (!handle_) return;
  DestroyHandle();
  CreateHandle();
}

void TCustomControl::Invalidate() {
  if (handle_) platform_->InvalidateWindow(handle_);
}

void TCustomControl::SetColor(TColor value) {
  if (value == color_) return;
  color_ = value;
  Invalidate();
}

void TCustomControl::SetCtl3D(bool value) {
  if (value == ctl3D_) return;
  ctl3D_ = value;
  Perform(CM_CTL3DCHANGED);
}

void TCustomControl::PaintTo(TPaintDevice& device) {
  canvas_.SetDevice(&device);
  Paint();
  canvas_.SetDevice(nullptr);
}

void TCustomControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_SIZE:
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
    default:
      DefaultHandler(message);
  }
}

std::intptr_t TCustomControl::Perform(std::uint32_t msg, std::uintptr_t wParam,
                                      std::intptr_t lParam) {
  TMessage message{msg, wParam, lParam, 0};
  Dispatch(message);
  return message.Result;
}

void TCustomControl::CreateParams(TCreateParams& params) {
  params.Style = WS_CHILD | WS_CLIPCHILDREN | (visible_ ? WS_VISIBLE : 0);
  params.ExStyle = 0;
  params.Bounds = bounds_;
}

void TCustomControl::WMSize(TMessage&) {}

void TCustomControl::CMCtl3DChanged(TMessage&) {}

void TCustomControl::CMFontChanged(TMessage&) { Invalidate(); }

void TCustomControl::WMNCPaint(TMessage& message) { DefaultHandler(message); }

void TCustomControl::WMPaint(TMessage&) {
  if (!handle_) return;
  TPaintDevice* screen = platform_->BeginPaint(handle_);
  if (!screen) return;
  if (doubleBuffered_) {
    const TRect client = ClientRect();
    const std::unique_ptr<TOffscreenDevice> image =
        platform_->CreateOffscreen(client.Width(), client.Height());
    PaintTo(*image);
    image->CopyTo(*screen, {0, 0});
  } else {
    PaintTo(*screen);
  }
  platform_->EndPaint(handle_, screen);
}

void TCustomControl::DefaultHandler(TMessage& message) {
  if (message.Msg == WM_NCPAINT && handle_) platform_->DefaultNonClientPaint(handle_);
}

void TCustomControl::FontChanged(TObject*) {
  parentFont_ = false;
  Perform(CM_FONTCHANGED);
}

void TCustomControl::CreateHandle() {
  TCreateParams params;
  CreateParams(params);
  platform_ = &CurrentPlatform();
  handle_ = platform_->CreateWindow(params, [this](TMessage& m) { Dispatch(m); });
  const TRect client = platform_->ClientRect(handle_);
  TMessage size = MakeSizeMessage(client.Width(), client.Height());
  Dispatch(size);
}

void TCustomControl::DestroyHandle() {
  if (!handle_) return;
  platform_->DestroyWindow(handle_);
  handle_ = 0;
  platform_ = nullptr;
}

void TCustomControl::SyncBoundsFromWindow() {
  if (handle_) bounds_ = platform_->WindowRect(handle_);
}

}  // namespace qv

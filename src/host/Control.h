#pragma once
// A window-backed control: bounds, a window created on demand through CreateParams, repaint
// requests, colour, font, cursor, 3D look, and one dispatch of window messages to its handlers.
//
// A control keeps the platform that was its thread's default when it was built and reaches every
// window service through it (see host/Platform.h for threads and lifetime).

#include <memory>

#include "qvcalendar/host/Canvas.h"
#include "qvcalendar/host/Cursor.h"
#include "qvcalendar/host/Event.h"
#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Font.h"
#include "qvcalendar/host/Geometry.h"
#include "qvcalendar/host/Keys.h"
#include "qvcalendar/host/Messages.h"
#include "qvcalendar/host/Mouse.h"
#include "qvcalendar/host/Object.h"
#include "qvcalendar/host/Platform.h"

namespace qv {

// True when the system draws controls in the newer three-dimensional style; read when a window is
// created. Process-wide, like the system setting it stands for.
QV_CORE_EXPORT bool NewStyleControls();
QV_CORE_EXPORT void SetNewStyleControls(bool value);

class QV_CORE_EXPORT TCustomControl : public TComponent, public PlatformUser {
 public:
  explicit TCustomControl(TComponent* owner);
  ~TCustomControl() override;

  // Outer bounds, in the parent's coordinates.
  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  // Negative sizes are taken as 0; an edge that would pass INT_MAX moves the control back.
  // Does nothing when the bounds are unchanged.
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int value) { SetBounds(value, Top(), Width(), Height()); }
  void SetTop(int value) { SetBounds(Left(), value, Width(), Height()); }
  void SetWidth(int value) { SetBounds(Left(), Top(), value, Height()); }
  void SetHeight(int value) { SetBounds(Left(), Top(), Width(), value); }

  // The client area: the outer size less the non-client frame once the window exists, the outer
  // size before.
  TRect ClientRect() const;
  int ClientWidth() const { return ClientRect().Width(); }
  int ClientHeight() const { return ClientRect().Height(); }

  // The control whose window holds this control's window; null for a window of its own on the
  // desktop. Setting the parent it already has changes nothing.
  TCustomControl* Parent() const { return parent_; }
  void SetParent(TCustomControl* parent);
  // A window of the host application (not a control) that holds this control's window when it
  // has no Parent: how a toolkit's own widget embeds the control. 0: the desktop.
  HWND ParentWindow() const { return parentWindow_; }
  void SetParentWindow(HWND window);

  // The platform that makes the control's windows and timers; null once it was destroyed.
  Platform* WindowPlatform() const { return UsedPlatform(); }
  // Today, as the control's platform tells it (the system clock without one).
  TDate Today() const;
  bool HandleAllocated() const { return handle_ != 0; }
  // The window, without creating it: 0 while there is none.
  HWND WindowHandle() const { return handle_; }
  // Creates the window when it does not exist yet; 0 when the control's platform is gone.
  HWND Handle();
  void HandleNeeded() { Handle(); }
  // Destroys the window and creates it again with fresh CreateParams, when it exists.
  void RecreateWnd();
  // A client point in screen coordinates (as given, before the window exists).
  TPoint ClientToScreen(TPoint point) const;

  // Asks for a repaint; nothing happens before the window exists.
  void Invalidate();
  // Asks for a repaint of part of the client area (client coordinates), the same way.
  void InvalidateRect(const TRect& rect);

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }
  bool ParentFont() const { return parentFont_; }
  // The cursor shown over the control: an index into the screen's cursor table. A control may
  // show another one for a while (ShowCursor) without changing this property.
  TCursor Cursor() const { return cursor_; }
  virtual void SetCursor(TCursor value);
  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value);
  bool Visible() const { return visible_; }
  // Shows or hides the window, without activating it.
  void SetVisible(bool value);
  bool DoubleBuffered() const { return doubleBuffered_; }
  void SetDoubleBuffered(bool value) { doubleBuffered_ = value; }

  // The control's one canvas; its pen, brush and font carry over from one paint to the next.
  TCanvas& Canvas() { return canvas_; }
  // Paints the whole control onto device (a window's backing store, an image, a recording).
  void PaintTo(TPaintDevice& device);
  // Paints the part clip of the client area onto device, which whoever made it clips to clip:
  // the pixels inside come out as a whole paint gives them, the ones outside stay as they were.
  void PaintTo(TPaintDevice& device, const TRect& clip);

  // Routes a window message to its handler.
  void Dispatch(TMessage& message);
  std::intptr_t Perform(std::uint32_t msg, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

  // The mouse events, fired by the inherited mouse handlers.
  void SetOnMouseDown(TMouseEvent handler) { onMouseDown_ = std::move(handler); }
  void SetOnMouseMove(TMouseMoveEvent handler) { onMouseMove_ = std::move(handler); }
  void SetOnMouseUp(TMouseEvent handler) { onMouseUp_ = std::move(handler); }

  // The mouse handlers, in client coordinates. A press on the control captures the mouse until
  // a button is released, so that moves and the release reach the control wherever they happen.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);

  // The key handlers, for the window with the keyboard focus; nothing by default.
  virtual void KeyDown(TVirtualKey& /*Key*/, TShiftState /*Shift*/) {}
  virtual void KeyUp(TVirtualKey& /*Key*/, TShiftState /*Shift*/) {}
  virtual void KeyChar(std::uint32_t& /*Key*/) {}
  // Whether the control's window has the keyboard focus.
  bool Focused() const { return focused_; }

 protected:
  virtual void CreateParams(TCreateParams& params);
  // Creates the window from CreateParams and tells the control its size.
  virtual void CreateWnd();
  virtual void WMTimer(TMessage& message);
  virtual void WMCaptureChanged(TMessage& message);
  virtual void CNDrawItem(TMessage& message);
  virtual void Paint() {}
  virtual void WMSize(TMessage& message);
  virtual void CMCtl3DChanged(TMessage& message);
  virtual void CMFontChanged(TMessage& message);
  virtual void WMNCPaint(TMessage& message);
  // The window gained or lost the keyboard focus; Focused() already tells the new state.
  virtual void FocusChanged() {}
  // Paints the part of the client area the platform asks for (PaintRect), seen by Paint() as the
  // canvas's ClipRect; with DoubleBuffered that part is composed off screen first and shown in
  // one copy.
  virtual void WMPaint(TMessage& message);
  virtual void DefaultHandler(TMessage& message);

  // The host's own reaction to a change of Font: the font is no longer the parent's, and the
  // control hears CM_FONTCHANGED.
  void FontChanged(TObject* sender);
  void PlatformDestroyed() override;
  // Shows cursor over the control until the next ShowCursor or SetCursor; Cursor() stays.
  void ShowCursor(TCursor cursor);
  // The window's timer id through the control's platform (creating the window); 0 when there is
  // no window to run it.
  std::uintptr_t SetWindowTimer(std::uintptr_t id, unsigned ms);
  void KillWindowTimer(std::uintptr_t id);

 private:
  void DestroyHandle();
  void PaintClientPart(TPaintDevice& screen, const TRect& area);
  void SyncBoundsFromWindow();
  void ApplyCursor(TCursor cursor);
  void DispatchMouse(TMessage& message);
  void DispatchKey(TMessage& message);

  TRect bounds_;
  TCustomControl* parent_ = nullptr;
  HWND parentWindow_ = 0;
  TCanvas canvas_;
  HWND handle_ = 0;
  TColor color_ = clBtnFace;
  TFont font_;
  bool parentFont_ = true;
  TCursor cursor_ = crDefault;
  bool ctl3D_ = true;
  bool visible_ = true;
  bool doubleBuffered_ = false;
  bool focused_ = false;
  TEvent<TMouseEvent> onMouseDown_;
  TEvent<TMouseMoveEvent> onMouseMove_;
  TEvent<TMouseEvent> onMouseUp_;
};

}  // namespace qv

#pragma once
// The window services the host layer needs of the system it runs on. SimPlatform implements them
// in memory for tests and headless use; the Qt backend implements them with real widgets.
//
// Threads. A platform and the controls that use it live on one thread: nothing in a platform is
// locked. Each control keeps the platform it was built with and reaches every window service
// through it, so platforms on different threads never meet. The platform installed on a thread
// (PlatformScope) is only the default for controls built there afterwards; until one is
// installed, each thread has a SimPlatform of its own whose today is the system date.
//
// Lifetime. A platform that is destroyed before its controls tells them (PlatformUser): they
// forget the windows it made and are left without a platform, so that nothing reaches the dead
// one. Such a control keeps its state and paints onto devices it is given, but has no window any
// more, takes today from the system clock and shows system colours in the classic palette.

#include <functional>
#include <memory>
#include <vector>

#include "qvcalendar/host/Canvas.h"
#include "qvcalendar/host/Color.h"
#include "qvcalendar/host/Cursor.h"
#include "qvcalendar/host/Dates.h"
#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Geometry.h"
#include "qvcalendar/host/Messages.h"

namespace qv {

// Window styles, with the host's values.
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_VSCROLL = 0x00200000;
constexpr std::uint32_t WS_EX_TOPMOST = 0x00000008;
constexpr std::uint32_t WS_EX_TOOLWINDOW = 0x00000080;
constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200;
constexpr std::uint32_t CS_SAVEBITS = 0x0800;

// SetWindowPos.
constexpr HWND HWND_TOP = 0;
constexpr std::uint32_t SWP_NOSIZE = 0x0001;
constexpr std::uint32_t SWP_NOMOVE = 0x0002;
constexpr std::uint32_t SWP_NOZORDER = 0x0004;
constexpr std::uint32_t SWP_NOACTIVATE = 0x0010;
constexpr std::uint32_t SWP_SHOWWINDOW = 0x0040;
constexpr std::uint32_t SWP_HIDEWINDOW = 0x0080;

struct QV_CORE_EXPORT TCreateParams {
  std::uint32_t Style = 0;
  std::uint32_t ExStyle = 0;
  std::uint32_t WindowClassStyle = 0;
  TRect Bounds;       // outer rectangle, in the parent's client coordinates (the screen's without)
  HWND WndParent = 0;  // 0: a top-level window on the desktop
};

using TWindowProc = std::function<void(TMessage&)>;

class PlatformUser;

class QV_CORE_EXPORT Platform {
 public:
  Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  // Tells every user that is still attached. A platform whose windows could still send messages
  // while its own members go calls ReleaseUsers() first in its own destructor.
  virtual ~Platform();

  virtual TDate Today() = 0;
  // Resolves a system colour index (clSystemColor + index) to 0x00BBGGRR.
  virtual TColor SysColor(int index) = 0;

  // Creates a window that receives its messages through proc. Nothing is sent during creation; the
  // caller delivers the first WM_SIZE once it knows the handle.
  virtual HWND CreateWindow(const TCreateParams& params, TWindowProc proc) = 0;
  virtual void DestroyWindow(HWND window) = 0;
  // Moves and sizes a window (outer rectangle, in its parent's client coordinates); sends
  // WM_SIZE when its size changed.
  virtual void MoveWindow(HWND window, const TRect& bounds) = 0;
  // Places, shows or hides a window as the SWP_* flags say: a move to (x, y) and a size of
  // cx by cy unless SWP_NOMOVE or SWP_NOSIZE, to the top of its z-order after insertAfter
  // (HWND_TOP) unless SWP_NOZORDER, shown or hidden with SWP_SHOWWINDOW or SWP_HIDEWINDOW, and
  // activated unless SWP_NOACTIVATE.
  virtual void SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                            std::uint32_t flags) = 0;
  virtual TRect WindowRect(HWND window) const = 0;
  // Client rectangle, origin (0, 0).
  virtual TRect ClientRect(HWND window) const = 0;
  virtual bool IsWindowVisible(HWND window) const = 0;
  // Makes parent (0: the desktop) the window's parent; the window keeps its bounds, which now
  // count from the new parent's client area. A parent that is the window itself or one of its
  // descendants is refused: nothing changes.
  virtual void SetParent(HWND window, HWND parent) = 0;
  // A point of the window's client area in screen coordinates.
  virtual TPoint ClientToScreen(HWND window, TPoint point) const = 0;
  // The screen, origin (0, 0).
  virtual TRect ScreenRect() const = 0;
  // The procedure that the window's messages reach.
  virtual TWindowProc WindowProc(HWND window) const = 0;

  // ---- Input ----
  // The window that receives the mouse, wherever the pointer is, until the capture is released
  // or taken by another window. The window that loses the capture is sent WM_CAPTURECHANGED
  // (LParam: the new holder, 0 for none).
  virtual void SetCapture(HWND window) = 0;
  virtual void ReleaseCapture() = 0;
  virtual HWND GetCapture() const = 0;
  // The window that has the activation, and the one with the keyboard focus.
  virtual HWND GetActiveWindow() const = 0;
  virtual HWND GetFocus() const = 0;
  // The cursor shown while the pointer is over the window.
  virtual void SetWindowCursor(HWND window, HCURSOR cursor) = 0;

  // ---- Message loop ----
  // Queues a message for the window; the message loop delivers it later, in order.
  virtual void PostMessage(HWND window, std::uint32_t msg, std::uintptr_t wParam,
                           std::intptr_t lParam) = 0;
  // Starts (or restarts) the window's timer id: WM_TIMER (WParam: the id) every ms
  // milliseconds, through the message loop. Returns the timer's id, never 0 (id 0 is given
  // the id 1); 0 when the window does not exist.
  virtual std::uintptr_t SetTimer(HWND window, std::uintptr_t id, unsigned ms) = 0;
  virtual void KillTimer(HWND window, std::uintptr_t id) = 0;
  // Asks for the window to be repainted later.
  virtual void InvalidateWindow(HWND window) = 0;
  // Asks for part of the client area (client coordinates) to be repainted later; the requests
  // until the next paint add up. A platform that cannot repaint part of a window repaints all of
  // it.
  virtual void InvalidateRect(HWND window, const TRect& rect);

  // The device that a WM_PAINT paints the client area on, between BeginPaint and EndPaint. Null
  // when the window does not exist.
  virtual TPaintDevice* BeginPaint(HWND window) = 0;
  virtual void EndPaint(HWND window, TPaintDevice* device) = 0;
  // The part of the client area that the paint in progress repaints (between BeginPaint and
  // EndPaint); its device is clipped to it. The whole client area unless the platform says less.
  virtual TRect PaintRect(HWND window) const;

  // A device over the whole window, frame included, origin at the window's top-left corner;
  // every GetWindowDC is paired with a ReleaseDC. Null when the window does not exist.
  virtual TPaintDevice* GetWindowDC(HWND window) = 0;
  virtual void ReleaseDC(HWND window, TPaintDevice* device) = 0;
  // The system's own painting of the window frame.
  virtual void DefaultNonClientPaint(HWND window) = 0;

  // An off-screen image of the given size that can be drawn on and copied onto another device.
  virtual std::unique_ptr<TOffscreenDevice> CreateOffscreen(int width, int height) = 0;

 protected:
  // Detaches every user, telling each; afterwards none reaches this platform.
  void ReleaseUsers();

 private:
  friend class PlatformUser;
  std::vector<PlatformUser*> users_;
};

// Something that keeps a platform to call later (a control, a timer): it is attached to the
// platform while both live, and told when the platform goes first.
class QV_CORE_EXPORT PlatformUser {
 public:
  PlatformUser(const PlatformUser&) = delete;
  PlatformUser& operator=(const PlatformUser&) = delete;

  // The platform this user calls; null once that platform was destroyed.
  Platform* UsedPlatform() const { return platform_; }

 protected:
  explicit PlatformUser(Platform& platform);
  virtual ~PlatformUser();
  // The platform is being destroyed: forget whatever it made, without calling it.
  virtual void PlatformDestroyed() = 0;

 private:
  friend class Platform;
  Platform* platform_;
};

// The platform that controls built on this thread use: the one installed here, else this
// thread's own SimPlatform.
QV_CORE_EXPORT Platform& DefaultPlatform();

// An explicit colour as it stands; a system colour as platform resolves it, or in the classic
// palette without a platform.
QV_CORE_EXPORT TColor ColorToRGB(TColor color, Platform* platform);
// The same through this thread's default platform, for code that paints without a control of its
// own; a control resolves through its own platform.
QV_CORE_EXPORT TColor ColorToRGB(TColor color);
// Moves the mouse capture from holder to window (0: none) and tells the window that had it with
// WM_CAPTURECHANGED (LParam: the new holder), through send. What every platform's capture does.
QV_CORE_EXPORT void HandOverCapture(HWND& holder, HWND window,
                                    const std::function<void(HWND, TMessage)>& send);
// Hands a message straight to a window procedure, as if the window had received it.
QV_CORE_EXPORT void CallWindowProc(const TWindowProc& proc, HWND window, std::uint32_t msg,
                                   std::uintptr_t wParam, std::intptr_t lParam);

// Installs a platform as this thread's default for the lifetime of the scope and restores the
// previous one afterwards.
class QV_CORE_EXPORT PlatformScope {
 public:
  explicit PlatformScope(Platform& platform);
  ~PlatformScope();
  PlatformScope(const PlatformScope&) = delete;
  PlatformScope& operator=(const PlatformScope&) = delete;

 private:
  Platform* previous_;
};

}  // namespace qv

namespace qv {
// Width of the non-client frame on each side that a window of these styles gets: one pixel for
// WS_BORDER, two for WS_EX_CLIENTEDGE.
QV_CORE_EXPORT int FrameThickness(std::uint32_t style, std::uint32_t exStyle);
// What a window system draws on a frame of those styles, in bounds (the whole window): a line in
// the window-frame colour for WS_BORDER, a sunken edge inside it for WS_EX_CLIENTEDGE.
QV_CORE_EXPORT void PaintDefaultFrame(TPaintDevice& device, TRect bounds, std::uint32_t style,
                                      std::uint32_t exStyle);
}  // namespace qv

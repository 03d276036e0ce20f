#pragma once
// An in-memory window system with a virtual clock: windows with parents, bounds, styles and a
// z-order on a screen; the mouse capture, the activation and the keyboard focus; a message queue
// and window timers that deliver only when a test runs the loop or advances the clock; mouse
// input at screen points; repaint requests that tests can count and read (the whole window or
// parts of it, adding up until the next paint); the classic system colours and a fixed today.

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Keys.h"
#include "qvcalendar/host/Mouse.h"
#include "qvcalendar/host/Platform.h"
#include "qvcalendar/host/RecordingDevice.h"

namespace qv::sim {

class QV_CORE_EXPORT SimPlatform : public Platform {
 public:
  explicit SimPlatform(TDate today);

  TDate Today() override { return today_; }
  void SetToday(TDate today) { today_ = today; }

  TColor SysColor(int index) override;

  HWND CreateWindow(const TCreateParams& params, TWindowProc proc) override;
  // Destroys the window and its children, with their timers and queued messages; sends nothing.
  void DestroyWindow(HWND window) override;
  void MoveWindow(HWND window, const TRect& bounds) override;
  void SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                    std::uint32_t flags) override;
  TRect WindowRect(HWND window) const override;
  TRect ClientRect(HWND window) const override;
  bool IsWindowVisible(HWND window) const override;
  void SetParent(HWND window, HWND parent) override;
  TPoint ClientToScreen(HWND window, TPoint point) const override;
  TRect ScreenRect() const override { return screen_; }
  TWindowProc WindowProc(HWND window) const override;
  void InvalidateWindow(HWND window) override;
  void InvalidateRect(HWND window, const TRect& rect) override;
  // A paint lands on the window's screen recording, which starts afresh with every paint. It
  // repaints what was asked for since the last paint (UpdateRect), which it takes over; a paint
  // nothing asked for (a test's WM_PAINT, as the system's own when it shows a window) repaints
  // the whole client area. The recording keeps every primitive whole, also what reaches past
  // PaintRect: a test sees what was drawn, not what a screen would show.
  TPaintDevice* BeginPaint(HWND window) override;
  void EndPaint(HWND window, TPaintDevice* device) override;
  TRect PaintRect(HWND window) const override;
  TPaintDevice* GetWindowDC(HWND window) override;
  void ReleaseDC(HWND window, TPaintDevice* device) override;
  void DefaultNonClientPaint(HWND window) override;
  // Off-screen images are recordings that draw themselves again where they are copied.
  std::unique_ptr<TOffscreenDevice> CreateOffscreen(int width, int height) override;

  void SetCapture(HWND window) override;
  void ReleaseCapture() override;
  HWND GetCapture() const override { return capture_; }
  HWND GetActiveWindow() const override { return active_; }
  HWND GetFocus() const override { return focus_; }
  void SetWindowCursor(HWND window, HCURSOR cursor) override;

  void PostMessage(HWND window, std::uint32_t msg, std::uintptr_t wParam,
                   std::intptr_t lParam) override;
  std::uintptr_t SetTimer(HWND window, std::uintptr_t id, unsigned ms) override;
  void KillTimer(HWND window, std::uintptr_t id) override;

  // ---- Driving it, for tests ----
  void SetScreenSize(int width, int height) { screen_ = {0, 0, width, height}; }
  // Delivers every queued message, also those posted meanwhile.
  void RunMessages();
  // Paints the window now (WM_PAINT) when part of it waits for a repaint, as the window system
  // does once its message loop is idle.
  void UpdateWindow(HWND window);
  // Moves the virtual clock on, delivering the timers that fall due, in time order, each through
  // the message loop.
  void Advance(int milliseconds);
  std::int64_t Now() const { return now_; }
  // Mouse input at a screen point, as the window system delivers it: to the window holding the
  // capture, or else to the top-most visible window under the point, in client coordinates. A
  // press on a window activates its top-level window. keys: MK_SHIFT and MK_CONTROL. Queued
  // messages are delivered before and after.
  void MouseDown(TPoint screen, TMouseButton button, std::uintptr_t keys = 0);
  void MouseMove(TPoint screen, std::uintptr_t keys = 0);
  void MouseUp(TPoint screen, TMouseButton button, std::uintptr_t keys = 0);
  // The window a mouse message at the point goes to; 0 for none.
  HWND MouseTarget(TPoint screen) const;
  // Gives a top-level window the activation and the keyboard focus, as a click on it would,
  // unless the focus is in that window already.
  void Activate(HWND window);
  // Moves the keyboard focus: WM_KILLFOCUS to the window that had it, then WM_SETFOCUS to the
  // new one (0: no window).
  void SetFocus(HWND window);
  // Key input to the window with the keyboard focus, with the shift state held (ssShift, ssCtrl,
  // ssAlt); with Alt as WM_SYSKEYDOWN/WM_SYSKEYUP. Queued messages are delivered before and after.
  // true when the focused window used the key.
  bool KeyDown(TVirtualKey key, TShiftState shift = 0);
  bool KeyUp(TVirtualKey key, TShiftState shift = 0);
  // A press and a release.
  void PressKey(TVirtualKey key, TShiftState shift = 0);
  void Char(std::uint32_t codePoint);

  // ---- Inspection, for tests ----
  bool Exists(HWND window) const { return windows_.count(window) != 0; }
  HWND Parent(HWND window) const;
  // The window's top-level ancestor (itself when it has no parent).
  HWND TopLevel(HWND window) const;
  // Top-level windows from the bottom of the z-order to the top.
  const std::vector<HWND>& ZOrder() const { return zOrder_; }
  HCURSOR ShownCursor(HWND window) const;
  int TimerCount(HWND window) const;
  // Interval of the window's timer id; 0 when it is not running.
  unsigned TimerInterval(HWND window, std::uintptr_t id) const;
  std::size_t QueuedMessages() const { return queue_.size(); }
  // Repaint requests, whole or part, since the last reset.
  int InvalidateCount(HWND window) const;
  // Forgets the requests made so far: the count and what waits for a repaint.
  void ResetInvalidateCount(HWND window);
  // What waits for a repaint: the parts asked for, each as asked and cut to the client area, and
  // whether the whole window was; UpdateRect covers both (empty when nothing waits).
  const std::vector<TRect>& InvalidRects(HWND window) const;
  bool WholeWindowInvalid(HWND window) const;
  TRect UpdateRect(HWND window) const;
  const TCreateParams* Params(HWND window) const;
  // What the last paint put on the client area.
  const RecordingDevice* Screen(HWND window) const;
  int OffscreensCreated() const { return offscreens_; }
  // What was drawn through GetWindowDC, and how the frame was painted.
  const RecordingDevice* WindowDrawing(HWND window) const;
  int OpenWindowDCs() const { return openWindowDCs_; }
  int DefaultFramePaints(HWND window) const;
  int WindowsCreated() const { return created_; }

 private:
  struct Window {
    TCreateParams params;  // Bounds and WndParent as they are now
    TWindowProc proc;
    bool visible = false;
    HCURSOR cursor = nullptr;
    int invalidations = 0;
    std::vector<TRect> invalidRects;
    bool wholeInvalid = false;
    TRect paintRect;  // of the last paint
    int defaultFramePaints = 0;
    RecordingDevice windowDrawing;
    RecordingDevice screen;
  };
  struct Timer {
    HWND window;
    std::uintptr_t id;
    unsigned interval;
    std::int64_t due;
    std::uint64_t order;  // timers due at the same moment fire in the order they were set
  };
  Window* Find(HWND window);
  const Window* Find(HWND window) const;
  std::intptr_t Send(HWND window, TMessage message);
  void SendSize(HWND window);
  void RaiseToTop(HWND window);
  bool ShownOnScreen(HWND window) const;
  bool IsSelfOrDescendant(HWND window, HWND ancestor) const;
  HWND ChildAt(HWND window, TPoint screen) const;
  void DeliverMouse(std::uint32_t msg, TPoint screen, std::uintptr_t keys);
  bool DeliverKey(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);

  TDate today_;
  TRect screen_{0, 0, 1024, 768};
  std::map<HWND, Window> windows_;
  std::vector<HWND> zOrder_;
  HWND nextHandle_ = 1;
  HWND capture_ = 0;
  HWND active_ = 0;
  HWND focus_ = 0;
  std::uintptr_t buttons_ = 0;  // MK_*BUTTON bits held
  std::deque<std::pair<HWND, TMessage>> queue_;
  std::vector<Timer> timers_;
  std::uint64_t timerOrder_ = 0;
  std::int64_t now_ = 0;
  int created_ = 0;
  int openWindowDCs_ = 0;
  int offscreens_ = 0;
};

}  // namespace qv::sim

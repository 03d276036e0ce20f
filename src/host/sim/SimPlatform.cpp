/*
 * Simulates a window system in memory. Each window lives in a map keyed by a handle counted up
 * from 1, holding its parameters, procedure, visibility, pending repaint areas and two recordings.
 * Only top-level windows sit in zOrder_, with topmost ones kept above the rest. Mouse input finds
 * its target by walking that order from the top and then descending through the children. Messages
 * go out synchronously through Send, while PostMessage only queues them; RunMessages, Advance and
 * the input methods drain the queue, and timers fire only inside Advance against the virtual clock
 * now_.
 */
#include "qvcalendar/host/sim/SimPlatform.h"

#include <algorithm>

namespace qv::sim {
namespace {

// Any button other than right or middle counts as the left one.
std::uintptr_t ButtonBit(TMouseButton button) {
  switch (button) {
    case mbRight: return MK_RBUTTON;
    case mbMiddle: return MK_MBUTTON;
    default: return MK_LBUTTON;
  }
}

std::uint32_t ButtonMessage(TMouseButton button, bool down) {
  switch (button) {
    case mbRight: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case mbMiddle: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  }
}

}  // namespace

SimPlatform::SimPlatform(TDate today) : today_(today) {}

TColor SimPlatform::SysColor(int index) { return ClassicSysColor(index); }

// ---- Windows ----

HWND SimPlatform::CreateWindow(const TCreateParams& params, TWindowProc proc) {
  // A parent that does not exist yet (the handle the new window is about to get) is none.
  const bool parentExists = Exists(params.WndParent);
  // The counter only grows, so handles are not reused and a destroyed window's handle stays
  // unknown to Exists.
  const HWND handle = nextHandle_++;
  Window& w = windows_[handle];
  w.params = params;
  if (!parentExists) w.params.WndParent = 0;
  w.proc = std::move(proc);
  w.visible = (params.Style & WS_VISIBLE) != 0;
  // Only top-level windows enter the z-order; children are hit-tested through ChildAt instead.
  if (w.params.WndParent == 0) RaiseToTop(handle);
  ++created_;
  return handle;
}

void SimPlatform::DestroyWindow(HWND window) {
  if (!Exists(window)) return;
  // Children are collected first because the recursive destroy erases from windows_, which would
  // break this iteration.
  std::vector<HWND> children;
  for (const auto& [handle, w] : windows_) {
    if (w.params.WndParent == window) children.push_back(handle);
  }
  for (HWND child : children) DestroyWindow(child);
  windows_.erase(window);
  std::erase(zOrder_, window);
  // Removing the window's timers and queued messages keeps Advance and RunMessages from delivering
  // to it later.
  std::erase_if(timers_, [window](const Timer& t) { return t.window == window; });
  std::erase_if(queue_, [window](const auto& posted) { return posted.first == window; });
  // Capture, activation and focus are cleared silently, with no WM_KILLFOCUS or other message.
  if (capture_ == window) capture_ = 0;
  if (active_ == window) active_ = 0;
  if (focus_ == window) focus_ = 0;
}

void SimPlatform::MoveWindow(HWND window, const TRect& bounds) {
  Window* w = Find(window);
  if (!w) return;
  // A move that keeps width and height sends nothing.
  const TRect old = w->params.Bounds;
  w->params.Bounds = bounds;
  // Any change of the window's size is told, also one that leaves a client area too small to
  // show anything at 0 x 0.
  if (bounds.Width() != old.Width() || bounds.Height() != old.Height()) SendSize(window);
}

void SimPlatform::SetWindowPos(HWND window, HWND, int x, int y, int cx, int cy,
                               std::uint32_t flags) {
  Window* w = Find(window);
  if (!w) return;
  TRect bounds = w->params.Bounds;
  if (!(flags & SWP_NOMOVE)) {
    // A move keeps the old size: bounds {10,10,110,60} moved to (0,0) become {0,0,100,50}. SatAdd
    // keeps the edges from overflowing.
    bounds = {x, y, SatAdd(x, bounds.Width()), SatAdd(y, bounds.Height())};
  }
  if (!(flags & SWP_NOSIZE)) {
    // Negative sizes become 0, so Right never lies left of Left.
    bounds.Right = SatAdd(bounds.Left, std::max(0, cx));
    bounds.Bottom = SatAdd(bounds.Top, std::max(0, cy));
  }
  // Only top-level windows are raised, because children have no entry in zOrder_.
  if (!(flags & SWP_NOZORDER) && w->params.WndParent == 0) RaiseToTop(window);
  if (flags & SWP_SHOWWINDOW) w->visible = true;
  if (flags & SWP_HIDEWINDOW) w->visible = false;
  if ((flags & SWP_SHOWWINDOW) && !(flags & SWP_NOACTIVATE)) Activate(TopLevel(window));
  // The bounds go through MoveWindow last, so WM_SIZE arrives after the visibility and activation
  // have changed.
  MoveWindow(window, bounds);
}

TRect SimPlatform::WindowRect(HWND window) const {
  const Window* w = Find(window);
  return w ? w->params.Bounds : TRect{};
}

TRect SimPlatform::ClientRect(HWND window) const {
  const Window* w = Find(window);
  if (!w) return {};
  // The frame is taken from both sides: a 100 x 50 window with a frame thickness of 2 gives a 96 x
  // 46 client area, clamped at 0 for tiny windows.
  const int frame = 2 * FrameThickness(w->params.Style, w->params.ExStyle);
  return {0, 0, std::max(0, w->params.Bounds.Width() - frame),
          std::max(0, w->params.Bounds.Height() - frame)};
}

bool SimPlatform::IsWindowVisible(HWND window) const {
  const Window* w = Find(window);
  return w && w->visible;
}

void SimPlatform::SetParent(HWND window, HWND parent) {
  Window* w = Find(window);
  // A window never becomes its own ancestor: the chain of parents would never end.
  if (!w || IsSelfOrDescendant(parent, window)) return;
  // A parent that does not exist, 0 included, makes the window top-level.
  w->params.WndParent = Exists(parent) ? parent : 0;
  if (w->params.WndParent == 0) {
    RaiseToTop(window);
  } else {
    // A child leaves the z-order; hit-testing reaches it through its parent.
    std::erase(zOrder_, window);
  }
}

TPoint SimPlatform::ClientToScreen(HWND window, TPoint point) const {
  const Window* w = Find(window);
  if (!w) return point;
  const int frame = FrameThickness(w->params.Style, w->params.ExStyle);
  // Bounds are in the parent's client coordinates. For example, a child at Left 10 with frame 1
  // inside a top-level window at Left 100 with frame 2 maps client x 0 to 11 in the parent, then
  // to 113 on screen.
  const TPoint origin{SatAdd(w->params.Bounds.Left, frame), SatAdd(w->params.Bounds.Top, frame)};
  const TPoint inParent{SatAdd(origin.X, point.X), SatAdd(origin.Y, point.Y)};
  return w->params.WndParent ? ClientToScreen(w->params.WndParent, inParent) : inParent;
}

TWindowProc SimPlatform::WindowProc(HWND window) const {
  const Window* w = Find(window);
  return w ? w->proc : TWindowProc();
}

HWND SimPlatform::Parent(HWND window) const {
  const Window* w = Find(window);
  return w ? w->params.WndParent : 0;
}

bool SimPlatform::IsSelfOrDescendant(HWND window, HWND ancestor) const {
  // This walks parents until 0; the chain ends because SetParent refuses to make a cycle.
  for (; window; window = Parent(window)) {
    if (window == ancestor) return true;
  }
  return false;
}

HWND SimPlatform::TopLevel(HWND window) const {
  while (HWND parent = Parent(window)) window = parent;
  return window;
}

// Top-most windows stay above the others; a window comes to the top of its own kind.
void SimPlatform::RaiseToTop(HWND window) {
  std::erase(zOrder_, window);
  // Find is dereferenced unchecked, so callers pass only existing windows; every zOrder_ entry
  // exists because DestroyWindow removes it there too.
  const bool topMost = (Find(window)->params.ExStyle & WS_EX_TOPMOST) != 0;
  auto at = zOrder_.end();
  if (!topMost) {
    // A normal window goes just below the first topmost one, which is the top of the normal
    // windows; a topmost window goes to the very end.
    at = std::find_if(zOrder_.begin(), zOrder_.end(), [this](HWND h) {
      return (Find(h)->params.ExStyle & WS_EX_TOPMOST) != 0;
    });
  }
  zOrder_.insert(at, window);
}

// ---- Painting ----

void SimPlatform::InvalidateWindow(HWND window) {
  Window* w = Find(window);
  if (!w) return;
  // Every request counts, even one repeating an earlier area.
  ++w->invalidations;
  w->wholeInvalid = true;
}

void SimPlatform::InvalidateRect(HWND window, const TRect& rect) {
  Window* w = Find(window);
  if (!w) return;
  ++w->invalidations;
  // A rectangle wholly outside the client area still counts as a request but adds no part.
  const TRect part = IntersectRect(rect, ClientRect(window));
  if (!IsRectEmpty(part)) w->invalidRects.push_back(part);
}

int SimPlatform::InvalidateCount(HWND window) const {
  const Window* w = Find(window);
  return w ? w->invalidations : 0;
}

void SimPlatform::ResetInvalidateCount(HWND window) {
  Window* w = Find(window);
  if (!w) return;
  w->invalidations = 0;
  w->invalidRects.clear();
  w->wholeInvalid = false;
}

const std::vector<TRect>& SimPlatform::InvalidRects(HWND window) const {
  static const std::vector<TRect> none;
  const Window* w = Find(window);
  return w ? w->invalidRects : none;
}

bool SimPlatform::WholeWindowInvalid(HWND window) const {
  const Window* w = Find(window);
  return w && w->wholeInvalid;
}

TRect SimPlatform::UpdateRect(HWND window) const {
  const Window* w = Find(window);
  if (!w) return {};
  // A whole-window request overrides the parts; otherwise the parts are joined into one bounding
  // rectangle.
  if (w->wholeInvalid) return ClientRect(window);
  TRect area;
  for (const TRect& r : w->invalidRects) area = UnionRect(area, r);
  return area;
}

void SimPlatform::UpdateWindow(HWND window) {
  // With nothing waiting, no WM_PAINT is sent.
  if (!IsRectEmpty(UpdateRect(window))) Send(window, {WM_PAINT, 0, 0, 0});
}

const TCreateParams* SimPlatform::Params(HWND window) const {
  const Window* w = Find(window);
  return w ? &w->params : nullptr;
}

TPaintDevice* SimPlatform::BeginPaint(HWND window) {
  Window* w = Find(window);
  if (!w) return nullptr;
  const TRect asked = UpdateRect(window);
  w->paintRect = IsRectEmpty(asked) ? ClientRect(window) : asked;
  // The paint consumes what was asked for, so an UpdateWindow right after it sends nothing.
  w->invalidRects.clear();
  w->wholeInvalid = false;
  w->screen.Clear();
  return &w->screen;
}

TRect SimPlatform::PaintRect(HWND window) const {
  const Window* w = Find(window);
  return w ? w->paintRect : TRect{};
}

// Nothing to finish; the recording stays readable through Screen until the next BeginPaint.
void SimPlatform::EndPaint(HWND, TPaintDevice*) {}

const RecordingDevice* SimPlatform::Screen(HWND window) const {
  const Window* w = Find(window);
  return w ? &w->screen : nullptr;
}

TPaintDevice* SimPlatform::GetWindowDC(HWND window) {
  Window* w = Find(window);
  if (!w) return nullptr;
  // openWindowDCs_ counts GetWindowDC calls not yet matched by a ReleaseDC with a non-null device.
  ++openWindowDCs_;
  return &w->windowDrawing;
}

void SimPlatform::ReleaseDC(HWND, TPaintDevice* device) {
  if (device) --openWindowDCs_;
}

void SimPlatform::DefaultNonClientPaint(HWND window) {
  if (Window* w = Find(window)) ++w->defaultFramePaints;
}

std::unique_ptr<TOffscreenDevice> SimPlatform::CreateOffscreen(int width, int height) {
  // Every off-screen image is counted for OffscreensCreated.
  ++offscreens_;
  return std::make_unique<RecordingImage>(width, height);
}

const RecordingDevice* SimPlatform::WindowDrawing(HWND window) const {
  const Window* w = Find(window);
  return w ? &w->windowDrawing : nullptr;
}

int SimPlatform::DefaultFramePaints(HWND window) const {
  const Window* w = Find(window);
  return w ? w->defaultFramePaints : 0;
}

// ---- Input ----

void SimPlatform::SetCapture(HWND window) {
  // Capture goes only to an existing window; the hand-over's messages are delivered synchronously
  // through Send.
  if (Exists(window)) HandOverCapture(capture_, window, [this](HWND w, TMessage m) { Send(w, m); });
}

void SimPlatform::ReleaseCapture() {
  HandOverCapture(capture_, 0, [this](HWND w, TMessage m) { Send(w, m); });
}

void SimPlatform::Activate(HWND window) {
  if (!Exists(window)) return;
  active_ = window;
  // Focus moves only when it is outside this top-level window. With no focus, TopLevel(0) is 0, so
  // the window itself receives focus.
  if (TopLevel(focus_) != window) SetFocus(window);
}

void SimPlatform::SetFocus(HWND window) {
  // Setting the same window or one that does not exist does nothing; 0 clears the focus.
  if (window == focus_ || (window && !Exists(window))) return;
  const HWND old = focus_;
  focus_ = window;
  if (old) Send(old, {WM_KILLFOCUS, window, 0, 0});
  // The window that lost the focus may have given it on meanwhile.
  if (window && focus_ == window) Send(window, {WM_SETFOCUS, old, 0, 0});
}

bool SimPlatform::DeliverKey(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // The queue is drained first so the key meets the state that earlier posts set up, and again
  // afterwards for what the handler posted.
  RunMessages();
  // The key counts as used only when a focused window's procedure set a nonzero Result.
  const bool used = focus_ && Send(focus_, {msg, wParam, lParam, 0}) != 0;
  RunMessages();
  return used;
}

bool SimPlatform::KeyDown(TVirtualKey key, TShiftState shift) {
  // With Alt held the key goes as WM_SYSKEYDOWN; lParam carries the shift state.
  return DeliverKey((shift & ssAlt) ? WM_SYSKEYDOWN : WM_KEYDOWN, key, shift);
}

bool SimPlatform::KeyUp(TVirtualKey key, TShiftState shift) {
  return DeliverKey((shift & ssAlt) ? WM_SYSKEYUP : WM_KEYUP, key, shift);
}

void SimPlatform::PressKey(TVirtualKey key, TShiftState shift) {
  KeyDown(key, shift);
  KeyUp(key, shift);
}

void SimPlatform::Char(std::uint32_t codePoint) { DeliverKey(WM_CHAR, codePoint, 0); }

void SimPlatform::SetWindowCursor(HWND window, HCURSOR cursor) {
  if (Window* w = Find(window)) w->cursor = cursor;
}

HCURSOR SimPlatform::ShownCursor(HWND window) const {
  const Window* w = Find(window);
  return w ? w->cursor : nullptr;
}

bool SimPlatform::ShownOnScreen(HWND window) const {
  // A window counts as shown only if it and every ancestor are visible.
  for (; window; window = Parent(window)) {
    if (!IsWindowVisible(window)) return false;
  }
  return true;
}

// The last-made visible child under the point, searched down to the deepest one.
HWND SimPlatform::ChildAt(HWND window, TPoint screen) const {
  // windows_ is read in reverse handle order, so the later-made of two overlapping children wins.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if (it->second.params.WndParent != window || !it->second.visible) continue;
    const TPoint origin = ClientToScreen(window, {0, 0});
    // The point is made relative to this window's client origin, where the children's bounds live;
    // negating through int64 avoids overflow on INT_MIN.
    const TPoint local{SatAdd(screen.X, -std::int64_t{origin.X}),
                       SatAdd(screen.Y, -std::int64_t{origin.Y})};
    // Recursion returns the deepest child containing the point, or this window when no child does.
    if (PtInRect(it->second.params.Bounds, local)) return ChildAt(it->first, screen);
  }
  return window;
}

HWND SimPlatform::MouseTarget(TPoint screen) const {
  // Capture takes every mouse message, even one whose point lies outside the window.
  if (capture_) return capture_;
  // zOrder_ runs bottom to top, so reading it backwards tests the top-most window first.
  for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it) {
    if (ShownOnScreen(*it) && PtInRect(WindowRect(*it), screen)) return ChildAt(*it, screen);
  }
  return 0;
}

void SimPlatform::DeliverMouse(std::uint32_t msg, TPoint screen, std::uintptr_t keys) {
  RunMessages();
  const HWND target = MouseTarget(screen);
  if (target) {
    const TPoint origin = ClientToScreen(target, {0, 0});
    // The difference is taken in 64 bits before narrowing to the client coordinates packed into
    // lParam.
    const std::intptr_t point =
        MakeLParam(static_cast<int>(std::int64_t{screen.X} - origin.X),
                   static_cast<int>(std::int64_t{screen.Y} - origin.Y));
    // From keys only Shift and Control are kept; the button bits come from buttons_.
    Send(target, {msg, (keys & (MK_SHIFT | MK_CONTROL)) | buttons_, point, 0});
  }
  RunMessages();
}

void SimPlatform::MouseDown(TPoint screen, TMouseButton button, std::uintptr_t keys) {
  // While the capture is held, a press neither activates nor focuses anything.
  if (!capture_) {
    RunMessages();
    // A press activates and focuses the window pressed, as a toolkit's click focus does; a tool
    // window (the month list) leaves both where they are.
    const HWND target = MouseTarget(screen);
    // The target exists, so its top-level window exists too and Find cannot return null here.
    if (target && !(Find(TopLevel(target))->params.ExStyle & WS_EX_TOOLWINDOW)) {
      Activate(TopLevel(target));
      SetFocus(target);
    }
  }
  // The bit is set before delivery, so the down message's wParam already includes the pressed
  // button; MouseUp clears it first, so the up message no longer does.
  buttons_ |= ButtonBit(button);
  DeliverMouse(ButtonMessage(button, true), screen, keys);
}

void SimPlatform::MouseMove(TPoint screen, std::uintptr_t keys) {
  DeliverMouse(WM_MOUSEMOVE, screen, keys);
}

void SimPlatform::MouseUp(TPoint screen, TMouseButton button, std::uintptr_t keys) {
  buttons_ &= ~ButtonBit(button);
  DeliverMouse(ButtonMessage(button, false), screen, keys);
}

// ---- Message loop ----

void SimPlatform::PostMessage(HWND window, std::uint32_t msg, std::uintptr_t wParam,
                              std::intptr_t lParam) {
  // A message posted to a window that does not exist is dropped.
  if (Exists(window)) queue_.push_back({window, {msg, wParam, lParam, 0}});
}

void SimPlatform::RunMessages() {
  while (!queue_.empty()) {
    // Each message is taken out before it is sent, so a handler may post more, which run in this
    // same loop, or destroy windows.
    const auto [window, message] = queue_.front();
    queue_.pop_front();
    Send(window, message);
  }
}

std::uintptr_t SimPlatform::SetTimer(HWND window, std::uintptr_t id, unsigned ms) {
  if (!Exists(window)) return 0;
  // An id of 0 becomes 1, and setting an id that is already running restarts it.
  if (id == 0) id = 1;
  KillTimer(window, id);
  // Zero is raised to 1 ms; a zero interval would leave the timer due at the same moment forever
  // and Advance would never end.
  const unsigned interval = std::max(1u, ms);
  // The first firing is one interval after now: set at 0 with 100 ms, it fires at 100, then 200.
  timers_.push_back({window, id, interval, now_ + interval, timerOrder_++});
  return id;
}

void SimPlatform::KillTimer(HWND window, std::uintptr_t id) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == window && t.id == id; });
}

int SimPlatform::TimerCount(HWND window) const {
  return static_cast<int>(
      std::count_if(timers_.begin(), timers_.end(), [window](const Timer& t) { return t.window == window; }));
}

unsigned SimPlatform::TimerInterval(HWND window, std::uintptr_t id) const {
  for (const Timer& t : timers_) {
    if (t.window == window && t.id == id) return t.interval;
  }
  return 0;
}

void SimPlatform::Advance(int milliseconds) {
  // A negative step moves the clock by 0 but still runs the queued messages and the timers already
  // due.
  const std::int64_t until = now_ + std::max(0, milliseconds);
  RunMessages();
  for (;;) {
    // The earliest due timer is found each round, ties going to the lowest order.
    const auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == timers_.end() || next->due > until) break;
    // The clock stands at the firing time while the handler runs: with 100 ms from 0, Advance(250)
    // fires at 100 and 200 and then ends at 250.
    now_ = next->due;
    // Rescheduled before the handler runs, which may kill or restart the timer.
    next->due += next->interval;
    // A fresh order puts this timer behind the others due at the same later moment.
    next->order = timerOrder_++;
    // The handle is copied out because a handler's KillTimer or SetTimer can erase from timers_
    // and invalidate next.
    const HWND window = next->window;
    Send(window, {WM_TIMER, next->id, 0, 0});
    RunMessages();
  }
  now_ = until;
}

// ---- Helpers ----

SimPlatform::Window* SimPlatform::Find(HWND window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

const SimPlatform::Window* SimPlatform::Find(HWND window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

std::intptr_t SimPlatform::Send(HWND window, TMessage message) {
  const Window* w = Find(window);
  // With no window or no procedure the result is 0.
  if (!w || !w->proc) return 0;
  // A copy of the procedure: a handler may destroy or re-create windows while it runs.
  const TWindowProc proc = w->proc;
  proc(message);
  // Result is whatever the procedure left in the copy of the message it was given.
  return message.Result;
}

void SimPlatform::SendSize(HWND window) {
  // WM_SIZE carries the client size, not the window size.
  const TRect client = ClientRect(window);
  Send(window, MakeSizeMessage(client.Width(), client.Height()));
}

}  // namespace qv::sim

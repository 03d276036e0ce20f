/*
 * Each thread may install a platform with PlatformScope. Nested scopes restore the previous
 * platform, and without one DefaultPlatform gives a simulated platform for that thread. A platform
 * and its users track each other: users register when built and leave when destroyed. A platform
 * being destroyed detaches every remaining user, clearing its pointer before telling it. The rest
 * are fallback helpers: handing over the capture, frame thickness and drawing, and the classic
 * system colours.
 */
#include "qvcalendar/host/Platform.h"

#include <algorithm>
#include <utility>

#include "qvcalendar/host/Canvas.h"
#include "qvcalendar/host/sim/SimPlatform.h"

namespace qv {
namespace {

// Per thread, so each thread installs and restores its own platform.
thread_local Platform* installed = nullptr;

}  // namespace

Platform::~Platform() { ReleaseUsers(); }

void Platform::InvalidateRect(HWND window, const TRect&) { InvalidateWindow(window); }

TRect Platform::PaintRect(HWND window) const { return ClientRect(window); }

void Platform::ReleaseUsers() {
  // A user told may end others (a control owning a timer), which then leave the list themselves.
  while (!users_.empty()) {
    // Taken from the back and detached before it is told, so its own destructor skips the list.
    // Users it ends meanwhile still remove themselves.
    PlatformUser* user = users_.back();
    users_.pop_back();
    user->platform_ = nullptr;
    user->PlatformDestroyed();
  }
  // Uninstalls a destroyed installed platform so DefaultPlatform does not return it.
  if (installed == this) installed = nullptr;
}

PlatformUser::PlatformUser(Platform& platform) : platform_(&platform) {
  platform.users_.push_back(this);
}

PlatformUser::~PlatformUser() {
  if (!platform_) return;
  auto& users = platform_->users_;
  users.erase(std::remove(users.begin(), users.end(), this), users.end());
}

Platform& DefaultPlatform() {
  if (installed) return *installed;
  // Built on first use in each thread with today's date and kept until that thread ends.
  thread_local sim::SimPlatform fallback(SystemToday());
  return fallback;
}

PlatformScope::PlatformScope(Platform& platform) : previous_(installed) { installed = &platform; }

PlatformScope::~PlatformScope() { installed = previous_; }

void HandOverCapture(HWND& holder, HWND window,
                     const std::function<void(HWND, TMessage)>& send) {
  const HWND previous = std::exchange(holder, window);
  // The old holder hears of the change only when it differs from the new one, with the new holder
  // in LParam. Nothing is sent when there was no holder or the same window takes the capture
  // again.
  if (previous && previous != window) {
    send(previous, {WM_CAPTURECHANGED, 0, static_cast<std::intptr_t>(window), 0});
  }
}

void CallWindowProc(const TWindowProc& proc, HWND, std::uint32_t msg, std::uintptr_t wParam,
                    std::intptr_t lParam) {
  TMessage message{msg, wParam, lParam, 0};
  if (proc) proc(message);
}

int FrameThickness(std::uint32_t style, std::uint32_t exStyle) {
  // A border and a client edge together make a frame 3 pixels thick.
  return ((style & WS_BORDER) ? 1 : 0) + ((exStyle & WS_EX_CLIENTEDGE) ? 2 : 0);
}

void PaintDefaultFrame(TPaintDevice& device, TRect bounds, std::uint32_t style,
                       std::uint32_t exStyle) {
  TCanvas canvas(device);
  if (style & WS_BORDER) {
    canvas.Brush().SetStyle(bsClear);
    canvas.Pen().Color = clWindowFrame;
    canvas.Rectangle(bounds.Left, bounds.Top, bounds.Right, bounds.Bottom);
    // The border takes one pixel on each side, so the sunken edge is drawn inside it.
    InflateRect(bounds, -1, -1);
  }
  if (exStyle & WS_EX_CLIENTEDGE) DrawEdge(canvas, bounds, EDGE_SUNKEN, BF_RECT);
}

TColor ClassicSysColor(int index) {
  switch (index) {
    case 5: return 0xFFFFFF;   // window
    case 8: return 0x000000;   // window text
    case 13: return 0x800000;  // highlight
    case 14: return 0xFFFFFF;  // highlight text
    case 15: return 0xC0C0C0;  // button face
    case 16: return 0x808080;  // button shadow
    case 17: return 0x808080;  // grey (disabled) text
    case 18: return 0x000000;  // button text
    case 20: return 0xFFFFFF;  // button highlight
    case 21: return 0x000000;  // 3D dark shadow
    default: return 0x000000;
  }
}

TColor ColorToRGB(TColor color) { return ColorToRGB(color, &DefaultPlatform()); }

TColor ColorToRGB(TColor color, Platform* platform) {
  if (!IsSystemColor(color)) return color;
  const int index = SystemColorIndex(color);
  // Without a platform, the fixed classic table answers.
  return platform ? platform->SysColor(index) : ClassicSysColor(index);
}

}  // namespace qv

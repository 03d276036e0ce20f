#include "host/Platform.h"

#include <utility>

#include "host/sim/SimPlatform.h"

namespace qv {
namespace {

Platform*& Installed() {
  static Platform* platform = nullptr;
  return platform;
}

}  // namespace

Platform& CurrentPlatform() {
  if (Platform* p = Installed()) return *p;
  static sim::SimPlatform fallback(SystemToday());
  return fallback;
}

PlatformScope::PlatformScope(Platform& platform) : previous_(Installed()) {
  Installed() = &platform;
}

PlatformScope::~PlatformScope() { Installed() = previous_; }

void SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                  std::uint32_t flags) {
  CurrentPlatform().SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
}

void PostMessage(HWND window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  CurrentPlatform().PostMessage(window, msg, wParam, lParam);
}

std::uintptr_t SetTimer(HWND window, std::uintptr_t id, unsigned ms) {
  return CurrentPlatform().SetTimer(window, id, ms);
}

void KillTimer(HWND window, std::uintptr_t id) { CurrentPlatform().KillTimer(window, id); }

void SetParent(HWND window, HWND parent) { CurrentPlatform().SetParent(window, parent); }

void HandOverCapture(HWND& holder, HWND window,
                     const std::function<void(HWND, TMessage)>& send) {
  const HWND previous = std::exchange(holder, window);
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
  return ((style & WS_BORDER) ? 1 : 0) + ((exStyle & WS_EX_CLIENTEDGE) ? 2 : 0);
}

TColor ColorToRGB(TColor color) {
  return IsSystemColor(color) ? CurrentPlatform().SysColor(SystemColorIndex(color)) : color;
}

}  // namespace qv

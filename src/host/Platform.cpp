#include "host/Platform.h"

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

int FrameThickness(std::uint32_t style, std::uint32_t exStyle) {
  return ((style & WS_BORDER) ? 1 : 0) + ((exStyle & WS_EX_CLIENTEDGE) ? 2 : 0);
}

TColor ColorToRGB(TColor color) {
  return IsSystemColor(color) ? CurrentPlatform().SysColor(SystemColorIndex(color)) : color;
}

}  // namespace qv

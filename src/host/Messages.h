#pragma once
// Window messages, with the values and names the host uses.

#include <cstdint>

namespace qv {

using HWND = std::uintptr_t;  // 0 = no window

constexpr std::uint32_t WM_SIZE = 0x0005;
constexpr std::uint32_t WM_PAINT = 0x000F;
constexpr std::uint32_t WM_NCPAINT = 0x0085;
constexpr std::uint32_t WM_TIMER = 0x0113;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_CAPTURECHANGED = 0x0215;
constexpr std::uint32_t CM_BASE = 0xB000;
constexpr std::uint32_t CM_FONTCHANGED = CM_BASE + 9;
constexpr std::uint32_t CM_CTL3DCHANGED = CM_BASE + 16;

struct TMessage {
  std::uint32_t Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

// WM_SIZE carries the new client width and height in the low and high words of LParam.
inline TMessage MakeSizeMessage(int clientWidth, int clientHeight) {
  const auto w = static_cast<std::uint32_t>(clientWidth) & 0xFFFF;
  const auto h = static_cast<std::uint32_t>(clientHeight) & 0xFFFF;
  return {WM_SIZE, 0, static_cast<std::intptr_t>(w | (h << 16)), 0};
}

}  // namespace qv

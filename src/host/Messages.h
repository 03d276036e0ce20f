#pragma once
// Window messages, with the values and names the host uses.

#include <cstdint>

#include "qvcalendar/host/Export.h"
#include "qvcalendar/host/Geometry.h"

namespace qv {

using HWND = std::uintptr_t;  // 0 = no window

constexpr std::uint32_t WM_SIZE = 0x0005;
constexpr std::uint32_t WM_SETFOCUS = 0x0007;
constexpr std::uint32_t WM_KILLFOCUS = 0x0008;
constexpr std::uint32_t WM_PAINT = 0x000F;
constexpr std::uint32_t WM_DRAWITEM = 0x002B;
constexpr std::uint32_t WM_NCPAINT = 0x0085;
// Keys go to the window with the keyboard focus: WParam the virtual-key code (host/Keys.h),
// LParam the shift state (ssShift, ssCtrl, ssAlt) as the key went down or up. A key pressed
// with Alt arrives as WM_SYSKEYDOWN. The result is 1 when the window used the key, 0 when it
// leaves the key to whoever holds the window.
constexpr std::uint32_t WM_KEYDOWN = 0x0100;
constexpr std::uint32_t WM_KEYUP = 0x0101;
constexpr std::uint32_t WM_CHAR = 0x0102;  // WParam: the character's code point
constexpr std::uint32_t WM_SYSKEYDOWN = 0x0104;
constexpr std::uint32_t WM_SYSKEYUP = 0x0105;
constexpr std::uint32_t WM_TIMER = 0x0113;
constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
constexpr std::uint32_t WM_CAPTURECHANGED = 0x0215;
constexpr std::uint32_t CM_BASE = 0xB000;
constexpr std::uint32_t CM_FONTCHANGED = CM_BASE + 9;
constexpr std::uint32_t CM_CTL3DCHANGED = CM_BASE + 16;
// Notifications a parent reflects back to the control they concern.
constexpr std::uint32_t CN_BASE = 0xBC00;
constexpr std::uint32_t CN_DRAWITEM = CN_BASE + WM_DRAWITEM;

// Keys and buttons held during a mouse message, in its WParam.
constexpr std::uintptr_t MK_LBUTTON = 0x0001;
constexpr std::uintptr_t MK_RBUTTON = 0x0002;
constexpr std::uintptr_t MK_SHIFT = 0x0004;
constexpr std::uintptr_t MK_CONTROL = 0x0008;
constexpr std::uintptr_t MK_MBUTTON = 0x0010;

struct QV_CORE_EXPORT TMessage {
  std::uint32_t Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

// Two 16-bit halves in one LParam: x (or width) low, y (or height) high.
inline std::intptr_t MakeLParam(int low, int high) {
  const auto lo = static_cast<std::uint32_t>(low) & 0xFFFF;
  const auto hi = static_cast<std::uint32_t>(high) & 0xFFFF;
  return static_cast<std::intptr_t>(lo | (hi << 16));
}

// WM_SIZE carries the new client width and height in the low and high words of LParam.
inline TMessage MakeSizeMessage(int clientWidth, int clientHeight) {
  return {WM_SIZE, 0, MakeLParam(clientWidth, clientHeight), 0};
}

// The client point of a mouse message: two signed 16-bit coordinates, as the system packs them.
inline TPoint MousePoint(const TMessage& message) {
  const auto bits = static_cast<std::uint32_t>(message.LParam);
  return {static_cast<std::int16_t>(bits & 0xFFFF), static_cast<std::int16_t>(bits >> 16)};
}

// What WM_DRAWITEM (reflected as CN_DRAWITEM) carries, by pointer in LParam.
constexpr std::uint32_t ODS_SELECTED = 0x0001;
class TPaintDevice;
struct QV_CORE_EXPORT TDrawItemStruct {
  int itemID = -1;  // -1: the list is empty
  std::uint32_t itemState = 0;
  TPaintDevice* hDC = nullptr;
  TRect rcItem;
};

}  // namespace qv

#pragma once
// The window services the host layer needs of the system it runs on. SimPlatform implements them
// in memory for tests and headless use; the Qt backend implements them with real widgets.
//
// One platform serves the whole process, like the window system it stands for. Until an
// application installs one, a SimPlatform whose today is the system date serves.

#include <functional>
#include <memory>

#include "host/Canvas.h"
#include "host/Color.h"
#include "host/Dates.h"
#include "host/Geometry.h"
#include "host/Messages.h"

namespace qv {

// Window styles, with the host's values.
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x00000200;

struct TCreateParams {
  std::uint32_t Style = 0;
  std::uint32_t ExStyle = 0;
  TRect Bounds;  // outer rectangle
};

using TWindowProc = std::function<void(TMessage&)>;

class Platform {
 public:
  virtual ~Platform() = default;

  virtual TDate Today() = 0;
  // Resolves a system colour index (clSystemColor + index) to 0x00BBGGRR.
  virtual TColor SysColor(int index) = 0;

  // Creates a window that receives its messages through proc. Nothing is sent during creation; the
  // caller delivers the first WM_SIZE once it knows the handle.
  virtual HWND CreateWindow(const TCreateParams& params, TWindowProc proc) = 0;
  virtual void DestroyWindow(HWND window) = 0;
  // Moves and sizes a window (outer rectangle); sends WM_SIZE when the client size changed.
  virtual void SetWindowPos(HWND window, const TRect& bounds) = 0;
  virtual TRect WindowRect(HWND window) const = 0;
  // Client rectangle, origin (0, 0).
  virtual TRect ClientRect(HWND window) const = 0;
  // Asks for the window to be repainted later.
  virtual void InvalidateWindow(HWND window) = 0;

  // The device that a WM_PAINT paints the client area on, between BeginPaint and EndPaint. Null
  // when the window does not exist.
  virtual TPaintDevice* BeginPaint(HWND window) = 0;
  virtual void EndPaint(HWND window, TPaintDevice* device) = 0;

  // A device over the whole window, frame included, origin at the window's top-left corner;
  // every GetWindowDC is paired with a ReleaseDC. Null when the window does not exist.
  virtual TPaintDevice* GetWindowDC(HWND window) = 0;
  virtual void ReleaseDC(HWND window, TPaintDevice* device) = 0;
  // The system's own painting of the window frame.
  virtual void DefaultNonClientPaint(HWND window) = 0;

  // An off-screen image of the given size that can be drawn on and copied onto another device.
  virtual std::unique_ptr<TOffscreenDevice> CreateOffscreen(int width, int height) = 0;
};

Platform& CurrentPlatform();

// Installs a platform for the lifetime of the scope and restores the previous one afterwards.
class PlatformScope {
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
int FrameThickness(std::uint32_t style, std::uint32_t exStyle);
}  // namespace qv

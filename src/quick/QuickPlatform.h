#pragma once
// The window system of one calendar item in a Qt Quick scene. Its windows (the calendar's and the
// month list's) live in memory, as the simulated platform's do, with the item's scene as their
// screen; they are painted into images at the scene's device pixel ratio, which the item and the
// list's overlay show. Messages and timers run on Qt's event loop, in real time.

#include <QElapsedTimer>
#include <QImage>
#include <QPalette>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "qvcalendar/host/sim/SimPlatform.h"
#include "qvcalendar/qt/QtPaintDevice.h"

namespace qv::quick {

class QuickPlatform : public sim::SimPlatform {
 public:
  // changed: some window waits for a repaint, was shown, hidden or moved. part, when not null, is
  // all that changed: a rectangle of the window's, in scene coordinates.
  using Changed = std::function<void(HWND window, const TRect* part)>;
  explicit QuickPlatform(Changed changed);
  ~QuickPlatform() override;

  TDate Today() override;
  TColor SysColor(int index) override;

  TPaintDevice* BeginPaint(HWND window) override;
  void EndPaint(HWND window, TPaintDevice* device) override;
  TPaintDevice* GetWindowDC(HWND window) override;
  void ReleaseDC(HWND window, TPaintDevice* device) override;
  void DefaultNonClientPaint(HWND window) override;
  std::unique_ptr<TOffscreenDevice> CreateOffscreen(int width, int height) override;

  void InvalidateWindow(HWND window) override;
  void InvalidateRect(HWND window, const TRect& rect) override;
  void MoveWindow(HWND window, const TRect& bounds) override;
  void SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                    std::uint32_t flags) override;
  void PostMessage(HWND window, std::uint32_t msg, std::uintptr_t wParam,
                   std::intptr_t lParam) override;
  std::uintptr_t SetTimer(HWND window, std::uintptr_t id, unsigned ms) override;

  void SetPalette(const QPalette& palette, QPalette::ColorGroup group);
  void SetRatio(qreal ratio);
  // An invalid day gives today back to the clock.
  void SetFixedToday(std::optional<TDate> today) { fixedToday_ = today; }

  // The whole window, frame and client area, as painted last. The item paints what waits for a
  // repaint (UpdateWindow) while polishing, on its own thread: a scene may draw the picture on
  // its render thread, where the calendar's timers and the application's JavaScript must not run.
  const QImage& Picture(HWND window) { return SurfaceOf(window).image; }

 private:
  struct Surface {
    QImage image;  // the whole window at the ratio
    std::unique_ptr<QPainter> painter;
    std::unique_ptr<qt::QtPaintDevice> device;
  };
  Surface& SurfaceOf(HWND window);
  // Opens a painter on the window's image: the client area (translated and clipped to the part
  // being painted) or the whole window.
  qt::QtPaintDevice* Open(HWND window, bool client);
  void Close(HWND window);
  void Tick();
  void Pump();

  Changed changed_;
  QPalette palette_;
  QPalette::ColorGroup group_ = QPalette::Active;
  qreal ratio_ = 1;
  std::optional<TDate> fixedToday_;
  std::map<HWND, Surface> surfaces_;
  qt::QtTextCache texts_;
  QTimer pump_;    // delivers posted messages once control is back in the event loop
  QTimer ticker_;  // moves the clock on while a window timer runs
  QElapsedTimer clock_;
  qint64 told_ = 0;  // milliseconds of the clock given to the windows so far
};

}  // namespace qv::quick

#pragma once
// An in-memory window system: windows with bounds and styles, synchronous WM_SIZE delivery,
// repaint requests that tests can count, the classic system colours and a fixed today.

#include <map>

#include "host/Platform.h"
#include "host/RecordingDevice.h"

namespace qv::sim {

class SimPlatform : public Platform {
 public:
  explicit SimPlatform(TDate today);

  TDate Today() override { return today_; }
  void SetToday(TDate today) { today_ = today; }

  TColor SysColor(int index) override;

  HWND CreateWindow(const TCreateParams& params, TWindowProc proc) override;
  void DestroyWindow(HWND window) override;
  void SetWindowPos(HWND window, const TRect& bounds) override;
  TRect WindowRect(HWND window) const override;
  TRect ClientRect(HWND window) const override;
  void InvalidateWindow(HWND window) override;
  // A paint lands on the window's screen recording, which starts afresh with every paint.
  TPaintDevice* BeginPaint(HWND window) override;
  void EndPaint(HWND window, TPaintDevice* device) override;
  TPaintDevice* GetWindowDC(HWND window) override;
  void ReleaseDC(HWND window, TPaintDevice* device) override;
  void DefaultNonClientPaint(HWND window) override;
  // Off-screen images are recordings that draw themselves again where they are copied.
  std::unique_ptr<TOffscreenDevice> CreateOffscreen(int width, int height) override;

  // Inspection for tests.
  bool Exists(HWND window) const { return windows_.count(window) != 0; }
  int InvalidateCount(HWND window) const;
  void ResetInvalidateCount(HWND window);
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
    TCreateParams params;
    TWindowProc proc;
    int invalidations = 0;
    int defaultFramePaints = 0;
    RecordingDevice windowDrawing;
    RecordingDevice screen;
  };
  Window* Find(HWND window);
  const Window* Find(HWND window) const;
  void SendSize(HWND window);

  TDate today_;
  std::map<HWND, Window> windows_;
  HWND nextHandle_ = 1;
  int created_ = 0;
  int openWindowDCs_ = 0;
  int offscreens_ = 0;
};

}  // namespace qv::sim

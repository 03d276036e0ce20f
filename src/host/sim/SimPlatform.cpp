#include "host/sim/SimPlatform.h"

#include <algorithm>

namespace qv::sim {
namespace {

// The classic Windows palette, indexed by system colour number.
TColor ClassicColor(int index) {
  switch (index) {
    case 5: return 0xFFFFFF;   // window
    case 8: return 0x000000;   // window text
    case 13: return 0x800000;  // highlight
    case 14: return 0xFFFFFF;  // highlight text
    case 15: return 0xC0C0C0;  // button face
    case 16: return 0x808080;  // button shadow
    case 18: return 0x000000;  // button text
    case 20: return 0xFFFFFF;  // button highlight
    case 21: return 0x000000;  // 3D dark shadow
    default: return 0x000000;
  }
}

}  // namespace

SimPlatform::SimPlatform(TDate today) : today_(today) {}

TColor SimPlatform::SysColor(int index) { return ClassicColor(index); }

HWND SimPlatform::CreateWindow(const TCreateParams& params, TWindowProc proc) {
  const HWND handle = nextHandle_++;
  windows_[handle].params = params;
  windows_[handle].proc = std::move(proc);
  ++created_;
  return handle;
}

void SimPlatform::DestroyWindow(HWND window) { windows_.erase(window); }

void SimPlatform::SetWindowPos(HWND window, const TRect& bounds) {
  Window* w = Find(window);
  if (!w) return;
  const TRect oldClient = ClientRect(window);
  w->params.Bounds = bounds;
  if (ClientRect(window) != oldClient) SendSize(window);
}

TRect SimPlatform::WindowRect(HWND window) const {
  const Window* w = Find(window);
  return w ? w->params.Bounds : TRect{};
}

TRect SimPlatform::ClientRect(HWND window) const {
  const Window* w = Find(window);
  if (!w) return {};
  const int frame = 2 * FrameThickness(w->params.Style, w->params.ExStyle);
  return {0, 0, std::max(0, w->params.Bounds.Width() - frame),
          std::max(0, w->params.Bounds.Height() - frame)};
}

void SimPlatform::InvalidateWindow(HWND window) {
  if (Window* w = Find(window)) ++w->invalidations;
}

int SimPlatform::InvalidateCount(HWND window) const {
  const Window* w = Find(window);
  return w ? w->invalidations : 0;
}

void SimPlatform::ResetInvalidateCount(HWND window) {
  if (Window* w = Find(window)) w->invalidations = 0;
}

const TCreateParams* SimPlatform::Params(HWND window) const {
  const Window* w = Find(window);
  return w ? &w->params : nullptr;
}

TPaintDevice* SimPlatform::BeginPaint(HWND window) {
  Window* w = Find(window);
  if (!w) return nullptr;
  w->screen.Clear();
  return &w->screen;
}

void SimPlatform::EndPaint(HWND, TPaintDevice*) {}

const RecordingDevice* SimPlatform::Screen(HWND window) const {
  const Window* w = Find(window);
  return w ? &w->screen : nullptr;
}

TPaintDevice* SimPlatform::GetWindowDC(HWND window) {
  Window* w = Find(window);
  if (!w) return nullptr;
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

SimPlatform::Window* SimPlatform::Find(HWND window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

const SimPlatform::Window* SimPlatform::Find(HWND window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

void SimPlatform::SendSize(HWND window) {
  const TRect client = ClientRect(window);
  TMessage message = MakeSizeMessage(client.Width(), client.Height());
  // Copy the procedure: a handler may destroy or re-create windows while it runs.
  TWindowProc proc = Find(window)->proc;
  if (proc) proc(message);
}

}  // namespace qv::sim

/*
 * Hosts the simulated windows of one Qt Quick item. Each window gets a Surface whose image is
 * sized from its bounds times the device pixel ratio, and a paint opens a QPainter on that image
 * through Open and ends through Close. Invalidations, moves and ratio changes are reported through
 * the changed callback, with a part in scene coordinates when a rectangle is known. Posted
 * messages run from a zero-delay single-shot timer, and window timers advance from a 10 ms ticker
 * that reads an elapsed-time clock.
 */
#include "qvcalendar/quick/QuickPlatform.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "qvcalendar/host/Canvas.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtImageDevice.h"

namespace qv::quick {

QuickPlatform::QuickPlatform(Changed changed)
    : sim::SimPlatform(SystemToday()), changed_(std::move(changed)) {
  // Several posts made before control returns to the event loop restart this same timer, so one
  // Pump delivers them all.
  pump_.setSingleShot(true);
  pump_.setInterval(0);
  QObject::connect(&pump_, &QTimer::timeout, [this] { Pump(); });
  // Ten milliseconds: finer than any interval the calendar sets (the list scrolls every 50).
  ticker_.setInterval(10);
  QObject::connect(&ticker_, &QTimer::timeout, [this] { Tick(); });
  clock_.start();
  SetScreenSize(1 << 20, 1 << 20);
}

QuickPlatform::~QuickPlatform() {
  // Each device holds the text cache, and texts_ is destroyed before surfaces_ because it is
  // declared after it, so the devices are released here. Each device goes before the painter it
  // draws through.
  for (auto& [window, surface] : surfaces_) {
    surface.device.reset();
    surface.painter.reset();
  }
}

TDate QuickPlatform::Today() { return fixedToday_ ? *fixedToday_ : SystemToday(); }

TColor QuickPlatform::SysColor(int index) {
  return qt::FromQColor(qt::SystemColor(index, palette_, group_));
}

void QuickPlatform::SetPalette(const QPalette& palette, QPalette::ColorGroup group) {
  palette_ = palette;
  group_ = group;
}

void QuickPlatform::SetRatio(qreal ratio) {
  // A non-positive or unchanged ratio is ignored. Otherwise each image is dropped so that
  // SurfaceOf builds it again at the new size, and the item is told with a null window and no
  // part.
  if (ratio <= 0 || ratio == ratio_) return;
  ratio_ = ratio;
  for (auto& [window, surface] : surfaces_) {
    surface.image = QImage();
    SimPlatform::InvalidateWindow(window);
    surface.painter.reset();
  }
  if (changed_) changed_(0, nullptr);
}

// ---- Painting ----

QuickPlatform::Surface& QuickPlatform::SurfaceOf(HWND window) {
  Surface& surface = surfaces_[window];
  const TRect bounds = WindowRect(window);
  // Device pixels are rounded up: a 101-pixel-wide window at ratio 1.5 gives ceil(151.5) = 152. A
  // negative width counts as 0.
  const QSize size(static_cast<int>(std::ceil(std::max(0, bounds.Width()) * ratio_)),
                   static_cast<int>(std::ceil(std::max(0, bounds.Height()) * ratio_)));
  if (surface.image.size() != size && !surface.painter) {
    surface.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    surface.image.setDevicePixelRatio(ratio_);
    surface.image.fill(Qt::white);
    // A new image has nothing on it yet: the whole window, frame too, is painted again.
    SimPlatform::InvalidateWindow(window);
    // The new image starts white, so the frame is asked for at once with WM_NCPAINT.
    if (const TWindowProc proc = WindowProc(window)) {
      TMessage frame{WM_NCPAINT, 0, 0, 0};
      proc(frame);
    }
  }
  return surface;
}

qt::QtPaintDevice* QuickPlatform::Open(HWND window, bool client) {
  Surface& surface = SurfaceOf(window);
  // Opens do not nest: a second Open while a painter is open gives null. An empty image gives null
  // too, as for a zero-width window.
  if (surface.painter || surface.image.isNull()) return nullptr;
  surface.painter = std::make_unique<QPainter>(&surface.image);
  const TRect bounds = WindowRect(window);
  const TRect area = ClientRect(window);
  if (client) {
    const TPoint origin = ClientToScreen(window, {0, 0});
    // The image covers the whole window, so the client origin is moved from its screen position to
    // its offset inside the window bounds.
    surface.painter->translate(origin.X - bounds.Left, origin.Y - bounds.Top);
    const TRect part = PaintRect(window);
    surface.painter->setClipRect(QRect(part.Left, part.Top, part.Width(), part.Height()));
    surface.device = std::make_unique<qt::QtPaintDevice>(
        *surface.painter, QRect(0, 0, area.Width(), area.Height()), &texts_);
  } else {
    surface.device = std::make_unique<qt::QtPaintDevice>(
        *surface.painter, QRect(0, 0, bounds.Width(), bounds.Height()), &texts_);
  }
  return surface.device.get();
}

void QuickPlatform::Close(HWND window) {
  const auto it = surfaces_.find(window);
  if (it == surfaces_.end()) return;
  it->second.device.reset();
  it->second.painter.reset();
}

TPaintDevice* QuickPlatform::BeginPaint(HWND window) {
  SurfaceOf(window);  // a new image asks for the whole window before the part is taken
  if (!SimPlatform::BeginPaint(window)) return nullptr;
  return Open(window, true);
}

void QuickPlatform::EndPaint(HWND window, TPaintDevice*) { Close(window); }

TPaintDevice* QuickPlatform::GetWindowDC(HWND window) {
  if (!Exists(window)) return nullptr;
  return Open(window, false);
}

void QuickPlatform::ReleaseDC(HWND window, TPaintDevice*) { Close(window); }

void QuickPlatform::DefaultNonClientPaint(HWND window) {
  const TCreateParams* params = Params(window);
  if (!params) return;
  TPaintDevice* device = GetWindowDC(window);
  if (!device) return;
  const TRect bounds = WindowRect(window);
  PaintDefaultFrame(*device, {0, 0, bounds.Width(), bounds.Height()}, params->Style,
                        params->ExStyle);
  ReleaseDC(window, device);
}

std::unique_ptr<TOffscreenDevice> QuickPlatform::CreateOffscreen(int width, int height) {
  return std::make_unique<qt::QtImageDevice>(width, height, &texts_, QImage(), nullptr, ratio_);
}

// ---- What the item is told ----

void QuickPlatform::InvalidateWindow(HWND window) {
  SimPlatform::InvalidateWindow(window);
  if (changed_) changed_(window, nullptr);
}

void QuickPlatform::InvalidateRect(HWND window, const TRect& rect) {
  SimPlatform::InvalidateRect(window, rect);
  if (!changed_) return;
  const TPoint origin = ClientToScreen(window, {0, 0});
  // Client coordinates become scene coordinates by adding the client origin. With the origin at
  // (10, 20), the client rectangle (0, 0, 5, 5) is reported as (10, 20, 15, 25).
  const TRect scene{rect.Left + origin.X, rect.Top + origin.Y, rect.Right + origin.X,
                    rect.Bottom + origin.Y};
  changed_(window, &scene);
}

void QuickPlatform::MoveWindow(HWND window, const TRect& bounds) {
  SimPlatform::MoveWindow(window, bounds);
  if (changed_) changed_(window, nullptr);
}

void QuickPlatform::SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                                 std::uint32_t flags) {
  SimPlatform::SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
  if (changed_) changed_(window, nullptr);
}

// ---- Messages and time ----

void QuickPlatform::PostMessage(HWND window, std::uint32_t msg, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  SimPlatform::PostMessage(window, msg, wParam, lParam);
  pump_.start();
}

void QuickPlatform::Pump() { RunMessages(); }

std::uintptr_t QuickPlatform::SetTimer(HWND window, std::uintptr_t id, unsigned ms) {
  const std::uintptr_t set = SimPlatform::SetTimer(window, id, ms);
  if (set && !ticker_.isActive()) {
    // The clock is read as the ticker starts, so the first tick passes on only the time since
    // then.
    told_ = clock_.elapsed();
    ticker_.start();
  }
  return set;
}

void QuickPlatform::Tick() {
  const qint64 now = clock_.elapsed();
  // A late tick passes on at most one second, however long the event loop stalled.
  const auto step = static_cast<int>(std::min<qint64>(now - told_, 1000));
  told_ = now;
  Advance(step);
  bool running = false;
  // Only windows that have a surface are checked. The ticker stops once none of them has a timer,
  // and SetTimer starts it again.
  for (const auto& [window, surface] : surfaces_) running = running || TimerCount(window) > 0;
  if (!running) ticker_.stop();
}

}  // namespace qv::quick

#pragma once
// The host's window services on Qt 6 Widgets: every host window is a QWidget (a child of another
// host window, of an application's widget, or a window of its own on the desktop), and the window
// system's messages reach the window procedures as the host's window messages.
//
// What Qt does not have in the host's form is kept here:
// - The capture: a press on a host window captures the mouse for it until its last button is
//   released. Qt delivers a held button's moves and release to the widget that took the press;
//   they are handed on to whichever host window holds the capture now (the month popup takes it
//   over from the calendar while the button stays down). The holder hears WM_CAPTURECHANGED when
//   another host window takes it, when the application loses the activation, when a Qt popup
//   (a menu) opens, or when a press reaches a widget outside the host's windows.
// - The frame of WS_BORDER and WS_EX_CLIENTEDGE windows: the widget covers the outer rectangle;
//   the client area, its coordinates and its painting start inside the frame, and the frame is
//   painted (WM_NCPAINT) before the client area on every paint.
// - Size changes are told synchronously (WM_SIZE) when the host moves a window, and when Qt
//   resizes one (a window manager, a screen change), each new client size once.
// - Tool windows (WS_EX_TOOLWINDOW) are frameless windows that never take the activation or the
//   keyboard focus; WS_EX_TOPMOST keeps a window above the application's others.

#include <QColor>
#include <QCursor>
#include <QDate>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "qvcalendar/host/Platform.h"
#include "qvcalendar/qt/Export.h"

class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace qv::qt {

class QtPaintDevice;
class QtTextCache;

class QV_WIDGETS_EXPORT QtPlatform : public QObject, public Platform {
 public:
  // Needs a QApplication.
  QtPlatform();
  ~QtPlatform() override;

  // The system clock's date, or the day fixed with SetToday (an invalid QDate goes back to the
  // clock).
  TDate Today() override;
  void SetToday(const QDate& day);
  // The palette of the window being painted (its widget's, which an application may set on the
  // calendar widget), else the application's: highlight, highlighted text, button face, shadow,
  // text, light and dark follow the desktop's colours.
  TColor SysColor(int index) override;

  HWND CreateWindow(const TCreateParams& params, TWindowProc proc) override;
  void DestroyWindow(HWND window) override;
  void MoveWindow(HWND window, const TRect& bounds) override;
  void SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy,
                    std::uint32_t flags) override;
  TRect WindowRect(HWND window) const override;
  TRect ClientRect(HWND window) const override;
  bool IsWindowVisible(HWND window) const override;
  void SetParent(HWND window, HWND parent) override;
  TPoint ClientToScreen(HWND window, TPoint point) const override;
  // The screen under the pointer.
  TRect ScreenRect() const override;
  TWindowProc WindowProc(HWND window) const override;

  void SetCapture(HWND window) override;
  void ReleaseCapture() override;
  HWND GetCapture() const override { return capture_; }
  // The host window that is the application's active window, or holds its focus widget; 0 when
  // neither is a host window.
  HWND GetActiveWindow() const override;
  HWND GetFocus() const override;

  // Qt's key and focus events for a host window, from its own widget or from a widget that takes
  // the focus for it (the calendar widget): whether the window used the key.
  bool KeyEvent(HWND window, QKeyEvent& event);
  void FocusEvent(HWND window, bool in);
  void SetWindowCursor(HWND window, HCURSOR cursor) override;

  void PostMessage(HWND window, std::uint32_t msg, std::uintptr_t wParam,
                   std::intptr_t lParam) override;
  std::uintptr_t SetTimer(HWND window, std::uintptr_t id, unsigned ms) override;
  void KillTimer(HWND window, std::uintptr_t id) override;
  void InvalidateWindow(HWND window) override;
  void InvalidateRect(HWND window, const TRect& rect) override;

  // Paint devices exist only while Qt paints the window: outside a paint these give null (and
  // GetWindowDC asks for a paint, which draws the frame).
  TPaintDevice* BeginPaint(HWND window) override;
  void EndPaint(HWND window, TPaintDevice* device) override;
  // The rectangle of the region Qt repaints that the paint in progress covers: Qt's region is
  // painted one rectangle at a time.
  TRect PaintRect(HWND window) const override;
  TPaintDevice* GetWindowDC(HWND window) override;
  void ReleaseDC(HWND window, TPaintDevice* device) override;
  void DefaultNonClientPaint(HWND window) override;
  std::unique_ptr<TOffscreenDevice> CreateOffscreen(int width, int height) override;

  // ---- Qt side ----
  // A handle for an application's widget, so that host windows can be made its children. The
  // handle lives as long as the widget; destroying it through the host leaves the widget alone.
  HWND WindowFor(QWidget* widget);
  // The widget of a host window; null when there is none.
  QWidget* Widget(HWND window) const;
  // The cursor Qt shows for a host cursor (null: the arrow).
  QCursor CursorFor(HCURSOR cursor);

 protected:
  void timerEvent(QTimerEvent* event) override;
  void customEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class HostWindow;
  struct Window {
    QPointer<QWidget> widget;
    bool foreign = false;  // an application's widget, not made by this platform
    TWindowProc proc;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    TRect bounds;          // as the host set it; the widget's own geometry is limited by Qt
    QSize toldSize{-1, -1};  // the client size last sent in WM_SIZE
    std::unique_ptr<QtTextCache> texts;
  };
  struct Paint {
    HWND window = 0;
    QtPaintDevice* client = nullptr;
    QtPaintDevice* whole = nullptr;
    TRect rect;  // the client paint's part, in client coordinates
  };
  struct TimerKey {
    HWND window;
    std::uintptr_t id;
    auto operator<=>(const TimerKey&) const = default;
  };

  Window* Find(HWND window);
  const Window* Find(HWND window) const;
  HWND HandleOf(const QWidget* widget) const;
  int Frame(const Window& w) const;
  // The message's result.
  std::intptr_t Send(HWND window, TMessage message);
  void TellSize(HWND window);
  void ApplyGeometry(Window& w);
  Qt::WindowFlags FlagsFor(const Window& w, bool hasParent) const;
  void Forget(HWND window);

  // From the host windows' widgets.
  void PaintWindow(HWND window, QWidget& widget, const QRegion& region);
  void WindowResized(HWND window);
  void MouseEvent(HWND window, QMouseEvent& event);

  std::unordered_map<HWND, Window> windows_;
  HWND nextHandle_ = 1;
  HWND capture_ = 0;
  Paint paint_;
  std::optional<TDate> today_;
  std::map<TimerKey, int> timers_;           // host timer -> Qt timer id
  std::unordered_map<int, TimerKey> timerKeys_;  // Qt timer id -> host timer
  std::unordered_map<HCURSOR, QCursor> cursors_;
  std::vector<QPointer<QWidget>> retired_;  // destroyed host windows awaiting deletion
  QImage spareImage_;  // the last off-screen image, for the next one of its size
};

// The platform of the Qt widgets of this process: made and installed as the current platform on
// first use (needs a QApplication), kept until the application object is destroyed.
QV_WIDGETS_EXPORT QtPlatform& ApplicationPlatform();

}  // namespace qv::qt

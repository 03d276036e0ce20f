#include "qvcalendar/qt/QtPlatform.h"

#include <QApplication>
#include <QBitmap>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimerEvent>

#include <algorithm>
#include <climits>
#include <utility>

#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtImageDevice.h"
#include "qvcalendar/qt/QtKeys.h"
#include "qvcalendar/qt/QtPaintDevice.h"

namespace qv::qt {
namespace {

// Qt refuses widgets larger than this; the host's bounds may be anything.
constexpr int MaxWidgetSide = QWIDGETSIZE_MAX;

int Clamp(std::int64_t v, int low, int high) {
  return static_cast<int>(std::clamp<std::int64_t>(v, low, high));
}

QRect WidgetGeometry(const TRect& bounds) {
  return QRect(bounds.Left, bounds.Top, Clamp(bounds.Width(), 0, MaxWidgetSide),
               Clamp(bounds.Height(), 0, MaxWidgetSide));
}

std::uintptr_t KeysOf(const QMouseEvent& event) {
  std::uintptr_t keys = 0;
  if (event.buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (event.buttons() & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

// The host message of a Qt mouse event; 0 for one the host has no message for. A double click
// arrives as a press, as the host's windows without double-click notification receive it.
std::uint32_t MessageOf(const QMouseEvent& event) {
  const bool press = event.type() == QEvent::MouseButtonPress ||
                     event.type() == QEvent::MouseButtonDblClick;
  switch (event.type()) {
    case QEvent::MouseMove:
      return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
      switch (event.button()) {
        case Qt::LeftButton: return press ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case Qt::RightButton: return press ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        case Qt::MiddleButton: return press ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        default: return 0;
      }
    default:
      return 0;
  }
}

// A message posted to a host window, carried through Qt's event queue in order.
class PostedMessage : public QEvent {
 public:
  static QEvent::Type Kind() {
    static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
    return kind;
  }
  PostedMessage(HWND window, TMessage message)
      : QEvent(Kind()), window(window), message(message) {}
  HWND window;
  TMessage message;
};

}  // namespace

// The widget of a host window: hands Qt's events to the platform.
class HostWindow : public QWidget {
 public:
  HostWindow(QtPlatform& platform, HWND handle, QWidget* parent, Qt::WindowFlags flags)
      : QWidget(parent, flags), platform_(&platform), handle_(handle) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    // Every paint covers all it repaints; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
  }
  ~HostWindow() override {
    if (platform_) platform_->Forget(handle_);
  }
  HWND Handle() const { return handle_; }
  void Detach() { platform_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (platform_) platform_->PaintWindow(handle_, *this, event->region());
  }
  void resizeEvent(QResizeEvent*) override {
    if (platform_) platform_->WindowResized(handle_);
  }
  void mousePressEvent(QMouseEvent* event) override { Mouse(*event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { Mouse(*event); }
  void mouseMoveEvent(QMouseEvent* event) override { Mouse(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Mouse(*event); }
  // Keys the window does not use go on to the parent, as Qt's widgets let them.
  void keyPressEvent(QKeyEvent* event) override {
    if (!platform_ || !platform_->KeyEvent(handle_, *event)) event->ignore();
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    if (!platform_ || !platform_->KeyEvent(handle_, *event)) event->ignore();
  }
  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    if (platform_) platform_->FocusEvent(handle_, true);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    if (platform_) platform_->FocusEvent(handle_, false);
  }

 private:
  void Mouse(QMouseEvent& event) {
    // Double clicks also reach whoever watches this widget (the Qt calendar widget's signal);
    // presses that the host has no message for go on to the parent, as Qt's widgets do.
    if (!platform_ || MessageOf(event) == 0) {
      event.ignore();
      return;
    }
    platform_->MouseEvent(handle_, event);
  }

  QtPlatform* platform_;
  HWND handle_;
};

QtPlatform::QtPlatform() { qApp->installEventFilter(this); }

QtPlatform::~QtPlatform() {
  // The controls forget their windows before the widgets go, so that nothing a widget still
  // delivers while it is deleted reaches them.
  ReleaseUsers();
  // Without an application object left, widgets can no longer be deleted: they are let go.
  const bool deleting = QCoreApplication::instance() != nullptr;
  if (deleting) qApp->removeEventFilter(this);
  std::vector<QPointer<QWidget>> own;
  for (auto& [handle, w] : windows_) {
    if (auto* host = dynamic_cast<HostWindow*>(w.widget.data())) host->Detach();
    if (!w.foreign && w.widget) own.push_back(w.widget);
  }
  for (auto& retired : retired_) own.push_back(retired);
  windows_.clear();
  if (deleting) {
    for (auto& widget : own) delete widget.data();
  }
}

// ---- Clock and colours ----

TDate QtPlatform::Today() {
  if (today_) return *today_;
  const QDate now = QDate::currentDate();
  TDate date = 0;
  TryEncodeDate(now.year(), now.month(), now.day(), date);
  return date;
}

void QtPlatform::SetToday(const QDate& day) {
  TDate date = 0;
  if (day.isValid() && TryEncodeDate(day.year(), day.month(), day.day(), date)) {
    today_ = date;
  } else {
    today_.reset();
  }
}

TColor QtPlatform::SysColor(int index) {
  // The palette of the window being painted (a widget's own palette reaches its children),
  // the application's otherwise.
  const Window* painting = Find(paint_.window);
  if (!painting) return FromQColor(SystemColor(index, QGuiApplication::palette(), QPalette::Active));
  const QWidget& widget = *painting->widget;
  return FromQColor(SystemColor(index, widget.palette(), DrawnGroup(widget)));
}

// ---- Windows ----

QtPlatform::Window* QtPlatform::Find(HWND window) {
  const auto it = windows_.find(window);
  return it == windows_.end() || !it->second.widget ? nullptr : &it->second;
}

const QtPlatform::Window* QtPlatform::Find(HWND window) const {
  const auto it = windows_.find(window);
  return it == windows_.end() || !it->second.widget ? nullptr : &it->second;
}

HWND QtPlatform::HandleOf(const QWidget* widget) const {
  if (const auto* host = dynamic_cast<const HostWindow*>(widget)) return host->Handle();
  for (const auto& [handle, w] : windows_) {
    if (w.widget == widget) return handle;
  }
  return 0;
}

int QtPlatform::Frame(const Window& w) const { return FrameThickness(w.style, w.exStyle); }

Qt::WindowFlags QtPlatform::FlagsFor(const Window& w, bool hasParent) const {
  if (hasParent) return Qt::Widget;
  Qt::WindowFlags flags = Qt::Window;
  if (w.exStyle & WS_EX_TOOLWINDOW) {
    // A tool window on the desktop (the month popup): no frame, never activated, never given the
    // keyboard focus, placed by the application rather than a window manager.
    flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
            Qt::X11BypassWindowManagerHint;
  }
  if (w.exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
  return flags;
}

HWND QtPlatform::CreateWindow(const TCreateParams& params, TWindowProc proc) {
  // A parent that does not exist yet (the handle the new window is about to get) is none.
  const Window* parent = Find(params.WndParent);
  QWidget* parentWidget = parent ? parent->widget.data() : nullptr;
  const HWND handle = nextHandle_++;
  Window& w = windows_[handle];
  w.proc = std::move(proc);
  w.style = params.Style;
  w.exStyle = params.ExStyle;
  w.bounds = params.Bounds;
  w.texts = std::make_unique<QtTextCache>();
  auto* widget = new HostWindow(*this, handle, parentWidget, FlagsFor(w, parentWidget));
  w.widget = widget;
  if (w.exStyle & WS_EX_TOOLWINDOW) widget->setAttribute(Qt::WA_ShowWithoutActivating);
  widget->setGeometry(WidgetGeometry(w.bounds));
  // The creator tells the window its first size itself.
  const TRect client = ClientRect(handle);
  w.toldSize = QSize(client.Width(), client.Height());
  if (params.Style & WS_VISIBLE) widget->show();
  return handle;
}

void QtPlatform::DestroyWindow(HWND window) {
  Window* w = Find(window);
  if (!w) return;
  if (w->foreign) {
    Forget(window);
    return;
  }
  // The window may be the one whose event is being handled: it disappears now and is deleted
  // once control is back in Qt's event loop. Its host children go with it.
  QPointer<QWidget> widget = w->widget;
  std::vector<HWND> gone{window};
  for (const auto& [handle, other] : windows_) {
    if (handle != window && other.widget && widget->isAncestorOf(other.widget)) {
      gone.push_back(handle);
    }
  }
  for (HWND handle : gone) {
    if (auto* host = dynamic_cast<HostWindow*>(Find(handle)->widget.data())) host->Detach();
    Forget(handle);
  }
  widget->hide();
  retired_.push_back(widget);
  std::erase_if(retired_, [](const QPointer<QWidget>& p) { return p.isNull(); });
  widget->deleteLater();
}

void QtPlatform::Forget(HWND window) {
  const auto it = windows_.find(window);
  if (it == windows_.end()) return;
  for (auto t = timers_.begin(); t != timers_.end();) {
    if (t->first.window == window) {
      killTimer(t->second);
      timerKeys_.erase(t->second);
      t = timers_.erase(t);
    } else {
      ++t;
    }
  }
  if (capture_ == window) capture_ = 0;
  if (paint_.window == window) paint_ = {};
  windows_.erase(it);
}

HWND QtPlatform::WindowFor(QWidget* widget) {
  if (!widget) return 0;
  if (const HWND known = HandleOf(widget)) return known;
  const HWND handle = nextHandle_++;
  Window& w = windows_[handle];
  w.widget = widget;
  w.foreign = true;
  const QRect g = widget->geometry();
  w.bounds = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
  connect(widget, &QObject::destroyed, this, [this, handle] { Forget(handle); });
  return handle;
}

QWidget* QtPlatform::Widget(HWND window) const {
  const Window* w = Find(window);
  return w ? w->widget.data() : nullptr;
}

void QtPlatform::ApplyGeometry(Window& w) {
  if (!w.foreign) w.widget->setGeometry(WidgetGeometry(w.bounds));
}

void QtPlatform::MoveWindow(HWND window, const TRect& bounds) {
  Window* w = Find(window);
  if (!w) return;
  w->bounds = bounds;
  ApplyGeometry(*w);
  TellSize(window);
}

void QtPlatform::SetWindowPos(HWND window, HWND, int x, int y, int cx, int cy,
                              std::uint32_t flags) {
  Window* w = Find(window);
  if (!w) return;
  TRect bounds = w->bounds;
  if (!(flags & SWP_NOMOVE)) {
    bounds = {x, y, SatAdd(x, bounds.Width()), SatAdd(y, bounds.Height())};
  }
  if (!(flags & SWP_NOSIZE)) {
    bounds.Right = SatAdd(bounds.Left, std::max(0, cx));
    bounds.Bottom = SatAdd(bounds.Top, std::max(0, cy));
  }
  MoveWindow(window, bounds);
  w = Find(window);  // the size handler may have destroyed it
  if (!w) return;
  QWidget* widget = w->widget;
  if (flags & SWP_SHOWWINDOW) {
    widget->setAttribute(Qt::WA_ShowWithoutActivating, (flags & SWP_NOACTIVATE) != 0);
    widget->show();
    if (!(flags & SWP_NOACTIVATE)) widget->activateWindow();
  }
  if (flags & SWP_HIDEWINDOW) widget->hide();
  if (!(flags & SWP_NOZORDER)) widget->raise();
}

TRect QtPlatform::WindowRect(HWND window) const {
  const Window* w = Find(window);
  return w ? w->bounds : TRect{};
}

TRect QtPlatform::ClientRect(HWND window) const {
  const Window* w = Find(window);
  if (!w) return {};
  const int frame = 2 * Frame(*w);
  return {0, 0, std::max(0, w->bounds.Width() - frame), std::max(0, w->bounds.Height() - frame)};
}

bool QtPlatform::IsWindowVisible(HWND window) const {
  const Window* w = Find(window);
  return w && !w->widget->isHidden();
}

void QtPlatform::SetParent(HWND window, HWND parent) {
  Window* w = Find(window);
  if (!w || w->foreign) return;
  const Window* p = Find(parent);
  QWidget* parentWidget = p ? p->widget.data() : nullptr;
  // A window never becomes its own ancestor: the chain of parents would never end.
  for (QWidget* up = parentWidget; up; up = up->parentWidget()) {
    if (up == w->widget) return;
  }
  const bool shown = !w->widget->isHidden();
  w->widget->setParent(parentWidget, FlagsFor(*w, parentWidget));
  ApplyGeometry(*w);
  if (shown) w->widget->show();
}

TPoint QtPlatform::ClientToScreen(HWND window, TPoint point) const {
  const Window* w = Find(window);
  if (!w) return point;
  const int frame = Frame(*w);
  const QPoint origin = w->widget->mapToGlobal(QPoint(frame, frame));
  return {SatAdd(origin.x(), point.X), SatAdd(origin.y(), point.Y)};
}

TRect QtPlatform::ScreenRect() const {
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QRect g = screen->geometry();
  return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

TWindowProc QtPlatform::WindowProc(HWND window) const {
  const Window* w = Find(window);
  return w ? w->proc : TWindowProc();
}

std::intptr_t QtPlatform::Send(HWND window, TMessage message) {
  const Window* w = Find(window);
  if (!w || !w->proc) return 0;
  // A copy of the procedure: a handler may destroy or re-create windows while it runs.
  const TWindowProc proc = w->proc;
  proc(message);
  return message.Result;
}

void QtPlatform::TellSize(HWND window) {
  Window* w = Find(window);
  if (!w) return;
  const TRect client = ClientRect(window);
  const QSize size(client.Width(), client.Height());
  if (size == w->toldSize) return;
  w->toldSize = size;
  Send(window, MakeSizeMessage(size.width(), size.height()));
}

void QtPlatform::WindowResized(HWND window) {
  Window* w = Find(window);
  if (!w) return;
  // Qt resized the window itself (a window manager, a screen): the host takes the new size.
  const QRect g = w->widget->geometry();
  if (g.size() != WidgetGeometry(w->bounds).size()) {
    w->bounds = {w->bounds.Left, w->bounds.Top, SatAdd(w->bounds.Left, g.width()),
                 SatAdd(w->bounds.Top, g.height())};
  }
  TellSize(window);
}

// ---- Painting ----

void QtPlatform::InvalidateWindow(HWND window) {
  if (Window* w = Find(window)) w->widget->update();
}

void QtPlatform::InvalidateRect(HWND window, const TRect& rect) {
  Window* w = Find(window);
  if (!w) return;
  // Cut to the client area first: the host's rectangles may be of any size, Qt's may not.
  const TRect part = IntersectRect(rect, ClientRect(window));
  if (IsRectEmpty(part)) return;
  const int frame = Frame(*w);
  w->widget->update(QRect(part.Left + frame, part.Top + frame, part.Width(), part.Height()));
}

TRect QtPlatform::PaintRect(HWND window) const {
  return paint_.window == window && paint_.client ? paint_.rect : ClientRect(window);
}

void QtPlatform::PaintWindow(HWND window, QWidget& widget, const QRegion& region) {
  Window* w = Find(window);
  if (!w) return;
  QPainter painter(&widget);
  const Paint outer = paint_;
  const int frame = Frame(*w);
  QtTextCache* texts = w->texts.get();
  QtPaintDevice whole(painter, widget.rect(), texts);
  paint_ = {window, nullptr, &whole, {}};
  if (frame > 0) Send(window, {WM_NCPAINT, 1, 0, 0});
  if (Find(window)) {
    const TRect client = ClientRect(window);
    painter.translate(frame, frame);
    // Each rectangle of what Qt repaints is a paint of its own, its device clipped to it: two
    // cells far apart cost two cells, not the area between them. Beyond a few rectangles, their
    // bounds in one paint cost less.
    constexpr int MaxParts = 8;
    QRegion parts = region.translated(-frame, -frame) & QRect(0, 0, client.Width(), client.Height());
    if (parts.rectCount() > MaxParts) parts = parts.boundingRect();
    for (const QRect& part : parts) {
      QtPaintDevice inside(painter, part, texts);
      paint_ = {window, &inside, nullptr,
                {part.left(), part.top(), part.left() + part.width(), part.top() + part.height()}};
      Send(window, {WM_PAINT, 0, 0, 0});
      if (!Find(window)) break;
    }
  }
  paint_ = outer;
}

TPaintDevice* QtPlatform::BeginPaint(HWND window) {
  return paint_.window == window ? paint_.client : nullptr;
}

void QtPlatform::EndPaint(HWND, TPaintDevice*) {}

TPaintDevice* QtPlatform::GetWindowDC(HWND window) {
  if (paint_.window == window && paint_.whole) {
    return paint_.whole;
  }
  InvalidateWindow(window);
  return nullptr;
}

void QtPlatform::ReleaseDC(HWND, TPaintDevice*) {}

void QtPlatform::DefaultNonClientPaint(HWND window) {
  const Window* w = Find(window);
  if (!w || paint_.window != window || !paint_.whole) return;
  PaintDefaultFrame(*paint_.whole, {0, 0, w->bounds.Width(), w->bounds.Height()}, w->style,
                    w->exStyle);
}

std::unique_ptr<TOffscreenDevice> QtPlatform::CreateOffscreen(int width, int height) {
  // Images made while a window paints share its laid-out texts. The image of a window's last
  // paint serves the next one: a new image of a window's size costs more in fresh memory than
  // the paint itself.
  // They have the pixels of the window they are copied to.
  const Window* w = Find(paint_.window);
  const QtPaintDevice* painting = paint_.client ? paint_.client : paint_.whole;
  const qreal ratio = painting ? painting->Ratio() : w ? w->widget->devicePixelRatioF() : 1;
  return std::make_unique<QtImageDevice>(
      width, height, w ? w->texts.get() : nullptr, std::exchange(spareImage_, QImage()),
      [this](QImage&& image) { spareImage_ = std::move(image); }, ratio);
}

// ---- Input ----

bool QtPlatform::KeyEvent(HWND window, QKeyEvent& event) {
  const TVirtualKey key = VirtualKeyOf(event.key());
  if (key == 0) return false;
  const TShiftState shift = ShiftStateOf(event.modifiers());
  const bool down = event.type() == QEvent::KeyPress;
  const std::uint32_t msg = (shift & ssAlt) ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP)
                                            : (down ? WM_KEYDOWN : WM_KEYUP);
  const bool used = Send(window, {msg, key, shift, 0}) != 0;
  if (down && !event.text().isEmpty()) {
    for (const char32_t c : event.text().toUcs4()) Send(window, {WM_CHAR, c, 0, 0});
  }
  return used;
}

void QtPlatform::FocusEvent(HWND window, bool in) {
  Send(window, {in ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0, 0});
}

void QtPlatform::MouseEvent(HWND window, QMouseEvent& event) {
  event.accept();
  // Posted messages come before input, as the host's message loop takes them: the press that
  // the month popup was posted reaches it before the release that ends the gesture.
  QCoreApplication::sendPostedEvents(this, PostedMessage::Kind());
  if (!Find(window)) return;
  const std::uint32_t msg = MessageOf(event);
  // Everything goes to the capture's holder while there is one, wherever Qt delivered it.
  const HWND target = Find(capture_) ? capture_ : window;
  const Window* w = Find(target);
  if (!w) return;
  const int frame = Frame(*w);
  const QPoint at = w->widget->mapFromGlobal(event.globalPosition().toPoint()) - QPoint(frame, frame);
  Send(target, {msg, KeysOf(event), MakeLParam(at.x(), at.y()), 0});
}

void QtPlatform::SetCapture(HWND window) {
  if (Find(window)) HandOverCapture(capture_, window, [this](HWND w, TMessage m) { Send(w, m); });
}

void QtPlatform::ReleaseCapture() {
  HandOverCapture(capture_, 0, [this](HWND w, TMessage m) { Send(w, m); });
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ApplicationDeactivate:
      ReleaseCapture();
      break;
    case QEvent::Show:
      // A Qt popup (a menu, a combo box's list) takes the mouse for itself.
      if (auto* widget = qobject_cast<QWidget*>(watched);
          widget && widget->windowType() == Qt::Popup) {
        ReleaseCapture();
      }
      break;
    case QEvent::MouseButtonPress:
      if (capture_ && watched->isWidgetType() && !HandleOf(static_cast<QWidget*>(watched))) {
        ReleaseCapture();
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

HWND QtPlatform::GetActiveWindow() const {
  return HandleOf(QApplication::activeWindow());
}

HWND QtPlatform::GetFocus() const { return HandleOf(QApplication::focusWidget()); }

QCursor QtPlatform::CursorFor(HCURSOR cursor) {
  if (!cursor) return QCursor(Qt::ArrowCursor);
  if (const auto it = cursors_.find(cursor); it != cursors_.end()) return it->second;
  QImage bits(cursor->Width, cursor->Height, QImage::Format_Mono);
  QImage mask(cursor->Width, cursor->Height, QImage::Format_Mono);
  bits.fill(0);
  mask.fill(0);
  for (int y = 0; y < cursor->Height; ++y) {
    for (int x = 0; x < cursor->Width; ++x) {
      const char c = cursor->Rows[y][x];
      if (c == 'X' || c == '.') mask.setPixel(x, y, 1);
      if (c == 'X') bits.setPixel(x, y, 1);
    }
  }
  // QBitmap: colour 1 (set bits) is black, and the mask's set bits are the opaque pixels.
  const QCursor made(QBitmap::fromImage(bits), QBitmap::fromImage(mask), cursor->HotSpot.X,
                     cursor->HotSpot.Y);
  cursors_.emplace(cursor, made);
  return made;
}

void QtPlatform::SetWindowCursor(HWND window, HCURSOR cursor) {
  Window* w = Find(window);
  if (!w) return;
  if (cursor) {
    w->widget->setCursor(CursorFor(cursor));
  } else {
    w->widget->unsetCursor();
  }
}

// ---- Message loop ----

void QtPlatform::PostMessage(HWND window, std::uint32_t msg, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  if (Find(window)) {
    QCoreApplication::postEvent(this, new PostedMessage(window, {msg, wParam, lParam, 0}));
  }
}

void QtPlatform::customEvent(QEvent* event) {
  if (event->type() != PostedMessage::Kind()) return;
  const auto* posted = static_cast<PostedMessage*>(event);
  Send(posted->window, posted->message);
}

std::uintptr_t QtPlatform::SetTimer(HWND window, std::uintptr_t id, unsigned ms) {
  if (!Find(window)) return 0;
  if (id == 0) id = 1;
  KillTimer(window, id);
  const int qtId = startTimer(static_cast<int>(std::clamp(ms, 1u, unsigned{INT_MAX})),
                              Qt::PreciseTimer);
  if (qtId == 0) return 0;
  timers_[{window, id}] = qtId;
  timerKeys_[qtId] = {window, id};
  return id;
}

void QtPlatform::KillTimer(HWND window, std::uintptr_t id) {
  const auto it = timers_.find({window, id});
  if (it == timers_.end()) return;
  killTimer(it->second);
  timerKeys_.erase(it->second);
  timers_.erase(it);
}

void QtPlatform::timerEvent(QTimerEvent* event) {
  const auto it = timerKeys_.find(event->timerId());
  if (it == timerKeys_.end()) return;
  const TimerKey key = it->second;
  Send(key.window, {WM_TIMER, key.id, 0, 0});
}

// ---- The application's platform ----

namespace {

// The platform of the application object that exists now, and its installation as the GUI
// thread's default. Both belong to the GUI thread, like the application object itself.
struct ApplicationState {
  QtPlatform* platform = nullptr;
  std::unique_ptr<PlatformScope> installed;
};

ApplicationState& Application() {
  static ApplicationState state;
  return state;
}

// Runs while the application object is being destroyed and QCoreApplication::instance() still
// answers, so that the platform's widgets can be deleted; its controls are told first.
void EndApplicationPlatform() {
  ApplicationState& state = Application();
  state.installed.reset();
  delete std::exchange(state.platform, nullptr);
}

}  // namespace

QtPlatform& ApplicationPlatform() {
  ApplicationState& state = Application();
  if (!state.platform) {
    state.platform = new QtPlatform();
    state.installed = std::make_unique<PlatformScope>(*state.platform);
    qAddPostRoutine(EndApplicationPlatform);
  }
  return *state.platform;
}

}  // namespace qv::qt

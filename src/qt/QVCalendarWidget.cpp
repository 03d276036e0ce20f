#include "qvcalendar/qt/QVCalendarWidget.h"

#include <QChildEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "qvcalendar/calendar/Defaults.h"
#include "qvcalendar/calendar/PublishedProperties.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Locale.h"
#include "qvcalendar/qt/AccessibleCalendar.h"
#include "qvcalendar/qt/FittingSizes.h"
#include "qvcalendar/qt/FollowingProperties.h"
#include "qvcalendar/qt/PaintWithQPainter.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/QtLocale.h"
#include "qvcalendar/qt/QtPlatform.h"

namespace qv::qt {

QVCalendarWidget::QVCalendarWidget(QWidget* parent) : QWidget(parent) {
  QtPlatform& platform = ApplicationPlatform();
  calendar_ = std::make_unique<TQVCalendar>();
  dates_ = std::make_unique<CalendarDates>(
      *calendar_, [this] { emit selectionChanged(); }, [this] { NotifyChanges(); });
  surroundings_ = std::make_unique<Surroundings>(*calendar_);
  // Tab and a click focus the widget, which hands its keys and focus to the calendar's window:
  // the window's own widget never takes the focus, so a recreated window needs no new proxy.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  ApplySurroundings();
  ConnectEvents();
  calendar_->SetParentWindow(platform.WindowFor(this));
  calendar_->HandleNeeded();
  SyncSize();
  NotifyChanges();  // the values the property signals start from
  AttachAccessibility(*this, *dates_);
}

QVCalendarWidget::~QVCalendarWidget() { calendar_.reset(); }

// ---- Properties ----

std::int64_t QVCalendarWidget::publishedNumber(const char* name) const {
  return std::get<std::int64_t>(PublishedProperty(name).Get(*calendar_));
}

void QVCalendarWidget::setPublishedNumber(const char* name, std::int64_t value) {
  dates_->WriteProperty(name, value, [&] {
    surroundings_->NoteWritten(name);
    PublishedProperty(name).Set(*calendar_, PropertyValue{value});
    // Writing fixedSize, whatever its value, is asking for the size it stands for.
    const bool sizing = std::string_view(name) == "FixedSize";
    if (sizing) surroundings_->FitSizes(font());
    SyncSize(sizing);
  });
  NotifyChanges();
}

// A system colour reads as the widget's palette gives it now, in the eight bits a channel of
// every colour the calendar draws has.
QColor QVCalendarWidget::publishedColor(const char* name) const {
  const auto color = static_cast<TColor>(publishedNumber(name));
  if (color & clSystemColor) {
    return QColor(SystemColor(static_cast<int>(color & 0xFF), palette(), DrawnGroup(*this)).rgb());
  }
  return ToQColorResolved(color, calendar_->WindowPlatform());
}

// An invalid colour makes a colour that follows the palette follow it again, and gives another
// its initial value back (a system colour, where that is the initial value).
void QVCalendarWidget::setPublishedColor(const char* name, const QColor& value) {
  const CalendarProperty& property = PublishedProperty(name);
  if (value.isValid()) {
    surroundings_->NoteWritten(name);
    property.Set(*calendar_, PropertyValue{std::int64_t{FromQColor(value)}});
  } else if (FollowsSurroundings(name)) {
    return resetPublished(name);
  } else if (property.Initial) {
    property.Set(*calendar_, *property.Initial);
  }
  NotifyChanges();
}

QDate QVCalendarWidget::publishedDate(const char* name) const {
  return ToQDate(static_cast<TDate>(publishedNumber(name)));
}

// An invalid date gives the property its initial value back: no end on that side.
void QVCalendarWidget::setPublishedDate(const char* name, const QDate& value) {
  const CalendarProperty& property = PublishedProperty(name);
  TDate day = 0;
  if (FromQDate(value, day)) {
    property.Set(*calendar_, PropertyValue{static_cast<std::int64_t>(day)});
  } else if (property.Initial) {
    property.Set(*calendar_, *property.Initial);
  }
  NotifyChanges();
}

QFont QVCalendarWidget::publishedFont(const char*) const {
  return ToQFontInPoints(calendar_->WeekNumbersFont());
}

void QVCalendarWidget::setPublishedFont(const char*, const QFont& value) {
  AssignQFont(calendar_->WeekNumbersFont(), value);
  NotifyChanges();
}

// ---- Size ----

// The size hints and the grid's place leave the widget's contents margins around the calendar.
namespace {

QSize Grown(const QSize& size, const QMargins& margins) {
  const auto grow = [](int value, int by) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + by, 0, QWIDGETSIZE_MAX));
  };
  return QSize(grow(size.width(), margins.left() + margins.right()),
               grow(size.height(), margins.top() + margins.bottom()));
}

}  // namespace

QSize QVCalendarWidget::sizeHint() const { return Grown(GridSizeHint(), contentsMargins()); }

QSize QVCalendarWidget::GridSizeHint() const {
  if (calendar_->FixedSize()) {
    return QSize(std::min(calendar_->Width(), QWIDGETSIZE_MAX),
                 std::min(calendar_->Height(), QWIDGETSIZE_MAX));
  }
  // A self-sizing grid is offered the size of cells as large as the fixed ones.
  const int frame = calendar_->Width() - calendar_->ClientWidth();
  const std::int64_t width =
      std::int64_t{calendar_->MonthsInWidth()} *
          (7 * std::int64_t{initial::DayWidth} + 2 * std::int64_t{calendar_->BorderWidth()}) +
      frame;
  const std::int64_t height =
      std::int64_t{calendar_->MonthsInHeight()} *
          (6 * std::int64_t{initial::DayHeight} + std::int64_t{calendar_->CaptionHeight()} +
           calendar_->TitlesHeight() + 3) +
      frame;
  return QSize(static_cast<int>(std::min<std::int64_t>(width, QWIDGETSIZE_MAX)),
               static_cast<int>(std::min<std::int64_t>(height, QWIDGETSIZE_MAX)));
}

QSize QVCalendarWidget::minimumSizeHint() const {
  return calendar_->FixedSize() ? sizeHint() : Grown(SmallestGrid(), contentsMargins());
}

// The smallest self-sized grid whose texts fit in the calendar's font.
QSize QVCalendarWidget::SmallestGrid() const {
  const TQVCalendar& c = *calendar_;
  const TextExtents text = MeasureTexts(font(), c.LocaleNames());
  const std::int64_t cell = FittingHeight(text);
  const std::int64_t panelWidth =
      7 * std::int64_t{FittingDayWidth(text, c)} + 2 * std::int64_t{c.BorderWidth()};
  const std::int64_t panelHeight =
      6 * cell + std::int64_t{c.CaptionHeight()} + c.TitlesHeight() + 3;
  const int frame = c.Width() - c.ClientWidth();
  const auto side = [&](std::int64_t panels, std::int64_t panel) {
    return static_cast<int>(std::clamp<std::int64_t>(panels * panel + frame, 0, QWIDGETSIZE_MAX));
  };
  return QSize(side(c.MonthsInWidth(), panelWidth), side(c.MonthsInHeight(), panelHeight));
}

// The widget changes its minimum and maximum size only while they are the ones it set: sizes an
// application gave it (QWidget::setFixedSize(QSize), setMinimumSize ...) stay until it writes
// fixedSize itself (reclaim).
void QVCalendarWidget::SyncSize(bool reclaim) {
  if (syncing_ || !calendar_) return;
  syncing_ = true;
  if (reclaim) {
    ownsLimits_ = true;
  } else if (imposed_ && (minimumSize() != *imposed_ || maximumSize() != *imposed_)) {
    ownsLimits_ = false;
  }
  const QRect contents = contentsRect();
  if (calendar_->FixedSize()) {
    calendar_->SetBounds(contents.x(), contents.y(), calendar_->Width(), calendar_->Height());
    const QSize grid = sizeHint();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (ownsLimits_) {
      if (minimumSize() != grid || maximumSize() != grid) setFixedSize(grid);
      imposed_ = grid;
    }
  } else {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (ownsLimits_ && (imposed_ || reclaim)) {
      setMinimumSize(0, 0);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    imposed_.reset();
    calendar_->SetBounds(contents.x(), contents.y(), contents.width(), contents.height());
  }
  updateGeometry();
  syncing_ = false;
}

void QVCalendarWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (calendar_->FixedSize()) return;
  const QRect contents = contentsRect();
  calendar_->SetBounds(contents.x(), contents.y(), contents.width(), contents.height());
}

// What the calendar's grid leaves of a self-sized widget is the calendar's background.
void QVCalendarWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColorResolved(calendar_->Color(), calendar_->WindowPlatform()));
}

// ---- Keys and focus ----

void QVCalendarWidget::keyPressEvent(QKeyEvent* event) {
  if (!ApplicationPlatform().KeyEvent(calendar_->Handle(), *event)) QWidget::keyPressEvent(event);
}

void QVCalendarWidget::keyReleaseEvent(QKeyEvent* event) {
  if (!ApplicationPlatform().KeyEvent(calendar_->Handle(), *event)) QWidget::keyReleaseEvent(event);
}

void QVCalendarWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  ApplicationPlatform().FocusEvent(calendar_->Handle(), true);
}

void QVCalendarWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  ApplicationPlatform().FocusEvent(calendar_->Handle(), false);
}

// ---- Surroundings ----

void QVCalendarWidget::ApplySurroundings() {
  surroundings_->FollowLocale(locale());
  surroundings_->FollowDirection(layoutDirection() == Qt::RightToLeft);
  surroundings_->FollowPalette(palette());
  surroundings_->FollowFont(font());
}

void QVCalendarWidget::resetPublished(const char* name) {
  surroundings_->Reset(name);
  ApplySurroundings();
  SyncSize();
  NotifyChanges();
}

void QVCalendarWidget::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::ContentsRectChange:
      SyncSize();
      break;
    case QEvent::FontChange:
      surroundings_->FollowFont(font());
      SyncSize();
      NotifyChanges();
      break;
    case QEvent::LocaleChange:
      surroundings_->FollowLocale(locale());
      surroundings_->FitSizes(font());
      SyncSize();
      NotifyChanges();
      break;
    case QEvent::LayoutDirectionChange:
      surroundings_->FollowDirection(layoutDirection() == Qt::RightToLeft);
      NotifyChanges();
      break;
    case QEvent::PaletteChange:
      surroundings_->FollowPalette(palette());
      [[fallthrough]];
    case QEvent::StyleChange:
    case QEvent::ActivationChange:
    case QEvent::EnabledChange:
      calendar_->Invalidate();
      NotifyChanges();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

// The calendar's window is a child of this widget; a change of its window style (BorderStyle,
// Ctl3D, FlatBorder) replaces it with a new one. Every child window is watched: the replaced
// ones are hidden and hear nothing more.
void QVCalendarWidget::childEvent(QChildEvent* event) {
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  QWidget::childEvent(event);
}

bool QVCalendarWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched->parent() != this || !calendar_) return QWidget::eventFilter(watched, event);
  auto* window = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      break;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (pressed_ && mouse->button() == Qt::LeftButton) {
        pressed_ = false;
        const QDate day = DayAt(window, mouse->position());
        if (window->rect().contains(mouse->position().toPoint()) && day.isValid()) {
          emit clicked(day);
        }
      }
      break;
    }
    case QEvent::MouseButtonDblClick:
      if (const QDate day = DayAt(window, static_cast<QMouseEvent*>(event)->position());
          day.isValid()) {
        emit activated(day);
      }
      break;
    case QEvent::Wheel:
      Wheel(*static_cast<QWheelEvent*>(event));
      return true;
    case QEvent::Paint:
      // Whatever changed the calendar directly (calendar(), a property text) is told before the
      // screen shows it.
      NotifyChanges();
      break;
    case QEvent::Resize:
      // The calendar sized its window itself (FixedSize, a grid change).
      SyncSize();
      break;
    default:
      break;
  }
  return false;
}

// A notch (120 eighths of a degree) pages one month, with Ctrl one year: up goes back in time, as
// a list scrolls up. A high-resolution wheel's smaller steps add up to notches.
void QVCalendarWidget::Wheel(QWheelEvent& event) {
  event.accept();
  wheelRest_ += event.angleDelta().y();
  const int notches = wheelRest_ / 120;
  if (notches == 0) return;
  wheelRest_ -= notches * 120;
  const int months = (event.modifiers() & Qt::ControlModifier) ? 12 : 1;
  dates_->PageBy(-notches * months);
}

QDate QVCalendarWidget::DayAt(QWidget* window, QPointF point) const {
  const QPoint global = window->mapToGlobal(point.toPoint());
  const TPoint origin = calendar_->ClientToScreen({0, 0});
  TDate day = 0;
  if (!calendar_->GetDate(global.x() - origin.X, global.y() - origin.Y, day)) return {};
  return ToQDate(day);
}

// ---- Events ----

void QVCalendarWidget::ConnectEvents() {
  calendar_->SetOnSelectionChange([this](TObject*) {
    if (!dates_->Changing()) emit selectionChanged();
  });
  calendar_->SetOnDatesChanged([this](TObject*, TDate first, TDate last) {
    emit datesChanged(ToQDate(first), ToQDate(last));
    if (!dates_->Changing()) NotifyChanges();
  });
  calendar_->SetOnFocusDateChange([this](TObject*) {
    if (!dates_->Changing()) NotifyChanges();
  });
  calendar_->SetOnDayActivate([this](TObject*, TDate day) { emit activated(ToQDate(day)); });
}

// Each Qt function is held by the calendar's event itself, which keeps a handler alive while it
// runs, however the application replaces it meanwhile.

void QVCalendarWidget::setMarkFunction(std::function<bool(const QDate&)> marked) {
  if (!marked) return calendar_->SetOnMark(nullptr);
  calendar_->SetOnMark([marked = std::move(marked)](TObject*, TDate day, bool& mark) {
    mark = marked(ToQDate(day));
  });
}

void QVCalendarWidget::updateMarks() {
  calendar_->CalcMonthsData(false);
  calendar_->Invalidate();
}

void QVCalendarWidget::setCanSelectFunction(std::function<bool(const QDate&)> canSelect) {
  if (!canSelect) return calendar_->SetOnCanSelect(nullptr);
  calendar_->SetOnCanSelect([canSelect = std::move(canSelect)](TObject*, TDate day, bool& can) {
    can = canSelect(ToQDate(day));
  });
}

void QVCalendarWidget::setCellPainter(
    std::function<void(QPainter&, const QRect&, const Cell&)> paint) {
  if (!paint) {
    calendar_->SetOnCellDraw(nullptr);
  } else {
    calendar_->SetOnCellDraw([this, paint = std::move(paint)](TObject*, TDate day, bool selected,
                                                              bool marked, bool inMonth,
                                                              TCanvas* canvas, TRect rect) {
      const Cell cell{ToQDate(day), selected, marked, inMonth, calendar_->InDateRange(day)};
      PaintWithQPainter(canvas, rect, [&](QPainter& p, const QRect& r) { paint(p, r, cell); });
    });
  }
  calendar_->Invalidate();
}

void QVCalendarWidget::setCaptionPainter(
    std::function<void(QPainter&, const QRect&, int, int)> paint) {
  if (!paint) {
    calendar_->SetOnCaptionDraw(nullptr);
  } else {
    calendar_->SetOnCaptionDraw(
        [paint = std::move(paint)](TObject*, int month, int year, TCanvas* canvas, TRect rect) {
          PaintWithQPainter(canvas, rect,
                            [&](QPainter& p, const QRect& r) { paint(p, r, month, year); });
        });
  }
  calendar_->Invalidate();
}

void QVCalendarWidget::setTitlePainter(
    std::function<void(QPainter&, const QRect&, int, int, int)> paint) {
  if (!paint) {
    calendar_->SetOnTitleDraw(nullptr);
  } else {
    calendar_->SetOnTitleDraw([paint = std::move(paint)](TObject*, int month, int year, int day,
                                                         TCanvas* canvas, TRect rect) {
      PaintWithQPainter(canvas, rect,
                        [&](QPainter& p, const QRect& r) { paint(p, r, month, year, day); });
    });
  }
  calendar_->Invalidate();
}

// ---- Today ----

void QVCalendarWidget::setToday(const QDate& day) {
  ApplicationPlatform().SetToday(day);
  updateMarks();  // the layout holds today's cell as well as the marks
}

}  // namespace qv::qt

/*
 * Runs the calendar on an in-memory window system: the constructor makes the QuickPlatform,
 * creates the calendar inside a PlatformScope so its windows belong to that platform, then wires
 * dates, surroundings, events and accessibility. When the platform reports a changed window,
 * Changed schedules a polish, where the windows are updated, and repaints only the changed
 * rectangle, which paint copies from the window's picture; the open month list is shown by a
 * ListOverlay. Mouse, hover, key and focus events become scene points and virtual keys for the
 * platform. Setters write the calendar and then call NotifyChanges, which emits only the signals
 * whose values differ from those last told.
 */
#include "qvcalendar/quick/QVCalendarItem.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>

#include <string_view>
#include <variant>

#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/calendar/PublishedProperties.h"
#include "qvcalendar/host/Messages.h"
#include "qvcalendar/qt/QtConversions.h"
#include "qvcalendar/qt/FollowingProperties.h"
#include "qvcalendar/qt/QtKeys.h"
#include "qvcalendar/quick/AccessibleItem.h"
#include "qvcalendar/quick/QuickPalette.h"

namespace qv::quick {
namespace {

// Every button that is neither right nor middle, extra buttons included, acts as the left one.
TMouseButton ButtonOf(Qt::MouseButton button) {
  return button == Qt::RightButton ? mbRight : button == Qt::MiddleButton ? mbMiddle : mbLeft;
}

// Only Shift and Control carry over; Alt and Meta reach the calendar as no modifier.
std::uintptr_t KeysOf(Qt::KeyboardModifiers modifiers) {
  return ((modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0) |
         ((modifiers & Qt::ControlModifier) ? MK_CONTROL : 0);
}

// The month list's window, shown above the scene's other items while it is open; the mouse on it
// goes to the calendar's window system at scene points.
class ListOverlay : public QQuickPaintedItem {
 public:
  ListOverlay(QQuickItem* parent, QVCalendarItem& calendar)
      : QQuickPaintedItem(parent), calendar_(calendar) {
    setAcceptedMouseButtons(Qt::AllButtons);
    // The large z keeps the overlay stacked above the content item's other children, which sit at
    // ordinary z values.
    setZ(1e6);
  }
  void paint(QPainter* painter) override {
    TQVCPopupListBox* list = calendar_.calendar().PopupList();
    if (list && list->HandleAllocated()) {
      // The overlay's size is the list window's, set by SyncOverlay, so the picture fills it from
      // the origin.
      painter->drawImage(QPointF(0, 0), calendar_.platform().Picture(list->Handle()));
    }
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    calendar_.platform().MouseDown(At(*event), ButtonOf(event->button()), KeysOf(event->modifiers()));
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    calendar_.platform().MouseMove(At(*event), KeysOf(event->modifiers()));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    calendar_.platform().MouseUp(At(*event), ButtonOf(event->button()), KeysOf(event->modifiers()));
  }

 private:
  // Floors rather than truncates, so a point at -0.5 lands on pixel -1 and one at 10.7 on pixel
  // 10, matching ScenePoint.
  static TPoint At(const QMouseEvent& event) {
    return {static_cast<int>(std::floor(event.scenePosition().x())),
            static_cast<int>(std::floor(event.scenePosition().y()))};
  }
  QVCalendarItem& calendar_;
};

}  // namespace

QVCalendarItem::QVCalendarItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), scriptPainter_(new ScriptPainter(this)) {
  // Changed returns early while calendar_ is still null, so reports made while the calendar is
  // being built are dropped.
  platform_ = std::make_unique<QuickPlatform>(
      [this](HWND window, const TRect* part) { Changed(window, part); });
  {
    // The calendar and its list take this item's window system for theirs.
    PlatformScope scope(*platform_);
    calendar_ = std::make_unique<TQVCalendar>();
  }
  dates_ = std::make_unique<qt::CalendarDates>(
      *calendar_, [this] { emit selectionChanged(); }, [this] { NotifyChanges(); });
  surroundings_ = std::make_unique<qt::Surroundings>(*calendar_);
  setAcceptedMouseButtons(Qt::AllButtons);
  setAcceptHoverEvents(true);
  setActiveFocusOnTab(true);
  setFlag(ItemHasContents);
  ConnectEvents();
  connect(this, SIGNAL(paletteChanged()), this, SLOT(ApplyPalette()));
  ApplySurroundings();
  // The calendar's window must exist before Place gives it bounds and before NotifyChanges first
  // reads the page and focus day.
  calendar_->HandleNeeded();
  Place();
  NotifyChanges();
  AttachAccessibility(*this, *dates_);
}

// The QML engine that made the item is known from here on.
void QVCalendarItem::componentComplete() {
  QQuickPaintedItem::componentComplete();
  // Runs after the base completes the component, because the accessible listing needs the item's
  // engine.
  ListAccessible(*this);
}

// ---- Surroundings ----

// An item has no locale, direction or font of its own in Qt Quick: the application's.
void QVCalendarItem::ApplySurroundings() {
  surroundings_->FollowLocale(QLocale());
  surroundings_->FollowDirection(QGuiApplication::layoutDirection() == Qt::RightToLeft);
  ApplyPalette();
  surroundings_->FollowFont(QGuiApplication::font());
}

// The palette the item has in the scene (its own, else its parents', else the window's).
void QVCalendarItem::ApplyPalette() {
  // Qt Quick's palette is read as a QObject by property name; an item with none uses the
  // application's palette.
  const QObject* quickPalette = property("palette").value<QObject*>();
  const QPalette palette = quickPalette ? PaletteOf(*quickPalette) : QGuiApplication::palette();
  // Disabled wins over Inactive, and Inactive applies only when the item has a window that is not
  // active.
  platform_->SetPalette(palette, !isEnabled()                        ? QPalette::Disabled
                                 : window() && !window()->isActive() ? QPalette::Inactive
                                                                     : QPalette::Active);
  surroundings_->FollowPalette(palette);
  // The calendar must repaint with the new colours; its picture does not update on its own.
  calendar_->Invalidate();
  NotifyChanges();
}

QVCalendarItem::~QVCalendarItem() {
  // The overlay is a child of the content item, not of this item, so it would outlive the item;
  // the QPointer is null if the scene already deleted it.
  delete overlay_.data();
  // Qt Quick still tells assistive technology about the item while it leaves the scene, after the
  // calendar is gone: the group's parts stop reading it first.
  delete qt::AccessibleHost::Of(this);
  // Reset explicitly so the calendar goes while the platform still exists: platform_ is declared
  // first and so is destroyed last.
  calendar_.reset();
}

// ---- Properties ----

std::int64_t QVCalendarItem::publishedNumber(const char* name) const {
  // std::get throws if the named property does not hold an integer, so only number properties may
  // come here.
  return std::get<std::int64_t>(PublishedProperty(name).Get(*calendar_));
}

void QVCalendarItem::setPublishedNumber(const char* name, std::int64_t value) {
  dates_->WriteProperty(name, value, [&] {
    surroundings_->NoteWritten(name);
    PublishedProperty(name).Set(*calendar_, PropertyValue{value});
    // FixedSize switches the window between the grid's size and the item's, so sizes are fitted
    // again and Place lays the window out anew.
    if (std::string_view(name) == "FixedSize") surroundings_->FitSizes(QGuiApplication::font());
    Place();
  });
  NotifyChanges();
}

QColor QVCalendarItem::publishedColor(const char* name) const {
  return qt::ToQColorResolved(static_cast<TColor>(publishedNumber(name)), platform_.get());
}

void QVCalendarItem::setPublishedColor(const char* name, const QColor& value) {
  // An invalid colour, such as an unset one from QML, resets the property instead of writing it.
  if (value.isValid()) {
    surroundings_->NoteWritten(name);
    PublishedProperty(name).Set(*calendar_, PropertyValue{std::int64_t{qt::FromQColor(value)}});
    NotifyChanges();
  } else {
    resetPublished(name);
  }
}

QDate QVCalendarItem::publishedDate(const char* name) const {
  return qt::ToQDate(static_cast<TDate>(publishedNumber(name)));
}

void QVCalendarItem::setPublishedDate(const char* name, const QDate& value) {
  TDate day = 0;
  // A date FromQDate cannot convert resets the property, as an invalid colour does.
  if (!qt::FromQDate(value, day)) return resetPublished(name);
  PublishedProperty(name).Set(*calendar_, PropertyValue{static_cast<std::int64_t>(day)});
  NotifyChanges();
}

// The name is not read: WeekNumbersFont is the only font read or written here.
QFont QVCalendarItem::publishedFont(const char*) const {
  return qt::ToQFontInPoints(calendar_->WeekNumbersFont());
}

void QVCalendarItem::setPublishedFont(const char*, const QFont& value) {
  qt::AssignQFont(calendar_->WeekNumbersFont(), value);
  NotifyChanges();
}

// A following property follows again; another gets its initial value back.
void QVCalendarItem::resetPublished(const char* name) {
  const CalendarProperty& property = PublishedProperty(name);
  if (qt::FollowsSurroundings(name)) {
    surroundings_->Reset(name);
    ApplySurroundings();
  } else if (property.Initial) {
    property.Set(*calendar_, *property.Initial);
  }
  // A reset may change FixedSize or the grid, so the window is placed again.
  Place();
  NotifyChanges();
}

void QVCalendarItem::NotifyChanges() {
  const QMetaObject& meta = *metaObject();
  const std::vector<QMetaMethod> changed = notifier_.Changed(
      *this, {meta.indexOfSignal("selectionChanged()"), meta.indexOfSignal("currentPageChanged(int,int)"),
              meta.indexOfSignal("focusDateChanged(QDate)")});
  // The first call, from the constructor, always finds a new page because yearTold_ starts at 0;
  // with nothing connected yet, the signal reaches no one.
  const bool newPage = yearTold_ != yearShown() || monthTold_ != monthShown();
  yearTold_ = yearShown();
  monthTold_ = monthShown();
  const QDate focusDay = focusDate();
  const bool newFocus = focusDay != focusTold_;
  focusTold_ = focusDay;
  // The told values are stored before any signal goes out, so a handler that triggers
  // NotifyChanges again finds nothing new and emits nothing twice.
  for (const QMetaMethod& signal : changed) signal.invoke(this, Qt::DirectConnection);
  if (newPage) emit currentPageChanged(yearTold_, monthTold_);
  if (newFocus) emit focusDateChanged(focusDay);
}

// ---- Dates ----

QVariantList QVCalendarItem::selectedDates() const {
  QVariantList days;
  for (const QDate& day : dates_->SelectedDates()) days.append(day);
  return days;
}

// Each element converts as a date argument of a function does, so a JavaScript Date names the
// same day in both.
void QVCalendarItem::setSelectedDates(const QJSValue& days) {
  QQmlEngine* engine = qmlEngine(this);
  // Converting a JavaScript Date needs the engine, so before the item has one, or for a value that
  // is not an array, nothing changes.
  if (!engine || !days.isArray()) return;
  QList<QDate> list;
  const int length = days.property(QStringLiteral("length")).toInt();
  for (int i = 0; i < length; ++i) list.append(engine->fromScriptValue<QDate>(days.property(i)));
  dates_->SelectDates(list);
}

void QVCalendarItem::setToday(const QDate& day) {
  TDate date = 0;
  // An invalid date gives nullopt, which returns today to the clock; the months are recalculated
  // so today's mark moves.
  platform_->SetFixedToday(qt::FromQDate(day, date) ? std::optional<TDate>(date) : std::nullopt);
  calendar_->CalcMonthsData(false);
  calendar_->Invalidate();
}

void QVCalendarItem::ConnectEvents() {
  calendar_->SetOnSelectionChange([this](TObject*) {
    // While dates_ is changing the selection itself it reports the change, so the calendar's own
    // report is dropped to avoid a second signal.
    if (!dates_->Changing()) emit selectionChanged();
  });
  calendar_->SetOnDatesChanged([this](TObject*, TDate first, TDate last) {
    // datesChanged goes out even during a change made by dates_; only NotifyChanges waits for
    // dates_ to finish.
    emit datesChanged(qt::ToQDate(first), qt::ToQDate(last));
    if (!dates_->Changing()) NotifyChanges();
  });
  calendar_->SetOnFocusDateChange([this](TObject*) {
    if (!dates_->Changing()) NotifyChanges();
  });
  calendar_->SetOnDayActivate([this](TObject*, TDate day) { emit activated(qt::ToQDate(day)); });
}

// ---- Place, size and picture ----

void QVCalendarItem::Place() {
  if (!calendar_) return;
  const QPointF scene = mapToScene(QPointF(0, 0));
  // Rounds to nearest: an item at scene x 10.5 puts the window at 11.
  const int x = static_cast<int>(std::lround(scene.x())), y = static_cast<int>(std::lround(scene.y()));
  if (calendar_->FixedSize()) {
    calendar_->SetBounds(x, y, calendar_->Width(), calendar_->Height());
    setImplicitSize(calendar_->Width(), calendar_->Height());
  } else {
    // Truncates the item's size: a width of 100.9 gives a 100-pixel window.
    calendar_->SetBounds(x, y, static_cast<int>(width()), static_cast<int>(height()));
  }
  SyncOpaque();
}

void QVCalendarItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickPaintedItem::geometryChange(now, before);
  Place();
}

void QVCalendarItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickPaintedItem::itemChange(change, data);
  if (change == ItemEnabledHasChanged && calendar_) ApplyPalette();
  if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
    // Both a move to another window and a new device pixel ratio change the ratio the pictures are
    // made at.
    if (window()) platform_->SetRatio(window()->effectiveDevicePixelRatio());
    Place();
  }
}

// Only the part of the picture that changed is painted into the item again. All of it is asked
// for as a rectangle too: QQuickPaintedItem reads an update() without one as "everything" only
// until a later update(rect) of the same frame narrows it to that rectangle.
void QVCalendarItem::Changed(HWND window, const TRect* part) {
  if (!calendar_) return;
  polish();
  // The part is in scene coordinates because Place puts the window at the item's scene position:
  // with the item at 100,100, a part at 110,120 sized 30x20 repaints 10,20,30,20. A part of
  // another window, or no part, repaints the whole item.
  const QRectF changed = part && window == calendar_->Handle()
                             ? mapRectFromScene(QRectF(part->Left, part->Top, part->Width(), part->Height()))
                             : boundingRect();
  update(changed.toAlignedRect());
  // Each change re-syncs the overlay, so the list opening, moving or closing is picked up here.
  SyncOverlay();
}

void QVCalendarItem::updatePolish() {
  platform_->UpdateWindow(calendar_->Handle());
  TQVCPopupListBox* list = calendar_->PopupList();
  if (list && list->HandleAllocated()) platform_->UpdateWindow(list->Handle());
}

void QVCalendarItem::SyncOverlay() {
  TQVCPopupListBox* list = calendar_->PopupList();
  const bool open = list && list->HandleAllocated() && platform_->IsWindowVisible(list->Handle());
  if (!open || !window()) {
    if (overlay_) overlay_->setVisible(false);
    return;
  }
  // Created on first need under the content item, so it can extend past this item's bounds.
  if (!overlay_) overlay_ = new ListOverlay(window()->contentItem(), *this);
  const TRect bounds = platform_->WindowRect(list->Handle());
  // The list window's rectangle is in scene coordinates; mapping to the content item puts it at
  // the same place.
  const QPointF at = window()->contentItem()->mapFromScene(QPointF(bounds.Left, bounds.Top));
  overlay_->setPosition(at);
  overlay_->setSize(QSizeF(bounds.Width(), bounds.Height()));
  overlay_->setVisible(true);
  overlay_->update();
}

void QVCalendarItem::paint(QPainter* painter) {
  painter->drawImage(QPointF(0, 0), platform_->Picture(calendar_->Handle()));
}

// The calendar paints every pixel of its window: where the window covers the item, nothing
// behind the item need be drawn or blended.
void QVCalendarItem::SyncOpaque() {
  // A 200x150 window in a 200x160 item leaves a strip uncovered, so painting stays non-opaque.
  setOpaquePainting(calendar_->Width() >= width() && calendar_->Height() >= height());
}

// ---- Input ----

TPoint QVCalendarItem::ScenePoint(const QPointF& local) const {
  const QPointF scene = mapToScene(local);
  return {static_cast<int>(std::floor(scene.x())), static_cast<int>(std::floor(scene.y()))};
}

QDate QVCalendarItem::DayAt(TPoint scene) const {
  // The window's client origin in scene terms: scene point 130,140 with origin 100,100 asks for
  // the day at 30,40.
  const TPoint client = platform_->ClientToScreen(calendar_->Handle(), {0, 0});
  TDate day = 0;
  return calendar_->GetDate(scene.X - client.X, scene.Y - client.Y, day) ? qt::ToQDate(day) : QDate();
}

void QVCalendarItem::mousePressEvent(QMouseEvent* event) {
  // Focus comes first, so the calendar window has the focus when the press reaches it.
  forceActiveFocus(Qt::MouseFocusReason);
  pressedLeft_ = event->button() == Qt::LeftButton;
  platform_->MouseDown(ScenePoint(event->position()), ButtonOf(event->button()),
                       KeysOf(event->modifiers()));
}

void QVCalendarItem::mouseMoveEvent(QMouseEvent* event) {
  platform_->MouseMove(ScenePoint(event->position()), KeysOf(event->modifiers()));
}

void QVCalendarItem::mouseReleaseEvent(QMouseEvent* event) {
  const TPoint at = ScenePoint(event->position());
  platform_->MouseUp(at, ButtonOf(event->button()), KeysOf(event->modifiers()));
  // Only a left press on this item followed by a left release emits clicked; exchange clears the
  // flag so one press yields at most one click.
  if (event->button() != Qt::LeftButton || !std::exchange(pressedLeft_, false)) return;
  if (const QDate day = DayAt(at); day.isValid()) emit clicked(day);
}

void QVCalendarItem::mouseDoubleClickEvent(QMouseEvent* event) {
  // The double click reaches the platform as a press too, so the calendar sees the second click.
  mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  if (const QDate day = DayAt(ScenePoint(event->position())); day.isValid()) emit activated(day);
}

void QVCalendarItem::hoverMoveEvent(QHoverEvent* event) {
  // Hover carries no modifiers to the calendar.
  platform_->MouseMove(ScenePoint(event->position()));
}

// A key the calendar does not use goes on to the item's parents (Keys handlers, shortcuts), as
// the widget passes it on.
void QVCalendarItem::keyPressEvent(QKeyEvent* event) {
  const TVirtualKey key = qt::VirtualKeyOf(event->key());
  // Tab is left unused so focus can move on in the scene; a key with no virtual key is passed on
  // too.
  if (key == 0 || key == VK_TAB || !platform_->KeyDown(key, qt::ShiftStateOf(event->modifiers()))) {
    event->ignore();
  }
  // The typed text goes to the calendar even for an ignored key; NotifyChanges follows because a
  // key may move the focus day or page.
  for (const char32_t c : event->text().toUcs4()) platform_->Char(c);
  NotifyChanges();
}

void QVCalendarItem::keyReleaseEvent(QKeyEvent* event) {
  const TVirtualKey key = qt::VirtualKeyOf(event->key());
  if (key == 0 || key == VK_TAB || !platform_->KeyUp(key, qt::ShiftStateOf(event->modifiers()))) {
    event->ignore();
  }
}

void QVCalendarItem::focusInEvent(QFocusEvent* event) {
  QQuickPaintedItem::focusInEvent(event);
  platform_->SetFocus(calendar_->Handle());
}

void QVCalendarItem::focusOutEvent(QFocusEvent* event) {
  QQuickPaintedItem::focusOutEvent(event);
  // Zero gives no calendar window the focus.
  platform_->SetFocus(0);
}

}  // namespace qv::quick

// The month list's interfaces, and the watcher that tells a reader which line is highlighted.

#include "qvcalendar/qt/AccessibleMonthList.h"

#include <QApplication>
#include <QEvent>

#include "qvcalendar/calendar/PopupList.h"
#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/Keys.h"
#include "qvcalendar/qt/QVCalendarWidget.h"
#include "qvcalendar/qt/QtPlatform.h"

namespace qv::qt {
namespace {

QWidget* MonthListWindow(const QVCalendarWidget& calendar) {
  const TQVCPopupListBox* list = calendar.calendar().PopupList();
  auto* platform = list ? dynamic_cast<QtPlatform*>(list->WindowPlatform()) : nullptr;
  return platform && list->WindowHandle() ? platform->Widget(list->WindowHandle()) : nullptr;
}

}  // namespace

QVCalendarWidget* CalendarOfMonthList(QObject* object) {
  auto* window = qobject_cast<QWidget*>(object);
  if (!window || window->windowType() != Qt::Tool) return nullptr;
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* calendar = qobject_cast<QVCalendarWidget*>(widget);
    if (calendar && MonthListWindow(*calendar) == window) return calendar;
  }
  return nullptr;
}

// The list repaints whenever its highlighted line or its lines change: each paint of a shown
// list that highlights another line than the last one told tells it.
class AccessibleMonthList::Watcher : public QObject {
 public:
  Watcher(QWidget* window, AccessibleMonthList& list) : window_(window), list_(list) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Tell();
    return false;
  }

 private:
  void Tell() {
    const TQVCPopupListBox* popup = list_.List();
    if (!popup || !window_->isVisible()) return told_.clear();
    const int line = popup->ItemIndex();
    if (line < 0 || line >= popup->Items().Count()) return;
    const QString now = QString::fromStdString(popup->Items()[line]);
    if (now == told_) return;
    told_ = now;
    for (const QAccessible::Event type : {QAccessible::Focus, QAccessible::Selection}) {
      QAccessibleEvent event(list_.child(line), type);
      QAccessible::updateAccessibility(&event);
    }
  }

  QWidget* window_;
  AccessibleMonthList& list_;
  QString told_;
};

AccessibleMonthList::AccessibleMonthList(QWidget* window, QVCalendarWidget* calendar)
    : QAccessibleWidget(window, QAccessible::List), calendar_(calendar),
      watcher_(std::make_unique<Watcher>(window, *this)) {}

AccessibleMonthList::~AccessibleMonthList() {
  for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
}

TQVCPopupListBox* AccessibleMonthList::List() const {
  return calendar_ ? calendar_->calendar().PopupList() : nullptr;
}

QString AccessibleMonthList::text(QAccessible::Text t) const {
  return t == QAccessible::Name ? CalendarWord("Months") : QAccessibleWidget::text(t);
}

int AccessibleMonthList::childCount() const {
  const TQVCPopupListBox* list = List();
  return list ? list->Items().Count() : 0;
}

// The lines keep their items while the list scrolls: a line's text changes in place.
QAccessibleInterface* AccessibleMonthList::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  while (static_cast<int>(items_.size()) <= index) {
    const int line = static_cast<int>(items_.size());
    items_.push_back(QAccessible::registerAccessibleInterface(
        new AccessibleMonthItem(AccessibleHost::Of(calendar_), widget(), line)));
  }
  return QAccessible::accessibleInterface(items_[index]);
}

int AccessibleMonthList::indexOfChild(const QAccessibleInterface* child) const {
  return IndexAmongChildren(*this, child);
}

QAccessibleInterface* AccessibleMonthList::childAt(int x, int y) const {
  return ChildUnder(*this, x, y);
}

QAccessibleInterface* AccessibleMonthList::focusChild() const {
  const TQVCPopupListBox* list = List();
  return list && widget()->isVisible() ? child(list->ItemIndex()) : nullptr;
}

TQVCPopupListBox* AccessibleMonthItem::List() const {
  return host_ ? host_->Calendar().PopupList() : nullptr;
}

bool AccessibleMonthItem::isValid() const {
  const TQVCPopupListBox* list = List();
  return window_ && list && line_ < list->Items().Count();
}

QAccessibleInterface* AccessibleMonthItem::parent() const {
  return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

QString AccessibleMonthItem::text(QAccessible::Text t) const {
  if (t != QAccessible::Name || !isValid()) return {};
  return QString::fromStdString(List()->Items()[line_]);
}

QRect AccessibleMonthItem::rect() const {
  if (!isValid()) return {};
  const TQVCPopupListBox* list = List();
  const TPoint origin = list->ClientToScreen({0, line_ * list->ItemHeight()});
  return QRect(origin.X, origin.Y, list->ClientWidth(), list->ItemHeight());
}

// The list never takes the keyboard focus, but it acts as if it had it while it is shown: its
// highlighted line is where Up, Down and Enter act.
QAccessible::State AccessibleMonthItem::state() const {
  QAccessible::State s;
  if (!isValid()) return s;
  const TQVCPopupListBox* list = List();
  s.selectable = s.focusable = true;
  s.selected = list->ItemIndex() == line_;
  s.focused = s.selected && window_->isVisible();
  s.invisible = !window_->isVisible();
  return s;
}

void* AccessibleMonthItem::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

// Taking a line is what the keys do: Up or Down to it, then Enter; the panel that opened the list
// shows that month.
void AccessibleMonthItem::doAction(const QString& name) {
  const TQVCPopupListBox* list = List();
  if (name != pressAction() || !isValid() || !window_->isVisible() || list->Tracking()) return;
  TQVCalendar& calendar = host_->Calendar();
  for (int steps = list->Items().Count(); list->ItemIndex() != line_ && steps > 0; --steps) {
    TVirtualKey key = list->ItemIndex() < line_ ? VK_DOWN : VK_UP;
    calendar.KeyDown(key, {});
  }
  TVirtualKey enter = VK_RETURN;
  if (list->ItemIndex() == line_) calendar.KeyDown(enter, {});
}

}  // namespace qv::qt

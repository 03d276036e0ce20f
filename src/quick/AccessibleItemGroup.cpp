// The item's group: its place among Qt Quick's accessible items, its rectangle and states.

#include <QQuickWindow>

#include "qvcalendar/quick/AccessibleItem.h"
#include "qvcalendar/quick/QVCalendarItem.h"

namespace qv::quick {
namespace {

// Whether Qt Quick lists an item. Its own walk reads a mark private to Qt Quick; the public way
// is to ask the interface Qt Quick gives as the item's parent whether it has the item among its
// children.
bool Listed(QQuickItem& item) {
  QAccessibleInterface* own = QAccessible::queryAccessibleInterface(&item);
  QAccessibleInterface* parent = own ? own->parent() : nullptr;
  return parent && parent->indexOfChild(own) >= 0;
}

}  // namespace

AccessibleCalendarItem::AccessibleCalendarItem(QVCalendarItem* item, qt::AccessibleHost& host)
    : AccessibleGroup(host, item) {}

QVCalendarItem* AccessibleCalendarItem::Item() const {
  return static_cast<QVCalendarItem*>(object());
}

// The nearest ancestor Qt Quick lists, else the window, as Qt Quick's own items find theirs: its
// window's interface lists the items that have no listed ancestor below the content item.
QAccessibleInterface* AccessibleCalendarItem::parent() const {
  QQuickWindow* window = Item()->window();
  const QQuickItem* content = window ? window->contentItem() : nullptr;
  for (QQuickItem* above = Item()->parentItem(); above && above != content && above->parentItem();
       above = above->parentItem()) {
    if (Listed(*above)) return QAccessible::queryAccessibleInterface(above);
  }
  return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QString AccessibleCalendarItem::text(QAccessible::Text t) const {
  return t == QAccessible::Name && Host() ? qt::GroupName(*Host()) : QString();
}

QRect AccessibleCalendarItem::rect() const {
  QVCalendarItem* item = Item();
  QQuickWindow* window = item->window();
  if (!window) return {};
  const QRect scene = item->mapRectToScene(item->boundingRect()).toAlignedRect();
  return QRect(window->mapToGlobal(scene.topLeft()), scene.size());
}

QAccessible::State AccessibleCalendarItem::state() const {
  QAccessible::State s;
  s.focusable = true;
  s.focused = Item()->hasActiveFocus();
  s.disabled = !Item()->isEnabled();
  s.invisible = !Host() || !Host()->Visible();
  return s;
}

QWindow* AccessibleCalendarItem::window() const { return Item()->window(); }

}  // namespace qv::quick

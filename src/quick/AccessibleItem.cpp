// The item's side of its accessibility: what the parts read of the item, the factory of its
// group, its signals passed to the events, and the mark that makes Qt Quick list it.

#include "qvcalendar/quick/AccessibleItem.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickWindow>

#include "qvcalendar/qt/AccessibleEvents.h"
#include "qvcalendar/quick/QVCalendarItem.h"

namespace qv::quick {
namespace {

// A context whose imports hold QtQuick, and so its Accessible attached type: the item's own
// context is that of the file that made it, which may import only what it needed. One per
// engine, kept as the engine's child.
QQmlContext* QuickImports(QQmlEngine& engine) {
  const QString name = QStringLiteral("qvcalendar.quick.imports");
  auto* holder = engine.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
  if (!holder) {
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nQtObject {}\n", QUrl());
    holder = component.create();
    if (!holder) return nullptr;
    holder->setObjectName(name);
    holder->setParent(&engine);
  }
  return qmlContext(holder);
}

class ItemHost : public qt::AccessibleHost {
 public:
  ItemHost(QVCalendarItem& item, qt::CalendarDates& dates)
      : AccessibleHost(item), item_(item), dates_(dates) {}

  TQVCalendar& Calendar() const override { return item_.calendar(); }
  qt::CalendarDates& Dates() const override { return dates_; }
  // The calendar's window system places the client area in scene coordinates.
  QRect ScreenRect(const TRect& client) const override {
    const TPoint origin = item_.platform().ClientToScreen(item_.calendar().Handle(), {0, 0});
    const QPoint scene(origin.X + client.Left, origin.Y + client.Top);
    const QPoint screen = item_.window() ? item_.window()->mapToGlobal(scene) : scene;
    return QRect(screen, QSize(client.Width(), client.Height()));
  }
  QWindow* Window() const override { return item_.window(); }
  bool HasFocus() const override { return item_.hasActiveFocus(); }
  // An item has no locale of its own in Qt Quick: the application's, which the calendar follows.
  QLocale Locale() const override { return QLocale(); }
  bool Visible() const override {
    return item_.isVisible() && item_.window() && item_.window()->isVisible();
  }
  QString GivenName() const override {
    if (!imports_) return {};
    return QQmlProperty(&item_, QStringLiteral("Accessible.name"), imports_).read().toString();
  }

  // Qt Quick lists the items that have an Accessible attached object; writing its role makes
  // one, and the role is the group's.
  void List() {
    QQmlEngine* engine = qmlEngine(&item_);
    QQmlContext* imports = engine ? QuickImports(*engine) : nullptr;
    if (!imports) return;
    QQmlProperty(&item_, QStringLiteral("Accessible.role"), imports)
        .write(static_cast<int>(QAccessible::Grouping));
    // Only now: the attached object tells assistive technology of the item while it is made, and
    // a name read before it exists would make another.
    imports_ = imports;
  }

 private:
  QVCalendarItem& item_;
  qt::CalendarDates& dates_;
  QPointer<QQmlContext> imports_;
};

QAccessibleInterface* ItemFactory(const QString&, QObject* object) {
  auto* item = qobject_cast<QVCalendarItem*>(object);
  qt::AccessibleHost* host = item ? qt::AccessibleHost::Of(item) : nullptr;
  return host ? new AccessibleCalendarItem(item, *host) : nullptr;
}

}  // namespace

void AttachAccessibility(QVCalendarItem& item, qt::CalendarDates& dates) {
  static const bool installed = [] {
    QAccessible::installFactory(&ItemFactory);
    return true;
  }();
  Q_UNUSED(installed);
  auto* events = new qt::AccessibleEvents(*new ItemHost(item, dates));
  using qt::AccessibleEvents;
  QObject::connect(&item, &QVCalendarItem::focusDateChanged, events, &AccessibleEvents::FocusDayMoved);
  QObject::connect(&item, &QVCalendarItem::selectionChanged, events,
                   &AccessibleEvents::SelectionChanged);
  QObject::connect(&item, &QVCalendarItem::currentPageChanged, events,
                   &AccessibleEvents::PageChanged);
  QObject::connect(&item, &QQuickItem::activeFocusChanged, events, [events](bool now) {
    if (now) events->FocusEntered();
  });
}

void ListAccessible(QVCalendarItem& item) {
  if (auto* host = dynamic_cast<ItemHost*>(qt::AccessibleHost::Of(&item))) host->List();
}

}  // namespace qv::quick

// The widget's interface, the group: the month buttons that are shown, then a table per panel in
// reading order. It owns the interfaces of its buttons and tables, made when first asked for.

#include "qvcalendar/qt/AccessibleCalendar.h"

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/AccessibleEvents.h"
#include "qvcalendar/qt/AccessibleMonth.h"
#include "qvcalendar/qt/AccessibleMonthList.h"
#include "qvcalendar/qt/QVCalendarWidget.h"

namespace qv::qt {
namespace {

QAccessibleInterface* CalendarFactory(const QString&, QObject* object) {
  if (auto* widget = qobject_cast<QVCalendarWidget*>(object)) return new AccessibleCalendar(widget);
  if (QVCalendarWidget* owner = CalendarOfMonthList(object)) {
    return new AccessibleMonthList(static_cast<QWidget*>(object), owner);
  }
  return nullptr;
}

}  // namespace

void AttachAccessibility(QVCalendarWidget& widget) {
  static const bool installed = [] {
    QAccessible::installFactory(&CalendarFactory);
    return true;
  }();
  Q_UNUSED(installed);
  new AccessibleEvents(widget);
}

AccessibleCalendar* AccessibleOf(QVCalendarWidget& widget) {
  return dynamic_cast<AccessibleCalendar*>(QAccessible::queryAccessibleInterface(&widget));
}

AccessibleCalendar::AccessibleCalendar(QVCalendarWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Grouping) {
  AccessibleEvents::Heard(*widget);
}

AccessibleCalendar::~AccessibleCalendar() {
  for (QAccessible::Id id : tables_) QAccessible::deleteAccessibleInterface(id);
  for (QAccessible::Id id : buttons_) {
    if (id) QAccessible::deleteAccessibleInterface(id);
  }
}

QVCalendarWidget* AccessibleCalendar::Calendar() const {
  return static_cast<QVCalendarWidget*>(widget());
}

QString AccessibleCalendar::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  const QString name = widget()->accessibleName();
  return name.isEmpty() ? CalendarWord("Calendar") : name;
}

QAccessibleInterface* AccessibleCalendar::Button(bool next) const {
  QAccessible::Id& id = buttons_[next ? 1 : 0];
  if (!id) id = QAccessible::registerAccessibleInterface(new AccessibleMonthButton(Calendar(), next));
  return QAccessible::accessibleInterface(id);
}

std::vector<QAccessibleInterface*> AccessibleCalendar::Buttons() const {
  std::vector<QAccessibleInterface*> shown;
  if (Calendar()->calendar().PrevMonthButton()) shown.push_back(Button(false));
  if (Calendar()->calendar().NextMonthButton()) shown.push_back(Button(true));
  return shown;
}

// Tables of panels that a smaller grid no longer has are deleted as soon as the count is asked.
int AccessibleCalendar::TableCount() const {
  const auto count = static_cast<std::size_t>(PanelCount(*Calendar()));
  while (tables_.size() > count) {
    QAccessible::deleteAccessibleInterface(tables_.back());
    tables_.pop_back();
  }
  return static_cast<int>(count);
}

AccessibleMonthTable* AccessibleCalendar::Table(int panel) const {
  if (panel < 0 || panel >= TableCount()) return nullptr;
  while (static_cast<int>(tables_.size()) <= panel) {
    const int next = static_cast<int>(tables_.size());
    tables_.push_back(
        QAccessible::registerAccessibleInterface(new AccessibleMonthTable(Calendar(), next)));
  }
  return static_cast<AccessibleMonthTable*>(QAccessible::accessibleInterface(tables_[panel]));
}

QAccessibleInterface* AccessibleCalendar::Cell(const QDate& day) const {
  const DayPlace place = PlaceOfDay(*Calendar(), day);
  AccessibleMonthTable* table = Table(place.panel);
  return table ? table->cellAt(place.row, place.column) : nullptr;
}

int AccessibleCalendar::childCount() const {
  return static_cast<int>(Buttons().size()) + TableCount();
}

QAccessibleInterface* AccessibleCalendar::child(int index) const {
  const std::vector<QAccessibleInterface*> buttons = Buttons();
  const int count = static_cast<int>(buttons.size());
  if (index >= 0 && index < count) return buttons[index];
  return Table(index - count);
}

int AccessibleCalendar::indexOfChild(const QAccessibleInterface* child) const {
  return IndexAmongChildren(*this, child);
}

QAccessibleInterface* AccessibleCalendar::childAt(int x, int y) const {
  return ChildUnder(*this, x, y);
}

QAccessibleInterface* AccessibleCalendar::focusChild() const {
  return CalendarHasFocus(*Calendar()) ? Cell(Calendar()->focusDate()) : nullptr;
}

}  // namespace qv::qt

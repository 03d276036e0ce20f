#pragma once
// A calendar as assistive technology sees it: a named group holding the month buttons and one
// table per month panel, whose cells are the days. Only the group is a QObject's interface (the
// widget's or the Qt Quick item's); the parts are interfaces of their own, registered with Qt's
// accessibility cache and owned by the interface that made them, so that an id never outlives
// what it stands for. Everything reads the calendar through its AccessibleHost.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDate>
#include <QPointer>
#include <QRect>

#include <utility>
#include <vector>

#include "qvcalendar/host/Geometry.h"
#include "qvcalendar/qt/AccessibleHost.h"

namespace qv {
struct TQVMonthData;
}

namespace qv::qt {

class QVCalendarWidget;
class AccessibleMonthTable;
class CalendarDates;

// A panel's running index counts in reading order; (column, row) place a day in its panel.
struct DayPlace {
  int panel = -1;
  int column = -1;
  int row = -1;
};

int PanelCount(const AccessibleHost& host);
const TQVMonthData& PanelData(const AccessibleHost& host, int panel);
TRect PanelCellRect(const AccessibleHost& host, int panel, int column, int row);
// The day a cell shows as a day of its own panel's month; invalid for a blank cell and for a
// neighbouring month's day, which assistive technology sees as an empty cell.
QDate DayInCell(const AccessibleHost& host, int panel, int column, int row);
// Where a panel shows the day as one of its month's; panel -1 when none does.
DayPlace PlaceOfDay(const AccessibleHost& host, const QDate& day);

// The child of a parent with those children under a screen point, and the index of a child: the
// walks every container part shares.
QAccessibleInterface* ChildUnder(const QAccessibleInterface& parent, int x, int y);
int IndexAmongChildren(const QAccessibleInterface& parent, const QAccessibleInterface* child);

// The texts assistive technology reads, in the calendar's locale (the host's); the fixed words go
// through Qt's translation under the widget's class name, for the item too.
QString CalendarWord(const char* text);
// The group's name: the one the application gave, else the fixed word.
QString GroupName(const AccessibleHost& host);
QString MonthTitle(const QLocale& locale, int month, int year);
QString DayTitle(const QLocale& locale, const QDate& day);
// column 0 is the weekday weekStart (0 = Sunday) of the calendar.
QString WeekdayTitle(const QLocale& locale, int weekStart, int column);

// What every part shares: it lives as long as the calendar's object, has no QObject of its own
// and no children unless it says so.
class AccessibleCalendarPart : public QAccessibleInterface {
 public:
  explicit AccessibleCalendarPart(AccessibleHost* host) : host_(host) {}
  bool isValid() const override { return host_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // The group, the parent of the buttons and the tables.
  QAccessibleInterface* Group() const;

  QPointer<AccessibleHost> host_;
};

// The group's children, whatever interface the group is: the buttons that are shown, then a
// table per panel in reading order. It owns the interfaces of its buttons and tables, made when
// first asked for.
class CalendarGroup {
 public:
  explicit CalendarGroup(AccessibleHost& host);
  virtual ~CalendarGroup();
  CalendarGroup(const CalendarGroup&) = delete;
  CalendarGroup& operator=(const CalendarGroup&) = delete;

  // The table of a panel; null past the grid.
  AccessibleMonthTable* Table(int panel) const;
  // The cell of a day its panel shows as its own; null otherwise.
  QAccessibleInterface* Cell(const QDate& day) const;
  int TableCount() const;

 protected:
  int ChildCount() const;
  QAccessibleInterface* Child(int index) const;
  QAccessibleInterface* FocusChild() const;
  // Null once the calendar's object is going: an item's calendar goes before Qt Quick's last
  // questions to the group.
  AccessibleHost* Host() const { return host_; }

 private:
  std::vector<QAccessibleInterface*> Buttons() const;
  QAccessibleInterface* Button(bool next) const;

  QPointer<AccessibleHost> host_;
  mutable std::vector<QAccessible::Id> tables_;
  mutable QAccessible::Id buttons_[2] = {0, 0};
};

// The group's walks over any interface of a QObject: the widget's QAccessibleWidget, the Qt Quick
// item's QAccessibleObject.
template <class Base>
class AccessibleGroup : public Base, public CalendarGroup {
 public:
  template <class... Args>
  AccessibleGroup(AccessibleHost& host, Args&&... args)
      : Base(std::forward<Args>(args)...), CalendarGroup(host) {}

  int childCount() const override { return ChildCount(); }
  QAccessibleInterface* child(int index) const override { return Child(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return IndexAmongChildren(*this, child);
  }
  QAccessibleInterface* childAt(int x, int y) const override { return ChildUnder(*this, x, y); }
  QAccessibleInterface* focusChild() const override { return FocusChild(); }
};

// The widget's interface: the group.
class AccessibleCalendar : public AccessibleGroup<QAccessibleWidget> {
 public:
  AccessibleCalendar(QVCalendarWidget* widget, AccessibleHost& host);
  QString text(QAccessible::Text t) const override;
};

// The group of a calendar's object, as Qt's accessibility knows it.
CalendarGroup* AccessibleOf(const AccessibleHost& host);

class AccessibleMonthButton : public AccessibleCalendarPart, public QAccessibleActionInterface {
 public:
  AccessibleMonthButton(AccessibleHost* host, bool next)
      : AccessibleCalendarPart(host), next_(next) {}
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Button; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  QStringList actionNames() const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  bool CanStep() const;
  bool next_;
};

// Installs the widget's interfaces' factory (once per process), its host and event source.
void AttachAccessibility(QVCalendarWidget& widget, CalendarDates& dates);

}  // namespace qv::qt

#pragma once
// The calendar widget as assistive technology sees it: a named group holding the month buttons
// and one table per month panel, whose cells are the days. Only the group is a QObject's
// interface; the parts are interfaces of their own, registered with Qt's accessibility cache and
// owned by the interface that made them, so that an id never outlives what it stands for.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDate>
#include <QPointer>
#include <QRect>

#include <vector>

#include "qvcalendar/host/Geometry.h"

namespace qv {
struct TQVMonthData;
}

namespace qv::qt {

class QVCalendarWidget;
class AccessibleMonthTable;

// A panel's running index counts in reading order; (column, row) place a day in its panel.
struct DayPlace {
  int panel = -1;
  int column = -1;
  int row = -1;
};

int PanelCount(const QVCalendarWidget& widget);
const TQVMonthData& PanelData(const QVCalendarWidget& widget, int panel);
TRect PanelCellRect(const QVCalendarWidget& widget, int panel, int column, int row);
// The day a cell shows as a day of its own panel's month; invalid for a blank cell and for a
// neighbouring month's day, which assistive technology sees as an empty cell.
QDate DayInCell(const QVCalendarWidget& widget, int panel, int column, int row);
// Where a panel shows the day as one of its month's; panel -1 when none does.
DayPlace PlaceOfDay(const QVCalendarWidget& widget, const QDate& day);
QRect ScreenRect(const QVCalendarWidget& widget, const TRect& client);
bool CalendarHasFocus(const QVCalendarWidget& widget);

// The child of a parent with those children under a screen point, and the index of a child: the
// walks every container part shares.
QAccessibleInterface* ChildUnder(const QAccessibleInterface& parent, int x, int y);
int IndexAmongChildren(const QAccessibleInterface& parent, const QAccessibleInterface* child);

// The texts assistive technology reads, in the widget's locale; the fixed words go through Qt's
// translation under the widget's class name.
QString CalendarWord(const char* text);
QString MonthTitle(const QLocale& locale, int month, int year);
QString DayTitle(const QLocale& locale, const QDate& day);
// column 0 is the weekday weekStart (0 = Sunday) of the calendar.
QString WeekdayTitle(const QLocale& locale, int weekStart, int column);

// What every part shares: it lives as long as the widget, has no QObject of its own and no
// children unless it says so.
class AccessibleCalendarPart : public QAccessibleInterface {
 public:
  explicit AccessibleCalendarPart(QVCalendarWidget* widget) : widget_(widget) {}
  bool isValid() const override { return widget_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<QVCalendarWidget> widget_;
};

// The widget's interface: the group.
class AccessibleCalendar : public QAccessibleWidget {
 public:
  explicit AccessibleCalendar(QVCalendarWidget* widget);
  ~AccessibleCalendar() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  // The table of a panel; null past the grid.
  AccessibleMonthTable* Table(int panel) const;
  // The cell of a day its panel shows as its own; null otherwise.
  QAccessibleInterface* Cell(const QDate& day) const;
  int TableCount() const;

 private:
  QVCalendarWidget* Calendar() const;
  std::vector<QAccessibleInterface*> Buttons() const;
  QAccessibleInterface* Button(bool next) const;

  mutable std::vector<QAccessible::Id> tables_;
  mutable QAccessible::Id buttons_[2] = {0, 0};
};

// The group of a widget, as Qt's accessibility knows it.
AccessibleCalendar* AccessibleOf(QVCalendarWidget& widget);

class AccessibleMonthButton : public AccessibleCalendarPart, public QAccessibleActionInterface {
 public:
  AccessibleMonthButton(QVCalendarWidget* widget, bool next)
      : AccessibleCalendarPart(widget), next_(next) {}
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

// Installs the interfaces' factory (once per process) and the widget's event source.
void AttachAccessibility(QVCalendarWidget& widget);

}  // namespace qv::qt

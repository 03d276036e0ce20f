#pragma once
// The month list that a caption opens (TQVCPopupListBox, a tool window of its own) as a list of
// months for assistive technology: one list item per line, the highlighted line selected and
// focused, and a press action that takes a line as Enter does.

#include <QAccessibleWidget>
#include <QPointer>

#include <memory>
#include <vector>

#include "qvcalendar/qt/AccessibleCalendar.h"

namespace qv {
class TQVCPopupListBox;
}

namespace qv::qt {

// The calendar widget whose month list the object is the window of; null for any other object.
QVCalendarWidget* CalendarOfMonthList(QObject* object);

class AccessibleMonthList : public QAccessibleWidget {
 public:
  AccessibleMonthList(QWidget* window, QVCalendarWidget* calendar);
  ~AccessibleMonthList() override;

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

 private:
  class Watcher;
  TQVCPopupListBox* List() const;

  QPointer<QVCalendarWidget> calendar_;
  mutable std::vector<QAccessible::Id> items_;
  std::unique_ptr<Watcher> watcher_;
};

class AccessibleMonthItem : public AccessibleCalendarPart, public QAccessibleActionInterface {
 public:
  AccessibleMonthItem(AccessibleHost* calendar, QWidget* window, int line)
      : AccessibleCalendarPart(calendar), window_(window), line_(line) {}
  bool isValid() const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  TQVCPopupListBox* List() const;
  QPointer<QWidget> window_;
  int line_;
};

}  // namespace qv::qt

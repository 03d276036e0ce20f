#pragma once
// Tells assistive technology what changed in a calendar: the focus day, the selected days and the
// page. A child of the calendar's host; the object that shows the calendar calls it from its own
// signals. Quiet until something asked for the group or Qt has an assistive technology, so that a
// calendar no one reads makes no interfaces.

#include <QObject>

#include <set>

namespace qv::qt {

class AccessibleHost;

class AccessibleEvents : public QObject {
 public:
  explicit AccessibleEvents(AccessibleHost& host);
  // The group exists: someone reads the calendar.
  static void Heard(AccessibleHost& host);

  void FocusDayMoved();
  // The keyboard focus came to the calendar. The object's own focus is told right after this:
  // the day's focus follows it, so that a screen reader ends on the day.
  void FocusEntered();
  void SelectionChanged();
  void PageChanged();

 private:
  bool Listened() const;
  // The Julian days of the selected days that the panels show as their own.
  std::set<qint64> SelectedShown() const;

  AccessibleHost& host_;
  std::set<qint64> told_;  // the selected days as last told
  bool heard_ = false;
};

}  // namespace qv::qt

#pragma once
// Tells assistive technology what changed in a calendar widget: the focus day, the selected days
// and the page. Owned by the widget; quiet until something asked for the widget's interface or
// Qt has an assistive technology, so that a calendar no one reads makes no interfaces.

#include <QObject>

#include <set>

class QWidget;

namespace qv::qt {

class QVCalendarWidget;

class AccessibleEvents : public QObject {
 public:
  explicit AccessibleEvents(QVCalendarWidget& widget);
  // The widget's interface exists: someone reads the calendar.
  static void Heard(QVCalendarWidget& widget);

 private:
  void FocusDayMoved();
  void FocusChanged(QWidget* old, QWidget* now);
  void SelectionChanged();
  void PageChanged();
  bool Listened() const;
  // The Julian days of the selected days that the panels show as their own.
  std::set<qint64> SelectedShown() const;

  QVCalendarWidget& widget_;
  std::set<qint64> told_;  // the selected days as last told
  bool heard_ = false;
};

}  // namespace qv::qt

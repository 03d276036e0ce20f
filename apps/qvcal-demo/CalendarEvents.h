#pragma once
// The calendar's events in the demo's log, each with its arguments, and the demo's answers to the
// events that ask: weekends are marked, and every day may be selected unless weekends are refused.
// Only the widget's signals and answering functions are used: the calendar's own selection and
// dates events belong to the widget, which turns them into its signals.

#include <QObject>

namespace qv::qt {
class QVCalendarWidget;
}

namespace qvdemo {

class EventLog;

class CalendarEvents : public QObject {
  Q_OBJECT

 public:
  CalendarEvents(qv::qt::QVCalendarWidget& calendar, EventLog& log);

  bool refusesWeekends() const { return refuseWeekends_; }
  void setRefuseWeekends(bool refuse);

 private:
  void connectSignals();
  void installAnswers();

  qv::qt::QVCalendarWidget& calendar_;
  EventLog& log_;
  bool refuseWeekends_ = false;
};

}  // namespace qvdemo

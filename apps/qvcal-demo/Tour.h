#pragma once
// The scripted tour of the screenshots: the left button pressed, moved and released over the
// calendar's window as a user's mouse would, at points taken from the calendar's own geometry.

#include <QEvent>
#include <QPoint>
#include <QString>

class QWidget;

namespace qv::qt {
class QVCalendarWidget;
}

namespace qvdemo {

class Tour {
 public:
  explicit Tour(qv::qt::QVCalendarWidget& calendar);

  // Drags across the week of today (the first panel's middle week when today is not shown);
  // false with the reason when that selects nothing.
  bool selectWeek(QString& error);
  // Presses on the caption of the last panel and keeps the button down: the month list opens
  // under the pointer. False with the reason when it does not open.
  bool openMonthList(QString& error);
  // The month list's window while it is shown; null otherwise.
  QWidget* monthList() const;

 private:
  // Sends the event to the calendar's window at a client point of the calendar, and lets the
  // calendar handle what it posted in answer.
  void mouse(QEvent::Type type, QPoint client, Qt::MouseButtons held);
  // The panel and week row that the week drag crosses.
  void weekToSelect(int& column, int& row, int& week) const;

  qv::qt::QVCalendarWidget& calendar_;
};

}  // namespace qvdemo

// A window with a calendar of three months that prints each selection.
#include <QApplication>
#include <QDebug>

#include <qvcalendar/QVCalendarWidget.h>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  qv::qt::QVCalendarWidget calendar;
  calendar.setMonthsInWidth(3);
  calendar.setFirstWeekDay(qv::qt::QVCalendarWidget::fwdMonday);
  QObject::connect(&calendar, &qv::qt::QVCalendarWidget::selectionChanged,
                   [&] { qInfo() << "selected:" << calendar.selectedDates(); });
  calendar.show();
  return app.exec();
}

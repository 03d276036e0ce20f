// A calendar widget for a screen reader to read: two months from December 2026, today fixed at
// 12 December, in US English with Sunday first, focused. It takes the commands and prints the
// lines of ProgramCommands.h.

#include <QApplication>
#include <QTimer>

#include "qvcalendar/qt/QVCalendarWidget.h"
#include "ProgramCommands.h"

using qv::qt::QVCalendarWidget;

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qvatspi-calendar"));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

  QVCalendarWidget calendar;
  calendar.setWindowTitle(QStringLiteral("Calendar"));
  calendar.setFirstWeekDay(QVCalendarWidget::fwdSunday);
  calendar.setMonthsInWidth(2);
  calendar.setToday(QDate(2026, 12, 12));
  calendar.setCurrentPage(2026, 12);
  calendar.setFocusPolicy(Qt::StrongFocus);
  QObject::connect(&calendar, &QVCalendarWidget::selectionChanged,
                   [&calendar] { qvtest::SaySelected(calendar.selectedDates()); });
  calendar.show();
  calendar.activateWindow();
  calendar.setFocus();

  // Ready once the window is active and the widget has the focus.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!calendar.hasFocus()) return calendar.activateWindow(), calendar.setFocus();
    poll.stop();
    qvtest::Say(QStringLiteral("ready"));
  });
  poll.start(50);

  qvtest::CommandReader commands(calendar);
  return application.exec();
}

// A calendar for a screen reader to read: two months from December 2026, today fixed at
// 12 December, in US English with Sunday first, focused. It prints "ready" once it has the
// focus and then takes commands on its standard input, one a line:
//   focus YYYY-MM-DD    moves the focus day
//   select YYYY-MM-DD   selects the day alone
//   quit
// and prints "selected YYYY-MM-DD ..." whenever the selection changes, whoever changed it.

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

#include "qvcalendar/qt/QVCalendarWidget.h"

namespace {

using qv::qt::QVCalendarWidget;

void Say(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

void Obey(QVCalendarWidget& calendar, const QString& line) {
  const QStringList words = line.simplified().split(QLatin1Char(' '));
  const QDate day = words.size() > 1 ? QDate::fromString(words[1], Qt::ISODate) : QDate();
  if (words[0] == QLatin1String("focus")) {
    calendar.setFocusDate(day);
  } else if (words[0] == QLatin1String("select")) {
    calendar.setSelectedDate(day);
  } else if (words[0] == QLatin1String("quit")) {
    QApplication::quit();
  } else {
    Say(QStringLiteral("unknown command: ") + line);
  }
}

}  // namespace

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
  QObject::connect(&calendar, &QVCalendarWidget::selectionChanged, [&calendar] {
    QStringList days;
    for (const QDate& day : calendar.selectedDates()) days.append(day.toString(Qt::ISODate));
    Say(QStringLiteral("selected ") + days.join(QLatin1Char(' ')));
  });
  calendar.show();
  calendar.activateWindow();
  calendar.setFocus();

  // Ready once the window is active and the widget has the focus.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!calendar.hasFocus()) return calendar.activateWindow(), calendar.setFocus();
    poll.stop();
    Say(QStringLiteral("ready"));
  });
  poll.start(50);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QTextStream in(stdin);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    const QString line = in.readLine();
    if (line.isNull()) return QApplication::quit();  // the reader has gone
    Obey(calendar, line);
  });
  return application.exec();
}

#pragma once
// What a calendar program for the screen reader (screen_reader.py) prints and takes on its
// standard input, for the widget's program and the Qt Quick item's alike:
//   focus YYYY-MM-DD    moves the focus day
//   select YYYY-MM-DD   selects the day alone
//   quit
// It prints "ready" once the calendar has the focus, and "selected YYYY-MM-DD ..." whenever the
// selection changes, whoever changed it.

#include <QCoreApplication>
#include <QDate>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace qvtest {

inline void Say(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

inline void SaySelected(const QList<QDate>& selected) {
  QStringList days;
  for (const QDate& day : selected) days.append(day.toString(Qt::ISODate));
  Say(QStringLiteral("selected ") + days.join(QLatin1Char(' ')));
}

// Calendar: anything with setFocusDate(QDate) and setSelectedDate(QDate).
template <class Calendar>
void Obey(Calendar& calendar, const QString& line) {
  const QStringList words = line.simplified().split(QLatin1Char(' '));
  const QDate day = words.size() > 1 ? QDate::fromString(words[1], Qt::ISODate) : QDate();
  if (words[0] == QLatin1String("focus")) {
    calendar.setFocusDate(day);
  } else if (words[0] == QLatin1String("select")) {
    calendar.setSelectedDate(day);
  } else if (words[0] == QLatin1String("quit")) {
    QCoreApplication::quit();
  } else {
    Say(QStringLiteral("unknown command: ") + line);
  }
}

// Takes the commands for a calendar while it lives; the reader going away quits.
class CommandReader {
 public:
  template <class Calendar>
  explicit CommandReader(Calendar& calendar) : input_(STDIN_FILENO, QSocketNotifier::Read), in_(stdin) {
    QObject::connect(&input_, &QSocketNotifier::activated, [this, &calendar] {
      const QString line = in_.readLine();
      if (line.isNull()) return QCoreApplication::quit();
      Obey(calendar, line);
    });
  }

 private:
  QSocketNotifier input_;
  QTextStream in_;
};

}  // namespace qvtest

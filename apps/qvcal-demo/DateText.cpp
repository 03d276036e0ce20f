/*
 * Formats dates for the event log as ISO text, either one date or a list folded into runs.
 */
#include "DateText.h"

#include <QStringList>

namespace qvdemo {

QString DateText(const QDate& day) { return day.toString(Qt::ISODate); }

QString DaysText(const QList<QDate>& days) {
  if (days.isEmpty()) return QStringLiteral("nothing");
  QStringList runs;
  qsizetype start = 0;
  // i runs one past the end so that the last run is written. For days 7, 8, 9 and 20, i=3 writes
  // 7..9 and i=4 writes 20.
  for (qsizetype i = 1; i <= days.size(); ++i) {
    if (i < days.size() && days[i - 1].daysTo(days[i]) == 1) continue;
    const QDate& first = days[start];
    const QDate& last = days[i - 1];
    runs << (first == last ? DateText(first) : DateText(first) + ".." + DateText(last));
    start = i;
  }
  return runs.join(QStringLiteral(", "));
}

}  // namespace qvdemo

/*
 * Keeps the demo's read-only, unwrapped event log. add appends a line at once. tally counts calls
 * per event name in tallies_, and flushTallies writes one line per event, in name order, with its
 * call count, day range and hits. The first tally into an empty map queues a zero-delay flush, and
 * add flushes first so that counted lines stay before later ones.
 */
#include "EventLog.h"

#include <QTimer>

#include "DateText.h"

namespace qvdemo {

EventLog::EventLog(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // A long session keeps its recent lines only.
  setMaximumBlockCount(5000);
}

void EventLog::add(const QString& line) {
  // A counted event's line keeps its place before whatever followed it.
  flushTallies();
  appendPlainText(line);
}

void EventLog::tally(const QString& event, const QDate& day, bool hit, const QString& hitName) {
  // Only the first tally of a batch queues the flush; later ones find the map non-empty and join
  // the same batch.
  if (tallies_.empty()) QTimer::singleShot(0, this, &EventLog::flushTallies);
  Tally& t = tallies_[event];
  ++t.calls;
  t.hits += hit ? 1 : 0;
  if (!t.first.isValid() || day < t.first) t.first = day;
  if (!t.last.isValid() || day > t.last) t.last = day;
  // The last call's hitName is the one written.
  t.hitName = hitName;
}

void EventLog::flushTallies() {
  std::map<QString, Tally> pending;
  // Taken out of tallies_ before writing, so a queued flush that fires after add or a direct call
  // has already written the batch finds the map empty and writes nothing.
  pending.swap(tallies_);
  for (const auto& [event, t] : pending) {
    QString line = QStringLiteral("%1: %2 calls for %3..%4")
                       .arg(event)
                       .arg(t.calls)
                       .arg(DateText(t.first), DateText(t.last));
    if (!t.hitName.isEmpty()) line += QStringLiteral(", %1 %2").arg(t.hits).arg(t.hitName);
    appendPlainText(line);
  }
}

QSize EventLog::sizeHint() const {
  const int frame = 2 * frameWidth() + 2 * static_cast<int>(document()->documentMargin());
  return {QPlainTextEdit::sizeHint().width(), 10 * fontMetrics().lineSpacing() + frame};
}

QStringList EventLog::lines() const {
  return toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace qvdemo

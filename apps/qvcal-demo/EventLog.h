#pragma once
// The demo's event log: one line per event with its arguments. Events that come many at a time
// (a layout asks for every shown day's mark, a paint draws every cell) are counted instead and
// written as one line once the application is idle again, so that they do not drown the rest.

#include <QDate>
#include <QPlainTextEdit>
#include <QString>

#include <map>

namespace qvdemo {

class EventLog : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit EventLog(QWidget* parent = nullptr);

  void add(const QString& line);
  // One call of a frequent event about day; a hit counts towards "<n> <hitName>" in its line,
  // which an empty hitName leaves out.
  void tally(const QString& event, const QDate& day, bool hit = false, const QString& hitName = {});
  // Writes the counted calls now (as the idle application does).
  void flushTallies();
  // The log's lines, oldest first.
  QStringList lines() const;

  // Ten lines.
  QSize sizeHint() const override;

 private:
  struct Tally {
    int calls = 0;
    int hits = 0;
    QDate first;
    QDate last;
    QString hitName;
  };
  std::map<QString, Tally> tallies_;
};

}  // namespace qvdemo

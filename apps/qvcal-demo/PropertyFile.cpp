#include "PropertyFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qvcalendar/calendar/PublishedProperties.h"

namespace qvdemo {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The file's text followed by a line for each property that it leaves out and that has an initial
// value, giving it that value: a file describes the whole calendar, as a calendar made afresh and
// given the file's values, whatever the calendar showed before. The file's own lines come first,
// so that a problem is reported at the file's line number.
std::string Completed(std::string_view text) {
  std::string whole(text);
  std::vector<qv::PropertyLine> lines;
  // A malformed text is left for the reader to report.
  if (!qv::SplitPropertyLines(text, lines).Ok) return whole;
  std::set<std::string> named;
  for (const qv::PropertyLine& line : lines) named.insert(line.Name);
  if (!whole.empty() && whole.back() != '\n') whole += '\n';
  for (const qv::CalendarProperty& property : qv::PublishedProperties()) {
    if (!property.Initial || named.count(property.Name)) continue;
    whole += property.Name + " = " + qv::FormatPropertyValue(property.Type, *property.Initial) + "\n";
  }
  return whole;
}

}  // namespace

QString ReadPropertyFile(qv::TQVCalendar& calendar, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return QStringLiteral("Cannot read %1: %2.").arg(Shown(path), file.errorString());
  }
  const QByteArray text = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return QStringLiteral("Cannot read %1: %2.").arg(Shown(path), file.errorString());
  }
  // The reader checks every line before it applies one: a bad line leaves the calendar as it was.
  const qv::PropertyReadResult read = qv::ReadCalendarProperties(
      calendar, Completed(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
  if (!read.Ok) {
    return QStringLiteral("%1 was not applied, %2.")
        .arg(Shown(path), QString::fromStdString(read.Error));
  }
  return {};
}

QString WritePropertyFile(const qv::TQVCalendar& calendar, const QString& path) {
  // Written whole or not at all: a failed save leaves the file as it was.
  QSaveFile file(path);
  const std::string text = qv::WriteCalendarProperties(calendar);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
      !file.commit()) {
    return QStringLiteral("Cannot write %1: %2.").arg(Shown(path), file.errorString());
  }
  return {};
}

}  // namespace qvdemo

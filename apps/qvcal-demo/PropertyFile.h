#pragma once
// The calendar's published properties in a file of `Name = value` lines. Each function returns an
// empty string on success, or a message for the user that names the file and, for a file that
// cannot be read as properties, the line; such a file changes nothing on the calendar.
//
// A file describes the whole calendar: what it leaves out takes the value that a calendar made
// afresh has (Year and Month their stored defaults, as the reader takes them), so that a saved
// file opens as the calendar that was saved, whatever was changed in between.

#include <QString>

namespace qv {
class TQVCalendar;
}

namespace qvdemo {

QString ReadPropertyFile(qv::TQVCalendar& calendar, const QString& path);
QString WritePropertyFile(const qv::TQVCalendar& calendar, const QString& path);

}  // namespace qvdemo

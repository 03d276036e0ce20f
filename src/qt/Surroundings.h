#pragma once
// What a Qt calendar, widget or Qt Quick item, takes from its surroundings: the locale's names,
// digits and first weekday, the layout direction, the palette's roles for the colours, and the
// sizes in which the font's texts fit. Each following property (FollowingProperties.h) takes the
// value its surroundings ask for until the application writes it; resetting makes it follow again.

#include <QFont>
#include <QLocale>
#include <QPalette>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/qt/Export.h"

namespace qv::qt {

class QV_WIDGETS_EXPORT Surroundings {
 public:
  explicit Surroundings(TQVCalendar& calendar) : calendar_(calendar) {}

  // The application wrote a property: a following one follows no more.
  void NoteWritten(std::string_view name);
  // Makes a following property follow again, from the next Follow* on.
  void Reset(std::string_view name);

  void FollowLocale(const QLocale& locale);
  void FollowDirection(bool rightToLeft);
  // The colours as the system colours of the palette's roles, which resolve while painting; the
  // month list, a window of its own, gets the active group's colours as they are now.
  void FollowPalette(const QPalette& palette);
  // The calendar's font, and the sizes that fit it.
  void FollowFont(const QFont& font);
  // The cell, caption, title and month-list sizes in which the texts of font fit, leaving the
  // calendar's font as it is (one the application wrote on the calendar itself stays).
  void FitSizes(const QFont& font);

 private:
  // A value that differs from the one given last was written on the calendar itself (or through
  // a property text): that is the application's too, for as long as it stays.
  void Follow(std::string_view name, std::int64_t value);

  TQVCalendar& calendar_;
  std::set<std::string, std::less<>> written_;  // following properties the application wrote
  std::map<std::string, std::int64_t, std::less<>> followed_;  // the value each was given last
};

}  // namespace qv::qt

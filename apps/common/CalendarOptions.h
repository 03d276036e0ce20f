#pragma once
// Command-line options that every calendar program takes (grid, first month, first weekday,
// neighbouring months, week numbers, today, marks), their parsing and their effect on a calendar.
// A program adds its own options through a handler that sees each option the common set does not
// know.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "qvcalendar/host/Dates.h"

namespace qv {
class TQVCalendar;
}

namespace qvapp {

struct CalendarOptions {
  int columns = 3;
  int rows = 1;
  int year = 0;  // 0: today's month
  int month = 0;
  int firstWeekDay = 0;  // 0 = Sunday .. 6 = Saturday
  bool showPrevMonth = false;
  bool showNextMonth = false;
  bool weekNumbers = false;
  qv::TDate today = 0;  // 0: the system date
  std::vector<qv::TDate> marks;
  bool markWeekends = false;
  bool help = false;
};

// The lines of the usage text for the common options, --help included.
extern const char* const CalendarOptionsUsage;

// What a program's option handler returns.
constexpr int NotMine = 0;  // not an option of this program
constexpr int Taken = 1;    // understood and stored
constexpr int Failed = 2;   // understood, but wrong: the reader's error says why

// Walks argv[1..] for a program's own option handler: the option at hand, its value and how a
// failure is worded.
class ArgReader {
 public:
  ArgReader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

  // Moves to the next option; false after the last one.
  bool Next();
  std::string_view Option() const { return option_; }
  // The argument after the option; false (with the error set) when there is none.
  bool Value(std::string_view& value);
  // Sets the error for a bad value and returns Failed.
  int Bad(std::string_view value, const char* expected);

  const std::string& Error() const { return error_; }

 private:
  int argc_;
  const char* const* argv_;
  int index_ = 0;
  std::string_view option_;
  std::string error_;
};

// Parses argv[1..]: the common options into options, the others through extra (which may be
// empty). On a bad or unknown option returns false with a message in error.
bool ParseOptions(int argc, const char* const* argv, CalendarOptions& options, std::string& error,
                  const std::function<int(ArgReader&)>& extra = {});

// Value parsers for a program's own options; each accepts the whole text or nothing.
bool ParseInt(std::string_view text, int& value);
// YYYY-MM-DD within years 1..9999.
bool ParseDay(std::string_view text, qv::TDate& date);

// Sets the grid, first weekday, neighbouring months and first month of calendar, and marks the
// chosen days through OnMark. Week numbers are left to the program.
void ApplyCalendarOptions(const CalendarOptions& options, qv::TQVCalendar& calendar);

}  // namespace qvapp

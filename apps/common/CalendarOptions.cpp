/*
 * Reads the command-line options shared by the calendar programs into a CalendarOptions and
 * applies them to a TQVCalendar. ParseOptions walks argv through an ArgReader and offers each
 * option to ParseCommonOption first. Only when that does not know the option does it go to the
 * program's extra handler, and the walk stops at the first unknown or failed option with a
 * message. Option values are checked by ParseInt, ParseDateParts, ParseWeekDay and ParseMarks,
 * each of which accepts a whole text or nothing. ApplyCalendarOptions then copies the grid, first
 * weekday, neighbouring-month and first-month settings onto the calendar and installs a mark
 * handler built from the marks and the weekend flag.
 */
#include "CalendarOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "qvcalendar/calendar/QVCalendar.h"

namespace qvapp {

// Each line describes an option that ParseCommonOption accepts; the short form -h is accepted as
// well but is not listed.
const char* const CalendarOptionsUsage =
    "  --columns N          panels across, 1..10 (default 3)\n"
    "  --rows N             panels down, 1..10 (default 1)\n"
    "  --month YYYY-MM      month of the first panel (default: today's month)\n"
    "  --first-weekday DAY  the first day of the week: its name, in full or from two letters\n"
    "                       on, in any case (mon, Monday, MO), or 0..6 from Sunday (default sun)\n"
    "  --prev               show the days of the month before the first panel\n"
    "  --next               show the days of the month after the last panel\n"
    "  --week-numbers       show the week number of each row\n"
    "  --today YYYY-MM-DD   the day to take as today (default: the system date)\n"
    "  --mark YYYY-MM-DD    mark a day (repeatable; a comma-separated list works too)\n"
    "  --mark-weekends      mark every Saturday and Sunday\n"
    "  --help               print this text\n";

namespace {

// "YYYY-MM" or "YYYY-MM-DD" with every part present.
bool ParseDateParts(std::string_view text, int parts, int& year, int& month, int& day) {
  // Example: "2024-05" with parts 2 finds the first hyphen at 4 and no second, so year reads
  // "2024", month reads "05" and day stays 1. With "2024-05-17" and parts 3, the second hyphen is
  // at 7, so month reads the two characters between the hyphens and day reads "17".
  const std::size_t first = text.find('-');
  if (first == std::string_view::npos) return false;
  const std::size_t second = text.find('-', first + 1);
  // A second hyphen must be present exactly when three parts are asked for, so "2024-05-17" fails
  // as a month and "2024-05" fails as a day.
  if ((parts == 3) != (second != std::string_view::npos)) return false;
  if (!ParseInt(text.substr(0, first), year)) return false;
  if (!ParseInt(text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                        : second - first - 1),
                month)) {
    return false;
  }
  // A month given alone is checked as its first day, so the final validity check still tests the
  // year and month.
  day = 1;
  if (parts == 3 && !ParseInt(text.substr(second + 1), day)) return false;
  return qv::IsValidDate(year, month, day);
}

// A weekday's English name in any case, in full or cut short to two letters or more (su, Mon,
// TUES, wednesday); two letters already tell every day apart. Or its number, 0 = Sunday .. 6.
bool ParseWeekDay(std::string_view text, int& day) {
  static constexpr std::string_view Names[7] = {"sunday",   "monday", "tuesday", "wednesday",
                                                "thursday", "friday", "saturday"};
  // The text is lower-cased first so that any case matches. A prefix of at least two letters takes
  // the first name it begins: "t" alone goes on to the number check and fails there, while "tu"
  // and "th" pick Tuesday and Thursday.
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (int i = 0; i < 7; ++i) {
    if (lower.size() >= 2 && Names[i].starts_with(lower)) {
      day = i;
      return true;
    }
  }
  // Reached only when no name matched. "3" gives Wednesday, while "7", "10" or "-1" parse but fall
  // outside 0..6.
  return ParseInt(text, day) && day >= 0 && day <= 6;
}

// Splits the text on commas and appends each day in order; duplicates are kept. An empty piece, as
// from a trailing comma, fails ParseDay, and the days appended before the failing piece stay in
// marks.
bool ParseMarks(std::string_view text, std::vector<qv::TDate>& marks) {
  while (true) {
    const std::size_t comma = text.find(',');
    qv::TDate date = 0;
    if (!ParseDay(text.substr(0, comma), date)) return false;
    marks.push_back(date);
    if (comma == std::string_view::npos) return true;
    text = text.substr(comma + 1);
  }
}

// One common option; NotMine for any other.
int ParseCommonOption(ArgReader& args, CalendarOptions& options) {
  // Flags set their field, and options that need a value take the next argument through Value.
  // Repeating an option overwrites its field, except --mark, which appends.
  const std::string_view option = args.Option();
  std::string_view value;
  if (option == "--help" || option == "-h") {
    options.help = true;
  } else if (option == "--prev") {
    options.showPrevMonth = true;
  } else if (option == "--next") {
    options.showNextMonth = true;
  } else if (option == "--week-numbers") {
    options.weekNumbers = true;
  } else if (option == "--mark-weekends") {
    options.markWeekends = true;
  } else if (option == "--columns" || option == "--rows") {
    if (!args.Value(value)) return Failed;
    // One branch serves both options by binding a reference to the field that the option names.
    int& target = option == "--columns" ? options.columns : options.rows;
    // The range is checked after a successful parse, so "0" and "11" fail just as "x" does.
    if (!ParseInt(value, target) || target < 1 || target > 10) {
      return args.Bad(value, "a whole number from 1 to 10");
    }
  } else if (option == "--month") {
    if (!args.Value(value)) return Failed;
    // --month sets only year and month; the parsed day, always 1, is thrown away.
    int day = 0;
    if (!ParseDateParts(value, 2, options.year, options.month, day)) {
      return args.Bad(value, "YYYY-MM within years 1..9999");
    }
  } else if (option == "--first-weekday") {
    if (!args.Value(value)) return Failed;
    if (!ParseWeekDay(value, options.firstWeekDay)) {
      return args.Bad(value, "a weekday name (sun, Monday, ...) or 0..6");
    }
  } else if (option == "--today") {
    if (!args.Value(value)) return Failed;
    if (!ParseDay(value, options.today)) {
      return args.Bad(value, "YYYY-MM-DD within years 1..9999");
    }
  } else if (option == "--mark") {
    if (!args.Value(value)) return Failed;
    if (!ParseMarks(value, options.marks)) {
      return args.Bad(value, "YYYY-MM-DD or a comma-separated list of them");
    }
  } else {
    // Left for ParseOptions, which then offers the option to the program's own handler.
    return NotMine;
  }
  return Taken;
}

}  // namespace

// index_ starts at 0, so the first call moves to argv[1]; argv[0] is never read as an option.
bool ArgReader::Next() {
  if (++index_ >= argc_) return false;
  option_ = argv_[index_];
  return true;
}

bool ArgReader::Value(std::string_view& value) {
  if (index_ + 1 >= argc_) {
    error_ = std::string(option_) + " needs a value";
    return false;
  }
  // The value is whatever argument follows, even one that starts with "--". Advancing index_ here
  // keeps Next from reading that argument as an option.
  value = argv_[++index_];
  return true;
}

// Returns Failed so that a handler can set the message and return in one statement, as
// ParseCommonOption does.
int ArgReader::Bad(std::string_view value, const char* expected) {
  error_ = "bad value '" + std::string(value) + "' for " + std::string(option_) + ": expected " +
           expected;
  return Failed;
}

bool ParseInt(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars must succeed and consume every character. "12" passes, while "", " 12", "+12",
  // "12a" and values beyond int's range fail.
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDay(std::string_view text, qv::TDate& date) {
  int year = 0, month = 0, day = 0;
  // Both the form of the text and the encoding must succeed; because of the short-circuit, date is
  // written only by TryEncodeDate.
  return ParseDateParts(text, 3, year, month, day) && qv::TryEncodeDate(year, month, day, date);
}

bool ParseOptions(int argc, const char* const* argv, CalendarOptions& options, std::string& error,
                  const std::function<int(ArgReader&)>& extra) {
  ArgReader args(argc, argv);
  // --help only sets a flag, so the arguments after it are still checked.
  while (args.Next()) {
    int result = ParseCommonOption(args, options);
    // extra is called only when it is non-empty; with no handler, every option the common set does
    // not know is an error.
    if (result == NotMine && extra) result = extra(args);
    if (result == NotMine) {
      error = "unknown option '" + std::string(args.Option()) + "' (try --help)";
      return false;
    }
    if (result == Failed) {
      error = args.Error();
      return false;
    }
  }
  return true;
}

// today, weekNumbers and help are not used here.
void ApplyCalendarOptions(const CalendarOptions& options, qv::TQVCalendar& calendar) {
  calendar.SetMonthsInWidth(options.columns);
  calendar.SetMonthsInHeight(options.rows);
  calendar.SetFirstWeekDay(static_cast<qv::TQVCFirstWeekDay>(options.firstWeekDay));
  calendar.SetShowPrevMonth(options.showPrevMonth);
  calendar.SetShowNextMonth(options.showNextMonth);
  // A year of 0 leaves the calendar's own month in place; otherwise the year is set before the
  // month.
  if (options.year != 0) {
    calendar.SetYear(options.year);
    calendar.SetMonth(options.month);
  }
  // The lambda captures copies of the marks and of the weekend flag, so later changes to options
  // do not reach it. mark is recomputed in full on every call.
  calendar.SetOnMark([marks = options.marks, weekends = options.markWeekends](
                         qv::TObject*, qv::TDate day, bool& mark) {
    // Days that qv::DayOfWeek numbers 1 or 7 count as the weekend; any day listed in marks is
    // marked too, found by a linear search.
    const int weekday = qv::DayOfWeek(day);
    mark = (weekends && (weekday == 1 || weekday == 7)) ||
           std::find(marks.begin(), marks.end(), day) != marks.end();
  });
}

}  // namespace qvapp

/*
 * Turns qvcal-print's command line into Options. Flags set a bool. Valued options take the
 * following argument through needValue and check it, and parsing stops at the first failure with a
 * message in error. Dates are split at '-' into whole numbers that must use up their whole part,
 * then checked with IsValidDate. Marks may be given as comma-separated lists and accumulate across
 * repeated options.
 */
#include "Options.h"

#include <charconv>
#include <string_view>

namespace qvprint {

const char* const Usage =
    "usage: qvcal-print [options]\n"
    "Prints the month table of a calendar, panels side by side.\n"
    "\n"
    "  --columns N          panels across, 1..10 (default 3)\n"
    "  --rows N             panels down, 1..10 (default 1)\n"
    "  --month YYYY-MM      month of the first panel (default: today's month)\n"
    "  --first-weekday DAY  sun, mon, tue, wed, thu, fri, sat or 0..6 (default sun)\n"
    "  --prev               show the days of the month before the first panel\n"
    "  --next               show the days of the month after the last panel\n"
    "  --week-numbers       print the week number of each row\n"
    "  --today YYYY-MM-DD   the day to take as today (default: the system date)\n"
    "  --mark YYYY-MM-DD    mark a day (repeatable; a comma-separated list works too)\n"
    "  --mark-weekends      mark every Saturday and Sunday\n"
    "  --help               print this text\n"
    "\n"
    "In the table [d] is today, d* a marked day and (d) a day of a neighbouring month.\n";

namespace {

bool ParseInt(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12a", "" and " 12" fail; from_chars accepts a leading '-'
  // but not a '+'.
  return ec == std::errc() && end == text.data() + text.size();
}

// "YYYY-MM" or "YYYY-MM-DD" with every part present.
bool ParseDateParts(std::string_view text, int parts, int& year, int& month, int& day) {
  const std::size_t first = text.find('-');
  if (first == std::string_view::npos) return false;
  const std::size_t second = text.find('-', first + 1);
  // Three parts need a second dash and two parts forbid one, so "2024-05-01" is rejected for
  // --month and "2024-05" for --today.
  if ((parts == 3) != (second != std::string_view::npos)) return false;
  if (!ParseInt(text.substr(0, first), year)) return false;
  // The month runs up to the second dash, or to the end when there is none.
  if (!ParseInt(text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                         : second - first - 1),
                month)) {
    return false;
  }
  // A YYYY-MM value is checked as the first of its month.
  day = 1;
  // "2024-05-" fails here, because its empty day does not parse.
  if (parts == 3 && !ParseInt(text.substr(second + 1), day)) return false;
  return qv::IsValidDate(year, month, day);
}

bool ParseDay(std::string_view text, qv::TDate& date) {
  int year = 0, month = 0, day = 0;
  // The encoding can still fail after the date was judged valid, and that failure is reported too.
  return ParseDateParts(text, 3, year, month, day) && qv::TryEncodeDate(year, month, day, date);
}

bool ParseWeekDay(std::string_view text, int& day) {
  static constexpr std::string_view Names[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
  for (int i = 0; i < 7; ++i) {
    if (text == Names[i]) {
      day = i;
      return true;
    }
  }
  // Names are matched in lower case only; otherwise a number from 0 to 6 is accepted.
  return ParseInt(text, day) && day >= 0 && day <= 6;
}

// Dates are appended one by one, so those before a bad entry are already in marks when false is
// returned; an empty entry such as in "a,,b" fails.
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

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
  // argv[0] is the program's name and is skipped.
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    const auto needValue = [&](std::string_view& value) {
      if (i + 1 >= argc) {
        error = std::string(option) + " needs a value";
        return false;
      }
      // Advancing i consumes the value, so it is not read again as an option; the value is taken
      // as it stands, so "--columns --rows" reports a bad value.
      value = argv[++i];
      return true;
    };
    const auto bad = [&](std::string_view value, const char* expected) {
      error = "bad value '" + std::string(value) + "' for " + std::string(option) + ": expected " +
              expected;
      return false;
    };
    std::string_view value;
    if (option == "--help" || option == "-h") {
      // --help does not end parsing; a later bad option still makes the call fail.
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
      if (!needValue(value)) return false;
      // Both options share one path, which parses straight into the matching field.
      int& target = option == "--columns" ? options.columns : options.rows;
      if (!ParseInt(value, target) || target < 1 || target > 10) {
        return bad(value, "a whole number from 1 to 10");
      }
    } else if (option == "--month") {
      if (!needValue(value)) return false;
      // The day is only needed by ParseDateParts, which sets it to 1 for two parts.
      int day = 0;
      if (!ParseDateParts(value, 2, options.year, options.month, day)) {
        return bad(value, "YYYY-MM within years 1..9999");
      }
    } else if (option == "--first-weekday") {
      if (!needValue(value)) return false;
      if (!ParseWeekDay(value, options.firstWeekDay)) return bad(value, "sun..sat or 0..6");
    } else if (option == "--today") {
      if (!needValue(value)) return false;
      if (!ParseDay(value, options.today)) return bad(value, "YYYY-MM-DD within years 1..9999");
    } else if (option == "--mark") {
      if (!needValue(value)) return false;
      // Repeated --mark options add to the same list.
      if (!ParseMarks(value, options.marks)) {
        return bad(value, "YYYY-MM-DD or a comma-separated list of them");
      }
    } else {
      error = "unknown option '" + std::string(option) + "' (try --help)";
      return false;
    }
  }
  return true;
}

}  // namespace qvprint

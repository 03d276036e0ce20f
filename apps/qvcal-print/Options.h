#pragma once
// Command-line options of qvcal-print.

#include <string>
#include <vector>

#include "host/Dates.h"

namespace qvprint {

struct Options {
  int columns = 3;
  int rows = 1;
  int year = 0;   // 0: today's month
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

// Parses argv[1..]; on a bad option returns false with a message in error.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

extern const char* const Usage;

}  // namespace qvprint

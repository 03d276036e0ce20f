#pragma once
// Command-line options of qvcal-render: the common calendar options plus the picture's own.

#include <optional>
#include <string>
#include <vector>

#include "CalendarOptions.h"
#include "qvcalendar/host/Color.h"

namespace qvrender {

struct DateRange {
  qv::TDate first = 0;
  qv::TDate last = 0;
};

struct Options {
  qvapp::CalendarOptions calendar;
  std::vector<DateRange> selections;  // each --select, in order
  bool multi = false;
  std::optional<qv::TColor> todayColor;
  std::optional<qv::TColor> selectionColor;
  bool threeD = false;
  bool flatBorder = false;
  bool dividers = false;
  bool noLines = false;
  bool customDraw = false;
  std::optional<int> borderWidth;
  int width = 0;  // 0: the size that the cells give
  int height = 0;
  std::string output;
};

// Parses argv[1..]; on a bad option, or without -o when no --help was asked for, returns false
// with a message in error.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

extern const char* const UsageHead;
extern const char* const UsageTail;

}  // namespace qvrender

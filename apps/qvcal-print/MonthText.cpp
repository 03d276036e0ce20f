/*
 * Renders the calendar's month panels as fixed-width text. PanelLines builds one panel's lines: a
 * centred caption, the weekday titles and six week rows, each day being CellWidth characters wide.
 * FormatMonths lays the panels of each grid row side by side with a gap, then trims trailing
 * spaces. A panel is 35 characters wide, plus 4 when week numbers are shown.
 */
#include "MonthText.h"

#include <algorithm>

#include "qvcalendar/host/Locale.h"

namespace qvprint {
namespace {

// A day is a bracket or space, two digits, a bracket or space and room for the mark's star.
constexpr int CellWidth = 5;
constexpr int WeekNumberWidth = 4;
constexpr const char* PanelGap = "  ";

std::string Centered(const std::string& text, int width) {
  // Any odd padding goes to the right: text 8 characters long in a width of 35 gets 13 spaces
  // before it and 14 after.
  const int pad = std::max(0, width - static_cast<int>(text.size()));
  std::string out(static_cast<std::size_t>(pad / 2), ' ');
  out += text;
  out.append(static_cast<std::size_t>(pad - pad / 2), ' ');
  return out;
}

std::string RightAligned(const std::string& text, int width) {
  const int pad = std::max(0, width - static_cast<int>(text.size()));
  return std::string(static_cast<std::size_t>(pad), ' ') + text;
}

std::string LeftAligned(std::string text, int width) {
  // Pads, but never cuts a longer text.
  text.resize(std::max(text.size(), static_cast<std::size_t>(width)), ' ');
  return text;
}

// The brackets say what kind of day it is and the star follows them, so that the two combine.
std::string CellText(const qv::TQVDayCell& cell) {
  // A hidden cell still takes up its width, so the columns stay aligned.
  if (!(cell.Flags & qv::dcShown)) return std::string(CellWidth, ' ');
  const bool today = cell.Flags & qv::dcToday;
  const bool neighbour = cell.Flags & (qv::dcPrevMonth | qv::dcNextMonth);
  std::string text = today ? "[" : neighbour ? "(" : " ";
  text += RightAligned(std::string(cell.Text, static_cast<std::size_t>(cell.TextLength)), 2);
  // Example: a marked today, the 10th, gives "[10]*", which fills all five characters; a plain 14
  // gives " 14" padded to " 14  ".
  if (today || neighbour) text += today ? ']' : ')';
  if (cell.Flags & qv::dcMarked) text += '*';
  return LeftAligned(text, CellWidth);
}

// The panel's lines: caption, weekday titles and the six week rows.
std::vector<std::string> PanelLines(const qv::TQVCalendar& calendar, const qv::TQVMonthData& m,
                                    bool weekNumbers) {
  const std::string margin = weekNumbers ? std::string(WeekNumberWidth, ' ') : "";
  std::vector<std::string> lines;
  const std::string caption =
      qv::FormatDateTime("mmmm yyyy", qv::EncodeDate(m.Year, m.Month, 1), calendar.LocaleNames());
  lines.push_back(margin + Centered(caption, 7 * CellWidth));
  // "wk" right-aligned in three characters plus a space makes four, the same width as the
  // week-number margin of the rows below.
  std::string titles = weekNumbers ? RightAligned("wk", WeekNumberWidth - 1) + " " : "";
  for (int i = 0; i < 7; ++i) {
    // The column index is rotated by WeekStart and mapped onto the names' 1..7 range.
    const std::string& name = calendar.LocaleNames().ShortDayName((calendar.WeekStart() + i) % 7 + 1);
    // Only the first two bytes of each name are kept.
    titles += LeftAligned(" " + RightAligned(name.substr(0, 2), 2), CellWidth);
  }
  lines.push_back(titles);
  for (int t = 0; t < 6; ++t) {
    std::string row = weekNumbers ? RightAligned(m.WeekNumbers[t], WeekNumberWidth - 1) + " " : "";
    for (int i = 0; i < 7; ++i) row += CellText(m.Cells[i][t]);
    lines.push_back(row);
  }
  return lines;
}

std::string TrimRight(std::string line) {
  // For a line of spaces only, npos + 1 wraps to 0 and the whole line is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

}  // namespace

std::string FormatMonths(const qv::TQVCalendar& calendar, bool weekNumbers) {
  std::string out;
  for (int r = 0; r < calendar.MonthsInHeight(); ++r) {
    // A blank line separates the bands of panels.
    if (r > 0) out += "\n";
    std::vector<std::string> band;
    for (int c = 0; c < calendar.MonthsInWidth(); ++c) {
      const auto lines = PanelLines(calendar, calendar.Months()[c][r], weekNumbers);
      // Every panel gives eight lines, so the band is sized by the first panel and keeps that
      // size.
      band.resize(lines.size());
      for (std::size_t i = 0; i < lines.size(); ++i) {
        // The gap goes between panels only, never before the first one.
        if (c > 0) band[i] += PanelGap;
        band[i] += lines[i];
      }
    }
    for (const std::string& line : band) out += TrimRight(line) + "\n";
  }
  return out;
}

}  // namespace qvprint

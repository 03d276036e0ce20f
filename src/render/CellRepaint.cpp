// Repaints of the day cells that a change of the selection or of the focus day alters, instead of
// the whole control: a click or a key then repaints two cells, not twelve months.

#include "qvcalendar/calendar/QVCalendar.h"

namespace qv {

TQVCalendar::CellChangeScope::CellChangeScope(TQVCalendar& calendar)
    : calendar_(calendar), outermost_(!calendar.FCellChangeOpen && calendar.HandleAllocated()) {
  if (!outermost_) return;
  calendar_.FCellChangeOpen = true;
  generation_ = calendar_.FLayoutGeneration;
  looks_ = calendar_.CellLooks();
}

TQVCalendar::CellChangeScope::~CellChangeScope() {
  if (!outermost_) return;
  calendar_.FCellChangeOpen = false;
  // A rebuilt table may hold other days in the same cells, or another number of panels.
  if (generation_ != calendar_.FLayoutGeneration || !calendar_.PartBoundsHold()) {
    calendar_.Invalidate();
    return;
  }
  calendar_.InvalidateChangedCells(looks_);
}

std::vector<std::uint8_t> TQVCalendar::CellLooks() const {
  std::vector<std::uint8_t> looks;
  looks.reserve(static_cast<std::size_t>(FMonthsInWidth) * FMonthsInHeight * 42);
  // The ring is drawn on the focus day's own-month cell only, while the control has the focus.
  const bool ring = Focused();
  const TDate focus = ring ? FocusDate() : 0;
  for (int row = 0; row < FMonthsInHeight; ++row) {
    for (int column = 0; column < FMonthsInWidth; ++column) {
      for (int t = 0; t < 6; ++t) {
        for (int i = 0; i < 7; ++i) {
          const TQVDayCell& cell = FMonths[column][row].Cells[i][t];
          const bool shown = cell.Flags & dcShown;
          const bool inMonth = !(cell.Flags & (dcPrevMonth | dcNextMonth));
          looks.push_back(static_cast<std::uint8_t>(
              (shown && IsDaySelected(cell.Date) ? 1 : 0) |
              (shown && ring && inMonth && cell.Date == focus ? 2 : 0)));
        }
      }
    }
  }
  return looks;
}

void TQVCalendar::InvalidateChangedCells(const std::vector<std::uint8_t>& before) {
  const std::vector<std::uint8_t> after = CellLooks();
  if (after.size() != before.size()) {
    Invalidate();
    return;
  }
  std::size_t k = 0;
  for (int row = 0; row < FMonthsInHeight; ++row) {
    for (int column = 0; column < FMonthsInWidth; ++column) {
      for (int t = 0; t < 6; ++t, k += 7) {
        const auto changed = [&](int i) { return before[k + i] != after[k + i]; };
        for (int i = 0; i < 7; ++i) {
          if (!changed(i)) continue;
          const int first = i;
          while (i + 1 < 7 && changed(i + 1)) ++i;
          InvalidateRect(UnionRect(CellRect(column, row, first, t), CellRect(column, row, i, t)));
        }
      }
    }
  }
}

}  // namespace qv

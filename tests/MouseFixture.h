#pragma once
// A shown calendar on the simulated platform, driven the way a user drives it: presses, moves
// and releases at screen points, delivered as window messages, on a virtual clock.

#include <algorithm>
#include <vector>

#include "CalendarFixture.h"
#include "qvcalendar/calendar/PopupList.h"

namespace qvtest {

class MouseTest : public CalendarTest {
 protected:
  // Where the client area's top-left corner starts on the screen (no frame: bsNone).
  static constexpr qv::TPoint Origin{100, 50};

  MouseTest() {
    cal->SetBorderStyle(qv::bsNone);
    cal->SetBounds(Origin.X, Origin.Y, 0, 0);
    cal->SetYear(2026);
    cal->SetMonth(3);
    cal->SetOnSelectionChange([this](qv::TObject*) { ++selectionChanges; });
    cal->SetOnMouseDown(
        [this](qv::TObject*, qv::TMouseButton, qv::TShiftState, int, int) { ++mouseDowns; });
    cal->HandleNeeded();
  }

  qv::TPoint OnScreen(qv::TPoint client) const { return cal->ClientToScreen(client); }
  // The centre of the shown cell of day (a neighbouring month's day too).
  qv::TPoint At(qv::TDate day) const {
    for (int row = 0; row < cal->MonthsInHeight(); ++row) {
      for (int column = 0; column < cal->MonthsInWidth(); ++column) {
        for (int i = 0; i < 7; ++i) {
          for (int t = 0; t < 6; ++t) {
            const qv::TQVDayCell& cell = cal->Months()[column][row].Cells[i][t];
            if ((cell.Flags & qv::dcShown) && cell.Date == day) return Centre(cal->CellRect(column, row, i, t));
          }
        }
      }
    }
    ADD_FAILURE() << "day not shown";
    return {-1, -1};
  }
  // A point of the side-week column in week row t of panel (column, row).
  qv::TPoint SideWeek(int t, int column = 0, int row = 0) const {
    return {column * cal->MonthWidth() + cal->BorderWidth() / 2,
            Centre(cal->CellRect(column, row, 0, t)).Y};
  }
  qv::TPoint Caption(int column, int row = 0) const {
    return Centre(cal->CaptionRect(column, row));
  }
  static qv::TPoint Centre(const qv::TRect& r) {
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }

  void Press(qv::TPoint client, std::uintptr_t keys = 0, qv::TMouseButton button = qv::mbLeft) {
    sim.MouseDown(OnScreen(client), button, keys);
  }
  void Move(qv::TPoint client, std::uintptr_t keys = 0) { sim.MouseMove(OnScreen(client), keys); }
  void Release(qv::TPoint client, std::uintptr_t keys = 0, qv::TMouseButton button = qv::mbLeft) {
    sim.MouseUp(OnScreen(client), button, keys);
  }
  void Drag(std::vector<qv::TPoint> path, std::uintptr_t keys = 0) {
    Press(path.front(), keys);
    for (std::size_t i = 1; i < path.size(); ++i) Move(path[i], keys);
    Release(path.back(), keys);
  }

  // The range as first and last day, or the list.
  std::vector<qv::TDate> Range() const {
    return {cal->SelectionFromDate(), cal->SelectionToDate()};
  }
  const std::vector<qv::TDate>& List() const { return cal->Selections(); }
  static std::vector<qv::TDate> Days(qv::TDate first, qv::TDate last) {
    std::vector<qv::TDate> days;
    for (qv::TDate d = first; d <= last; d += 1) days.push_back(d);
    return days;
  }

  qv::TQVCPopupListBox& Popup() const { return *cal->PopupList(); }
  bool PopupShown() const {
    return Popup().HandleAllocated() && sim.IsWindowVisible(Popup().Handle());
  }

  int selectionChanges = 0;
  int mouseDowns = 0;
};

}  // namespace qvtest

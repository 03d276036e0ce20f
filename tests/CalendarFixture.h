#pragma once
// A calendar on a simulated platform whose today is fixed, with counters for the events and
// repaint requests that tests look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"

namespace qvtest {

inline qv::TDate D(int year, int month, int day) { return qv::EncodeDate(year, month, day); }

// The days of the cells that the calendar's repaint requests since the last reset cover, once for
// each cell (a day shown twice counts twice), ascending. Fails the test when the whole window was
// asked for, or when a request covers more than whole cells (or a cell twice).
inline std::vector<qv::TDate> RepaintedCells(const qv::sim::SimPlatform& sim,
                                             const qv::TQVCalendar& cal) {
  const qv::HWND window = cal.WindowHandle();
  if (sim.WholeWindowInvalid(window)) {
    ADD_FAILURE() << "the whole window was asked for";
    return {};
  }
  const auto area = [](const qv::TRect& r) { return std::int64_t{r.Width()} * r.Height(); };
  std::int64_t asked = 0;
  for (const qv::TRect& r : sim.InvalidRects(window)) asked += area(r);
  std::vector<qv::TDate> days;
  std::int64_t covered = 0;
  for (int row = 0; row < cal.MonthsInHeight(); ++row) {
    for (int column = 0; column < cal.MonthsInWidth(); ++column) {
      for (int t = 0; t < 6; ++t) {
        for (int i = 0; i < 7; ++i) {
          const qv::TQVDayCell& cell = cal.Months()[column][row].Cells[i][t];
          const qv::TRect c = cal.CellRect(column, row, i, t);
          const auto holds = [&c](const qv::TRect& r) {
            return r.Left <= c.Left && c.Right <= r.Right && r.Top <= c.Top && c.Bottom <= r.Bottom;
          };
          const auto& rects = sim.InvalidRects(window);
          if (!(cell.Flags & qv::dcShown) || std::none_of(rects.begin(), rects.end(), holds)) {
            continue;
          }
          days.push_back(cell.Date);
          covered += area(c);
        }
      }
    }
  }
  EXPECT_EQ(asked, covered) << "the requests cover more than whole cells";
  std::sort(days.begin(), days.end());
  return days;
}

// The calendar with what it does for itself within reach of the tests, which build their cases
// on it.
class TestCalendar : public qv::TQVCalendar {
 public:
  using TQVCalendar::HandleClickOnCalendar;
  using TQVCalendar::InternalAddSelections;
  using TQVCalendar::InternalRemoveSelection;
  using TQVCalendar::InternalSelectDates;
  using TQVCalendar::InternalSetSelections;
  using TQVCalendar::WMCaptureChanged;
  using TQVCalendar::WMTimer;
};

class CalendarTest : public ::testing::Test {
 protected:
  explicit CalendarTest(qv::TDate today = D(2026, 3, 10)) : sim(today), scope(sim) {
    cal = std::make_unique<TestCalendar>();
  }

  // Creates the window so that repaint requests can be counted, then forgets the requests made so
  // far.
  void ShowWindow() {
    cal->HandleNeeded();
    sim.ResetInvalidateCount(cal->Handle());
  }
  int Repaints() const { return sim.InvalidateCount(cal->Handle()); }
  std::vector<qv::TDate> RepaintedCells() const { return qvtest::RepaintedCells(sim, *cal); }

  void CountDatesChanged() {
    cal->SetOnDatesChanged([this](qv::TObject*, qv::TDate first, qv::TDate last) {
      datesChanged.push_back({first, last});
    });
  }

  struct Range {
    qv::TDate first, last;
  };

  qv::sim::SimPlatform sim;
  qv::PlatformScope scope;
  std::unique_ptr<TestCalendar> cal;
  std::vector<Range> datesChanged;
};

// The same with the calendar held by value, for parameterised tests: Base is ::testing::Test or a
// ::testing::TestWithParam.
template <class Base = ::testing::Test>
class CalendarFixture : public Base {
 protected:
  qv::sim::SimPlatform sim{D(2026, 3, 10)};
  qv::PlatformScope scope{sim};
  TestCalendar cal;

  void Show(int year, int month) {
    cal.SetYear(year);
    cal.SetMonth(month);
  }
  void SetGrid(int width, int height) {
    cal.SetMonthsInWidth(width);
    cal.SetMonthsInHeight(height);
  }
  void ShowNeighbours() {
    cal.SetShowPrevMonth(true);
    cal.SetShowNextMonth(true);
  }
};

}  // namespace qvtest

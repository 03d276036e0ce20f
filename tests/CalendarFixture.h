#pragma once
// A calendar on a simulated platform whose today is fixed, with counters for the events and
// repaint requests that tests look at.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"

namespace qvtest {

inline qv::TDate D(int year, int month, int day) { return qv::EncodeDate(year, month, day); }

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

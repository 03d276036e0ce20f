// What a step asks to repaint, and what the repaint then draws: a click or a key repaints the
// cells whose look changed, not the window; paging repaints everything.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "MouseFixture.h"

using namespace qv;
using qvtest::D;
using qvtest::MouseTest;

namespace {

// Three months from March 2026 with the neighbouring days, the window focused (the ring shown) and
// 10 March clicked: selected and the focus day.
class RepaintTest : public MouseTest {
 public:
  // For the steps of the table.
  using MouseTest::cal;
  using MouseTest::sim;
  using MouseTest::At;
  using MouseTest::Drag;

  RepaintTest() {
    cal->SetMonthsInWidth(3);
    cal->SetShowPrevMonth(true);
    cal->SetShowNextMonth(true);
    sim.SetFocus(cal->Handle());
    Click(D(2026, 3, 10));
    sim.UpdateWindow(cal->Handle());
    sim.ResetInvalidateCount(cal->Handle());
  }
  void Click(TDate day, std::uintptr_t keys = 0) {
    Press(At(day), keys);
    Release(At(day), keys);
  }
  static std::vector<TDate> Days(TDate first, TDate last, std::vector<TDate> more = {}) {
    std::vector<TDate> days = MouseTest::Days(first, last);
    days.insert(days.end(), more.begin(), more.end());
    std::sort(days.begin(), days.end());
    return days;
  }
};

struct StepCase {
  const char* name;
  std::function<void(RepaintTest&)> step;
  std::vector<TDate> repainted;
  friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class RepaintStepTest : public RepaintTest, public ::testing::WithParamInterface<StepCase> {};

const StepCase stepCases[] = {
    // The selection and the focus ring leave 10 March for 20 March.
    {"ClickOnAnotherDay", [](RepaintTest& t) { t.Click(D(2026, 3, 20)); },
     {D(2026, 3, 10), D(2026, 3, 20)}},
    {"ClickOnADayOfAnotherPanel", [](RepaintTest& t) { t.Click(D(2026, 5, 27)); },
     {D(2026, 3, 10), D(2026, 5, 27)}},
    // Only the ring moves; the two cells lie side by side.
    {"KeyRight", [](RepaintTest& t) { t.sim.KeyDown(VK_RIGHT); },
     {D(2026, 3, 10), D(2026, 3, 11)}},
    {"KeyDown", [](RepaintTest& t) { t.sim.KeyDown(VK_DOWN); },
     {D(2026, 3, 10), D(2026, 3, 17)}},
    // The range grows by 11..14; the ring stays on the pressed day.
    {"DragExtendsTheRange", [](RepaintTest& t) { t.Drag({t.At(D(2026, 3, 10)), t.At(D(2026, 3, 14))}); },
     RepaintTest::Days(D(2026, 3, 11), D(2026, 3, 14))},
    // 10 leaves the range, 12..20 join it; the ring stays on 10.
    {"NewRangeOverlapping",
     [](RepaintTest& t) { t.cal->SelectDates(D(2026, 3, 12), D(2026, 3, 20)); },
     RepaintTest::Days(D(2026, 3, 12), D(2026, 3, 20), {D(2026, 3, 10)})},
    // A range reaching past the grid: the shown days only, the neighbouring ones included.
    {"RangeIntoTheNextMonths",
     [](RepaintTest& t) { t.cal->SelectDates(D(2026, 5, 30), D(2026, 8, 1)); },
     RepaintTest::Days(D(2026, 5, 30), D(2026, 6, 6), {D(2026, 3, 10)})},
    // Shown days of the list, which is not shown: nothing changes on the screen.
    {"ListChangeWhileTheRangeIsShown",
     [](RepaintTest& t) { t.cal->AddSelection(D(2026, 4, 1), D(2026, 4, 3)); },
     {}},
    {"ControlClickAddsToTheList",
     [](RepaintTest& t) {
       t.cal->SetMultiSelect(true);
       t.sim.ResetInvalidateCount(t.cal->Handle());
       t.Click(D(2026, 4, 8), MK_CONTROL);
     },
     {D(2026, 3, 10), D(2026, 4, 8)}},
};

TEST_P(RepaintStepTest, RepaintsTheCellsWhoseLookChanged) {
  GetParam().step(*this);
  EXPECT_EQ(RepaintedCells(), GetParam().repainted);
  EXPECT_FALSE(sim.WholeWindowInvalid(cal->Handle()));
}

INSTANTIATE_TEST_SUITE_P(Steps, RepaintStepTest, ::testing::ValuesIn(stepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RepaintTest, PagingRepaintsTheWholeWindow) {
  // A year on: no panel shows the month, the keys page the view.
  sim.KeyDown(VK_NEXT, ssCtrl);
  EXPECT_EQ(cal->Year(), 2027);
  EXPECT_TRUE(sim.WholeWindowInvalid(cal->Handle()));
  sim.ResetInvalidateCount(cal->Handle());
  cal->GotoNextMonth();
  EXPECT_TRUE(sim.WholeWindowInvalid(cal->Handle()));
}

TEST_F(RepaintTest, NoChangeAsksForNoRepaint) {
  Click(D(2026, 3, 10));
  cal->SelectDates(D(2026, 3, 10), D(2026, 3, 10));
  cal->SetFocusDate(D(2026, 3, 10));
  EXPECT_EQ(sim.InvalidateCount(cal->Handle()), 0);
}

// The repaint of a key step paints the two cells and nothing else: no caption, title, week
// number or other day is drawn.
TEST_F(RepaintTest, AKeyStepsRepaintDrawsOnlyItsCells) {
  cal->SetShowWeekNumbers(true);
  sim.UpdateWindow(cal->Handle());
  sim.KeyDown(VK_RIGHT);
  const TRect cells = sim.UpdateRect(cal->Handle());
  sim.UpdateWindow(cal->Handle());
  EXPECT_EQ(sim.PaintRect(cal->Handle()), cells);
  std::vector<std::string> texts;
  for (const PaintRecord& r : sim.Screen(cal->Handle())->Records()) {
    if (r.kind == PaintRecord::Text) texts.push_back(r.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"10", "11"}));
  EXPECT_TRUE(IsRectEmpty(sim.UpdateRect(cal->Handle())));
}

// A paint nothing asked for (the system's, when a window is shown) covers the whole window.
TEST_F(RepaintTest, AnUnaskedPaintCoversTheWholeWindow) {
  cal->Perform(WM_PAINT);
  EXPECT_EQ(sim.PaintRect(cal->Handle()), cal->ClientRect());
}

}  // namespace

// Handlers that change the control while they run: an event assigned, cleared or replaced from
// inside a handler (its own included), and a handler that moves the view or edits the selection
// in the middle of the operation that called it.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CalendarFixture.h"
#include "qvcalendar/host/Event.h"
#include "qvcalendar/host/RecordingDevice.h"

using namespace qv;
using qvtest::CalendarTest;
using qvtest::D;

namespace {

// What a one-shot handler does after it has cleared its own event: it reads state it captured by
// value. Had the clearing destroyed the running handler, this would read freed memory (the
// sanitizer build stops there).
using Body = std::function<void()>;

struct OneShotCase {
  const char* event;
  // Installs a handler that clears its own event, then runs body.
  std::function<void(TQVCalendar&, Body)> arm;
  // Does what fires the event.
  std::function<void(TQVCalendar&)> fire;
};

void PaintOnce(TQVCalendar& c) {
  RecordingDevice device;
  c.PaintTo(device);
}

const OneShotCase OneShotCases[] = {
    {"OnSelectionChange",
     [](TQVCalendar& c, Body body) {
       c.SetOnSelectionChange([&c, body](TObject*) {
         c.SetOnSelectionChange(nullptr);
         body();
       });
     },
     [](TQVCalendar& c) { c.SelectDates(c.SelectionToDate() + 1, c.SelectionToDate() + 1); }},
    {"OnCanSelect",
     [](TQVCalendar& c, Body body) {
       c.SetOnCanSelect([&c, body](TObject*, TDate, bool&) {
         c.SetOnCanSelect(nullptr);
         body();
       });
     },
     [](TQVCalendar& c) { c.AddSelection(D(2026, 3, 1), D(2026, 3, 31)); }},
    {"OnDatesChanged",
     [](TQVCalendar& c, Body body) {
       c.SetOnDatesChanged([&c, body](TObject*, TDate, TDate) {
         c.SetOnDatesChanged(nullptr);
         body();
       });
     },
     [](TQVCalendar& c) { c.GotoNextMonth(); }},
    {"OnMark",
     [](TQVCalendar& c, Body body) {
       // Assigning OnMark lays out the table at once: the first call comes from this assignment.
       c.SetOnMark([&c, body](TObject*, TDate, bool& mark) {
         c.SetOnMark(nullptr);
         body();
         mark = true;
       });
     },
     [](TQVCalendar& c) { c.UpdateChanges(); }},
    {"OnCellDraw",
     [](TQVCalendar& c, Body body) {
       c.SetCustomCellsDraw(true);
       c.SetOnCellDraw([&c, body](TObject*, TDate, bool, bool, bool, TCanvas*, TRect) {
         c.SetOnCellDraw(nullptr);
         body();
       });
     },
     PaintOnce},
    {"OnCaptionDraw",
     [](TQVCalendar& c, Body body) {
       c.SetCustomCaptionsDraw(true);
       c.SetOnCaptionDraw([&c, body](TObject*, int, int, TCanvas*, TRect) {
         c.SetOnCaptionDraw(nullptr);
         body();
       });
     },
     PaintOnce},
    {"OnTitleDraw",
     [](TQVCalendar& c, Body body) {
       c.SetCustomTitlesDraw(true);
       c.SetOnTitleDraw([&c, body](TObject*, int, int, int, TCanvas*, TRect) {
         c.SetOnTitleDraw(nullptr);
         body();
       });
     },
     PaintOnce},
};

TEST_F(CalendarTest, AHandlerThatClearsItsOwnEventRunsToItsEndAndFiresNoMore) {
  cal->SetMonthsInWidth(2);
  for (const OneShotCase& c : OneShotCases) {
    SCOPED_TRACE(c.event);
    std::vector<std::string> seen;
    auto captured = std::make_shared<std::string>(c.event);
    c.arm(*cal, [captured, &seen] { seen.push_back(*captured); });
    c.fire(*cal);
    c.fire(*cal);
    EXPECT_EQ(seen, std::vector<std::string>{c.event});
  }
  // The marking handler's one call came from its own assignment and marked nothing that lasted.
  for (const auto& cells : cal->Months()[0][0].Cells) {
    for (const TQVDayCell& cell : cells) EXPECT_FALSE(cell.Flags & dcMarked);
  }
}

TEST_F(CalendarTest, AHandlerMayReplaceItsOwnEventWithAnother) {
  std::vector<std::string> calls;
  auto tag = std::make_shared<std::string>("first");
  cal->SetOnSelectionChange([this, tag, &calls](TObject*) {
    cal->SetOnSelectionChange([&calls](TObject*) { calls.push_back("second"); });
    calls.push_back(*tag);
  });
  cal->SelectDates(D(2026, 3, 2), D(2026, 3, 2));
  cal->SelectDates(D(2026, 3, 3), D(2026, 3, 3));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // A font's change handler may be replaced from inside itself too.
  int fontCalls = 0;
  cal->Font().SetOnChange([this, tag, &fontCalls](TObject*) {
    cal->Font().SetOnChange(nullptr);
    fontCalls += static_cast<int>(tag->size());
  });
  cal->Font().SetHeight(-11);
  cal->Font().SetHeight(-12);
  EXPECT_EQ(fontCalls, 5);
}

// A handler that replaces itself with one like it on every call, before or after it calls its
// event `nested` times from inside itself. Every handler holds a copy of one token, so the
// token's use count, less the test's own copy, is the number of handlers alive; the calls made by
// the test note it after each nested call and at their end.
struct Call {
  int nested;
  bool replaceFirst;
  bool note;
};
using SelfReplacingEvent = TEvent<std::function<void(const Call&)>>;

std::function<void(const Call&)> SelfReplacing(SelfReplacingEvent& event,
                                               const std::shared_ptr<int>& token,
                                               std::vector<long>& alive) {
  return [&event, token, &alive](const Call& call) {
    if (call.replaceFirst) event = SelfReplacing(event, token, alive);
    for (int i = 0; i < call.nested; ++i) {
      event(Call{0, true, false});
      if (call.note) alive.push_back(token.use_count() - 1);
    }
    if (!call.replaceFirst) event = SelfReplacing(event, token, alive);
    ++*token;  // its own state, still there after its replacement
    if (call.note) alive.push_back(token.use_count() - 1);
  };
}

// A replaced handler lives as long as a call of it runs, and no longer: whenever the outermost
// handler looks, the handlers alive are itself and the current one, however many it replaced or
// called; once it returns, only the current one.
TEST(TEventTest, AHandlerThatReplacesItselfIsFreedWhenItsLastCallReturns) {
  struct Case {
    const char* name;
    Call call;
  } cases[] = {
      {"called again and again", {0, true, true}},
      {"calling the handlers that replaced it", {20, true, true}},
      {"calling itself, then replacing itself", {20, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto token = std::make_shared<int>(0);
    std::vector<long> alive;
    {
      SelfReplacingEvent event;
      event = SelfReplacing(event, token, alive);
      for (int outer = 0; outer < 30; ++outer) {
        event(c.call);
        ASSERT_EQ(token.use_count() - 1, 1) << "after outermost call " << outer;
      }
    }
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(*token, 30 * (c.call.nested + 1));
    EXPECT_EQ(alive, std::vector<long>(30 * (c.call.nested + 1), 2));
  }
}

// The table a control shows when nothing interrupts its layout.
TQVMonthTable FreshTable(int width, int year, int month) {
  TQVCalendar reference;
  reference.SetMonthsInWidth(width);
  reference.SetYear(year);
  reference.SetMonth(month);
  return reference.Months();
}

void ExpectSameLayout(const TQVCalendar& c, const TQVMonthTable& expected) {
  for (int column = 0; column < c.MonthsInWidth(); ++column) {
    const TQVMonthData& got = c.Months()[column][0];
    const TQVMonthData& want = expected[column][0];
    ASSERT_EQ(got.Month, want.Month) << column;
    ASSERT_EQ(got.Year, want.Year) << column;
    for (int i = 0; i < 7; ++i) {
      for (int t = 0; t < 6; ++t) {
        EXPECT_EQ(got.Cells[i][t].Flags, want.Cells[i][t].Flags) << column << " " << i << " " << t;
        if (want.Cells[i][t].Flags & dcShown) {
          EXPECT_EQ(got.Cells[i][t].Date, want.Cells[i][t].Date) << column << " " << i << " " << t;
        }
      }
    }
  }
}

TEST_F(CalendarTest, AHandlerThatMovesTheViewMidLayoutLeavesTheLayoutOfTheNewView) {
  cal->SetMonthsInWidth(3);
  // OnDatesChanged fires before the table is rebuilt; the handler moves the view elsewhere.
  bool moved = false;
  cal->SetOnDatesChanged([this, &moved](TObject*, TDate, TDate) {
    if (moved) return;
    moved = true;
    cal->SetYear(2031);
  });
  cal->GotoNextMonth();
  EXPECT_EQ(cal->Year(), 2031);
  EXPECT_EQ(cal->Month(), 4);
  ExpectSameLayout(*cal, FreshTable(3, 2031, 4));

  // OnMark fires in the middle of the second panel; the handler moves the view back a year.
  cal->SetOnDatesChanged(nullptr);
  int marks = 0;
  cal->SetOnMark([this, &marks](TObject*, TDate, bool&) {
    if (++marks == 40) cal->SetYear(2030);
  });
  EXPECT_EQ(cal->Year(), 2030);
  ExpectSameLayout(*cal, FreshTable(3, 2030, 4));
}

TEST_F(CalendarTest, AVetoThatEditsTheListItselfLeavesItSortedWithoutDuplicates) {
  cal->SetMultiSelect(true);
  // The handler selects the day it is asked about, and the one after, on its own.
  bool inside = false;
  cal->SetOnCanSelect([this, &inside](TObject*, TDate day, bool&) {
    if (inside) return;
    inside = true;
    cal->AddSelection(day, day + 1);
    inside = false;
  });
  cal->AddSelection(D(2026, 3, 1), D(2026, 3, 5));
  std::vector<TDate> expected;
  for (int day = 1; day <= 6; ++day) expected.push_back(D(2026, 3, day));
  EXPECT_EQ(cal->Selections(), expected);

  // A veto that sets a limit the list already reaches stops the adding at the day it was asked
  // about, whatever it answers.
  cal->ClearSelections();
  cal->SetOnCanSelect([this](TObject*, TDate day, bool&) {
    if (day == D(2026, 3, 11)) cal->SetMaxSelections(1);
  });
  cal->AddSelection(D(2026, 3, 10), D(2026, 3, 20));
  EXPECT_EQ(cal->Selections(), std::vector<TDate>{D(2026, 3, 10)});
}

}  // namespace

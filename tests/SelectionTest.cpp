// The range and the multi-select list: what each operation stores, repaints and reports.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "CalendarFixture.h"
#include "qvcalendar/calendar/SelectionList.h"

using namespace qv;
using qvtest::CalendarTest;
using qvtest::D;

namespace {

// Fixture over a shown calendar that counts each OnSelectionChange in changes, so a test can check
// how often one step reported alongside the base fixture's repaint counts.
class SelectionTest : public CalendarTest {
 protected:
  SelectionTest() {
    ShowWindow();
    // The handler also checks the sender, so a report naming some other object fails at the moment
    // it is raised.
    cal->SetOnSelectionChange([this](TObject* sender) {
      EXPECT_EQ(sender, cal.get());
      ++changes;
    });
  }
  // Every day the enumeration visits.
  std::vector<TDateTime> Enumerate() const {
    std::vector<TDateTime> days;
    TDateTime d = 0;
    // GetFirstSelected starts the walk and each GetNextSelected moves it on until one returns
    // false; past 100000 days the loop stops, and the oversized vector then fails the comparison.
    for (bool more = cal->GetFirstSelected(d); more; more = cal->GetNextSelected(d)) {
      days.push_back(d);
      if (days.size() > 100000) break;
    }
    return days;
  }
  // Zeroes both the change counter and the handle's invalidate count, so the checks after it see
  // only the next step.
  void ResetCounts() {
    changes = 0;
    sim.ResetInvalidateCount(cal->Handle());
  }
  int changes = 0;
  // The day every test offsets from; d + n is n days later, and a fraction adds a time of day.
  const TDate d = D(2026, 3, 10);
};

TEST_F(SelectionTest, ASingleDayRangeIsOneDay) {
  cal->SelectDates(d, d);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Repaints(), 1);
  EXPECT_EQ(cal->GetDaysSelected(), 1);
  EXPECT_EQ(Enumerate(), std::vector<TDateTime>{d});
  EXPECT_TRUE(cal->IsDaySelected(d));
  EXPECT_FALSE(cal->IsDaySelected(d + 1));
}

TEST_F(SelectionTest, RangeEndsAreSortedAndKeptAsPassed) {
  // The ends arrive in reverse and are swapped, but the .25 stays on the later end.
  cal->SelectDates(d + 2.25, d);
  EXPECT_EQ(cal->SelectionFromDate(), d);
  EXPECT_EQ(cal->SelectionToDate(), d + 2.25);
  // Whole steps from the start until one reaches the end; the last step passes a fractional end.
  EXPECT_EQ(Enumerate(), (std::vector<TDateTime>{d, d + 1, d + 2, d + 3}));
  ResetCounts();
  // The same ends in order match what is stored, so nothing is reported or repainted.
  cal->SelectDates(d, d + 2.25);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Repaints(), 0);
}

TEST_F(SelectionTest, DayZeroAtEitherEndClearsTheRange) {
  cal->SelectDates(0, 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Repaints(), 0);
  cal->SelectDates(d, d + 3);
  // A zero end clears both ends: two reports in all, one for d..d+3 and one for the clearing.
  cal->SelectDates(d, 0);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(cal->SelectionFromDate(), 0);
  EXPECT_EQ(cal->SelectionToDate(), 0);
}

TEST_F(SelectionTest, EmptyRangeReadsAsDayZeroSelected) {
  EXPECT_EQ(cal->GetDaysSelected(), 1);
  TDateTime first = 77;
  // With no range, GetFirstSelected fails and leaves its argument at 77, although the count reads
  // 1 and day 0 reads as selected.
  EXPECT_FALSE(cal->GetFirstSelected(first));
  EXPECT_EQ(first, 77);
  EXPECT_TRUE(cal->IsDaySelected(0));
  EXPECT_FALSE(cal->IsDaySelected(d));
  cal->SetMultiSelect(true);
  EXPECT_EQ(cal->GetDaysSelected(), 0);
  EXPECT_FALSE(cal->GetFirstSelected(first));
}

TEST_F(SelectionTest, MaxSelectionsBoundsTheRangeOnItsUntruncatedSpan) {
  cal->SetMaxSelections(3);
  cal->SelectDates(d, d + 2);
  // Limit 3: d..d+2 spans 3 days and fits; d..d+3 spans 4 and is refused, leaving the range as it
  // was.
  cal->SelectDates(d, d + 3);
  EXPECT_EQ(cal->SelectionToDate(), d + 2);
  // Only days 10, 11 and 12 would be inside, but the span 12.5 - 10 + 1 = 3.5 exceeds 3, so this
  // is refused too.
  cal->SelectDates(d + 10.0, d + 12.5);
  EXPECT_EQ(cal->SelectionToDate(), d + 2);
  EXPECT_EQ(changes, 1);
  // Clearing with zero ends is not bound by the limit.
  cal->SelectDates(0, 0);
  EXPECT_EQ(cal->SelectionFromDate(), 0);
}

TEST_F(SelectionTest, SettingOneEndOfTheRange) {
  cal->SetSelectionFromDate(d);
  EXPECT_EQ(cal->SelectionFromDate(), 0);  // the other end is still 0
  cal->SelectDates(d, d + 4);
  // d + 9 lies past the to end d + 4, so the ends are sorted: from becomes d + 4 and to d + 9.
  cal->SetSelectionFromDate(d + 9);
  EXPECT_EQ(cal->SelectionFromDate(), d + 4);
  EXPECT_EQ(cal->SelectionToDate(), d + 9);
  cal->SetSelectionToDate(d + 6);
  EXPECT_EQ(cal->SelectionToDate(), d + 6);
  // The first setter changed nothing and did not report; the three reports come from SelectDates
  // and the last two setters.
  EXPECT_EQ(changes, 3);
}

TEST_F(SelectionTest, AddingSkipsSelectedDaysAndAsksTheVetoAboutTheRestInOrder) {
  cal->SetMultiSelect(true);
  cal->AddSelection(d + 1, d + 1);
  cal->AddSelection(d + 4, d + 4);
  std::vector<TDate> asked;
  cal->SetOnCanSelect([&](TObject*, TDate day, bool& can) {
    asked.push_back(day);
    if (day == d + 5) can = false;
  });
  ResetCounts();
  // The list already has d + 1 and d + 4; the reversed range is walked upward, the veto is asked
  // only about the five other days, and d + 5 is refused.
  cal->AddSelection(d + 6, d);
  EXPECT_EQ(asked, (std::vector<TDate>{d, d + 2, d + 3, d + 5, d + 6}));
  EXPECT_EQ(cal->Selections(), (std::vector<TDate>{d, d + 1, d + 2, d + 3, d + 4, d + 6}));
  // One report for the whole call, and only the four days actually added are repainted.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(RepaintedCells(), (std::vector<TDate>{d, d + 2, d + 3, d + 6}));
}

TEST_F(SelectionTest, AddingWithATimeOfDayAddsTheWholeDays) {
  // The fractions drop away: d + 0.75 gives d and d + 2.25 gives d + 2.
  cal->AddSelection(d + 0.75, d + 2.25);
  EXPECT_EQ(cal->Selections(), (std::vector<TDate>{d, d + 1, d + 2}));
}

TEST_F(SelectionTest, MaxSelectionsRefusesAWholeRequestThatDoesNotFit) {
  cal->AddSelection(d, d + 2);
  cal->SetMaxSelections(5);
  int asked = 0;
  cal->SetOnCanSelect([&](TObject*, TDate, bool&) { ++asked; });
  ResetCounts();
  // Three days held plus three new would make 6 > 5, so the whole request is refused before any
  // veto, report or repaint.
  cal->AddSelection(d + 10, d + 12);
  EXPECT_EQ(cal->Selections().size(), 3u);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Repaints(), 0);
  // Days already selected do not count against the limit.
  cal->AddSelection(d, d + 4);
  EXPECT_EQ(cal->Selections().size(), 5u);
}

TEST_F(SelectionTest, LoweringTheLimitRemovesNothingButStopsAdding) {
  cal->AddSelection(d, d + 5);
  // Six days stay although the limit is now 2; only later additions are checked against it.
  cal->SetMaxSelections(2);
  EXPECT_EQ(cal->Selections().size(), 6u);
  cal->AddSelection(d + 20, d + 20);
  EXPECT_EQ(cal->Selections().size(), 6u);
  // SetSelection replaces the list, so two days fit under the limit of 2, while the next call's
  // three days do not.
  cal->SetSelection(d + 20, d + 21);
  EXPECT_EQ(cal->Selections(), (std::vector<TDate>{d + 20, d + 21}));
  cal->SetSelection(d, d + 2);
  EXPECT_EQ(cal->Selections().size(), 2u);  // refused: the list is as it was
}

TEST_F(SelectionTest, SetSelectionWithEveryDayVetoedEmptiesTheListQuietly) {
  cal->SetMultiSelect(true);
  cal->AddSelection(d, d + 1);
  cal->SetOnCanSelect([](TObject*, TDate, bool& can) { can = false; });
  ResetCounts();
  // Returns false when every day is vetoed, yet the list is cleared first, which repaints d and d
  // + 1.
  EXPECT_FALSE(cal->InternalSetSelections(d + 3, d + 5));
  EXPECT_TRUE(cal->Selections().empty());
  EXPECT_EQ(RepaintedCells(), (std::vector<TDate>{d, d + 1}));  // from the clearing
  cal->SetSelection(d + 3, d + 5);
  // Neither call reported, although the first one emptied a two-day list.
  EXPECT_EQ(changes, 0);
}

TEST_F(SelectionTest, RemovingComparesTheValuesAsPassed) {
  cal->SetMultiSelect(true);
  cal->AddSelection(d, d + 6);
  ResetCounts();
  // No whole day lies between 2.25 and 2.75, so nothing is removed, reported or repainted.
  cal->RemoveSelection(d + 2.25, d + 2.75);
  EXPECT_EQ(cal->Selections().size(), 7u);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Repaints(), 0);
  // Sorted to d + 1.5..d + 5: d + 1 lies below the start and stays, while d + 2 through d + 5 go.
  cal->RemoveSelection(d + 5, d + 1.5);
  EXPECT_EQ(cal->Selections(), (std::vector<TDate>{d, d + 1, d + 6}));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(RepaintedCells(), (std::vector<TDate>{d + 2, d + 3, d + 4, d + 5}));
}

// Clearing repaints the days it takes off the screen: none while the range is shown.
TEST_F(SelectionTest, ClearingRepaintsTheListsShownDaysAndNeverReports) {
  cal->ClearSelections();
  cal->AddSelection(d, d + 1);
  cal->SelectDates(d, d);
  ResetCounts();
  // In range mode the list is not on screen, so clearing it repaints nothing and the range is
  // kept.
  cal->ClearSelections();
  EXPECT_EQ(Repaints(), 0);
  EXPECT_EQ(cal->SelectionFromDate(), d);  // the range is the other store
  cal->AddSelection(d, d + 1);
  cal->SetMultiSelect(true);
  ResetCounts();
  cal->ClearSelections();
  // In list mode the same clearing repaints both of the list's days, and it still sends no report.
  EXPECT_EQ(RepaintedCells(), (std::vector<TDate>{d, d + 1}));
  EXPECT_EQ(changes, 0);
}

TEST_F(SelectionTest, ListEnumerationVisitsEveryEntryAscending) {
  cal->AddSelection(d + 8, d + 9);
  cal->AddSelection(d, d);
  cal->AddSelection(d + 4, d + 4);
  cal->SetMultiSelect(true);
  EXPECT_EQ(Enumerate(), (std::vector<TDateTime>{d, d + 4, d + 8, d + 9}));
  EXPECT_EQ(cal->GetDaysSelected(), 4);
  TDateTime notAnEntry = d + 1;
  // A day that is not an entry has no next one: the call fails and leaves its argument unchanged.
  EXPECT_FALSE(cal->GetNextSelected(notAnEntry));
  EXPECT_EQ(notAnEntry, d + 1);
  TDateTime last = d + 9;
  // The last entry also has no next one.
  EXPECT_FALSE(cal->GetNextSelected(last));
}

// The screen must show the store that is read from now on, but neither store changed: a repaint,
// and no OnSelectionChange.
TEST_F(SelectionTest, MultiSelectSwitchesWhichStoreIsReadWithoutTouchingEither) {
  cal->SelectDates(d, d + 1);
  cal->AddSelection(d + 5, d + 5);
  ResetCounts();
  cal->SetMultiSelect(true);
  EXPECT_EQ(Repaints(), 1);
  EXPECT_FALSE(cal->IsDaySelected(d));
  EXPECT_TRUE(cal->IsDaySelected(d + 5));
  // The list holds whole days and compares the value as passed, so d + 5.5 is not selected.
  EXPECT_FALSE(cal->IsDaySelected(d + 5.5));
  cal->SetMultiSelect(true);
  EXPECT_EQ(Repaints(), 1);
  cal->SetMultiSelect(false);
  EXPECT_EQ(Repaints(), 2);
  // The range d..d + 1 contains d + 0.5.
  EXPECT_TRUE(cal->IsDaySelected(d + 0.5));
  EXPECT_FALSE(cal->IsDaySelected(d + 5));
  cal->SetMultiSelect(false);
  EXPECT_EQ(Repaints(), 2);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(cal->Selections(), std::vector<TDate>{d + 5});
  EXPECT_EQ(cal->SelectionToDate(), d + 1);
}

// An enumeration whose list changes between two steps goes on from the day it holds, in the list
// as it is now: the step after a change cannot trust where the last step left off.
TEST_F(SelectionTest, ListEnumerationGoesOnFromItsDayAfterTheListChanged) {
  struct Case {
    const char* change;
    std::function<void(TQVCalendar&)> edit;
    std::vector<TDateTime> rest;  // what the enumeration visits after the day it holds
  };
  // x is d + 4, the second of the four entries d, d + 4, d + 8 and d + 12, so x + 4 and x + 8 are
  // the two entries after it.
  const TDate x = d + 4;
  const Case cases[] = {
      {"nothing", [](TQVCalendar&) {}, {x + 4, x + 8}},
      {"a day added before", [x](TQVCalendar& c) { c.AddSelection(x - 2, x - 2); },
       {x + 4, x + 8}},
      {"a day removed after", [x](TQVCalendar& c) { c.RemoveSelection(x + 4, x + 4); },
       {x + 8}},
      {"one added before, one removed after",
       [x](TQVCalendar& c) {
         c.AddSelection(x - 1, x - 1);
         c.RemoveSelection(x + 4, x + 4);
       },
       {x + 8}},
      {"days added before and removed after, pages away",
       [x](TQVCalendar& c) {
         c.AddSelection(x - 9000, x - 8990);
         c.AddSelection(x + 9000, x + 9000);
         // After the far additions, this removal takes d + 12 and x + 9000, leaving only x + 4
         // after x.
         c.RemoveSelection(x + 8, x + 9000);
       },
       {x + 4}},
      {"a day added between it and the next", [x](TQVCalendar& c) { c.AddSelection(x + 1, x + 1); },
       {x + 1, x + 4, x + 8}},
      {"every day after removed", [x](TQVCalendar& c) { c.RemoveSelection(x + 1, x + 100); }, {}},
      {"its own day removed", [x](TQVCalendar& c) { c.RemoveSelection(x, x); }, {}},
      {"its own day removed and added again",
       [x](TQVCalendar& c) {
         // Removes d, d + 4 and d + 8; x alone comes back, so only d + 12 follows it.
         c.RemoveSelection(x - 4, x + 4);
         c.AddSelection(x, x);
       },
       {x + 8}},
      {"the list set anew around it", [x](TQVCalendar& c) { c.SetSelection(x - 1, x + 1); },
       {x + 1}},
  };
  cal->SetMultiSelect(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    cal->ClearSelections();
    // Each case starts from the same four entries, and two steps put the enumeration on x.
    for (int i = 0; i < 4; ++i) cal->AddSelection(d + 4 * i, d + 4 * i);
    TDateTime day = 0;
    ASSERT_TRUE(cal->GetFirstSelected(day));
    ASSERT_TRUE(cal->GetNextSelected(day));
    ASSERT_EQ(day, x);
    c.edit(*cal);
    std::vector<TDateTime> rest;
    while (cal->GetNextSelected(day) && rest.size() < 10) rest.push_back(day);
    EXPECT_EQ(rest, c.rest);
    // A step that finds nothing leaves the day as it was.
    EXPECT_EQ(day, rest.empty() ? x : rest.back());
  }
}

// A subclass can veto days without an event handler.
class NoWeekends : public TQVCalendar {
 public:
  bool CanSelect(TDate day) override {
    const int weekday = DayOfWeek(day);
    // Here 1 and 7 are the weekend days, as the test on 6 to 10 March shows; the && asks the base
    // class only about weekdays, so its own veto still applies.
    return weekday != 1 && weekday != 7 && TQVCalendar::CanSelect(day);
  }
};

TEST_F(SelectionTest, ADerivedClassVetoesThroughCanSelect) {
  NoWeekends calendar;
  // Saturday the 7th and Sunday the 8th are refused.
  calendar.AddSelection(D(2026, 3, 6), D(2026, 3, 10));  // Friday to Tuesday
  EXPECT_EQ(calendar.Selections(),
            (std::vector<TDate>{D(2026, 3, 6), D(2026, 3, 9), D(2026, 3, 10)}));
}

TEST_F(SelectionTest, InMonthOfComparesYearAndMonthOnly) {
  // A time of day does not matter: 31 March plus 0.9 is still in March.
  EXPECT_TRUE(cal->InMonthOf(D(2026, 3, 1), D(2026, 3, 31) + 0.9));
  EXPECT_FALSE(cal->InMonthOf(D(2026, 3, 1), D(2025, 3, 1)));
  EXPECT_FALSE(cal->InMonthOf(D(2026, 3, 31), D(2026, 4, 1)));
}

TEST_F(SelectionTest, TheViewFollowsOnlyASelectionWhollyOutsideIt) {
  // Range mode, March 2026 on view.
  EXPECT_TRUE(cal->NeedToMoveToPrevMonth());  // no range: 0 lies before the view
  EXPECT_FALSE(cal->NeedToMoveToNextMonth());
  // A range that overlaps the view by one day, 1 and 2 March, does not move it.
  cal->SelectDates(D(2026, 2, 20), D(2026, 3, 2));
  EXPECT_FALSE(cal->NeedToMoveToPrevMonth());
  cal->SelectDates(D(2026, 2, 20), D(2026, 2, 28));
  EXPECT_TRUE(cal->NeedToMoveToPrevMonth());
  cal->SelectDates(D(2026, 4, 1), D(2026, 4, 2));
  EXPECT_TRUE(cal->NeedToMoveToNextMonth());
}

TEST_F(SelectionTest, DaysOutsideTheCalendarAreNeverSelected) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The huge end is clamped to the calendar's last day, so two days are added.
  cal->AddSelection(MaxDateSerial - 1, 1e300);
  EXPECT_EQ(cal->Selections(), (std::vector<TDate>{MaxDateSerial - 1, MaxDateSerial}));
  cal->AddSelection(-inf, MinDateSerial);
  EXPECT_EQ(cal->Selections().front(), MinDateSerial);
  EXPECT_EQ(cal->Selections().size(), 3u);
  // A NaN at either end adds nothing, and SetSelection keeps the list instead of clearing it as in
  // the vetoed case above.
  cal->AddSelection(nan, d);
  cal->SetSelection(d, nan);
  EXPECT_EQ(cal->Selections().size(), 3u);
  cal->RemoveSelection(-inf, inf);
  EXPECT_TRUE(cal->Selections().empty());

  cal->SelectDates(-1e300, 1e300);
  EXPECT_EQ(cal->SelectionFromDate(), MinDateSerial);
  EXPECT_EQ(cal->SelectionToDate(), MaxDateSerial);
  // Both ends count, so the whole calendar is MaxDateSerial - MinDateSerial + 1 days.
  EXPECT_EQ(cal->GetDaysSelected(), static_cast<int>(MaxDateSerial - MinDateSerial + 1));
  // A NaN end clears the range to 0, as a zero end does.
  cal->SelectDates(nan, d);
  EXPECT_EQ(cal->SelectionFromDate(), 0);
}

TEST_F(SelectionTest, AWholeCalendarOfDaysUnderALimitIsRefused) {
  cal->SetMaxSelections(10);
  // The request is far over 10 days, so it is refused whole and nothing is added.
  cal->AddSelection(MinDateSerial, MaxDateSerial);
  EXPECT_TRUE(cal->Selections().empty());
}

// Single days added in any order (descending, random, with repeats), with membership questions,
// removals and enumerations in between: the list always reads as the sorted set of what is in
// it, and the veto is asked about each new day once, in the order the days came.
TEST_F(SelectionTest, DaysAddedInAnyOrderReadAsTheirSortedSet) {
  cal->SetMultiSelect(true);
  std::vector<TDate> asked;
  cal->SetOnCanSelect([&asked](TObject*, TDate day, bool&) { asked.push_back(day); });
  // A fixed seed gives the same sequence on every run.
  std::mt19937 random(7);
  std::set<TDate> expected;
  std::vector<TDate> newDays;
  const auto add = [&](TDate day) {
    // A day joins newDays only the first time expected gains it, so repeats are not expected to
    // ask the veto.
    if (expected.insert(day).second) newDays.push_back(day);
    cal->AddSelection(day, day);
  };
  for (int i = 0; i < 300; ++i) add(d + 300 - i);  // descending
  for (int i = 0; i < 3000; ++i) {
    add(d + std::uniform_int_distribution<int>(-2000, 2000)(random));
    // Every 97th step, starting with the first, removes 21 days lo..lo + 20 both from the calendar
    // and from the expected set.
    if (i % 97 == 0) {
      const TDate lo = d + std::uniform_int_distribution<int>(-2000, 2000)(random);
      cal->RemoveSelection(lo, lo + 20);
      expected.erase(expected.lower_bound(lo), expected.upper_bound(lo + 20));
    }
    if (i % 13 == 0) {
      const TDate probe = d + std::uniform_int_distribution<int>(-2000, 2000)(random);
      ASSERT_EQ(cal->IsDaySelected(probe), expected.count(probe) > 0) << i;
    }
    if (i % 500 == 0) {
      ASSERT_EQ(Enumerate(), std::vector<TDateTime>(expected.begin(), expected.end()));
    }
  }
  EXPECT_EQ(cal->Selections(), std::vector<TDate>(expected.begin(), expected.end()));
  EXPECT_EQ(cal->GetDaysSelected(), static_cast<int>(expected.size()));
  // Days removed and added again are asked about again.
  EXPECT_EQ(asked, newDays);
}

// The list itself, over pages of days: removals that empty whole pages, enumeration that goes on
// after the list changed under it, the calendar's first and last days, and dates that are no days.
TEST(SelectionListTest, PagesFillAndEmptyWithoutLosingOrder) {
  SelectionList list;
  std::vector<TDate> days(5000);
  std::iota(days.begin(), days.end(), 0.0);
  std::shuffle(days.begin(), days.end(), std::mt19937(3));
  for (TDate d : days) list.Add(d);
  // RemoveRange returns the number removed: 3000 days the first time, none the second.
  EXPECT_EQ(list.RemoveRange(1000, 3999), 3000u);
  EXPECT_EQ(list.RemoveRange(1000, 3999), 0u);
  std::vector<TDate> expected(2000);
  std::iota(expected.begin(), expected.begin() + 1000, 0.0);
  std::iota(expected.begin() + 1000, expected.end(), 4000.0);
  EXPECT_EQ(list.Entries(), expected);
  EXPECT_EQ(list.Count(), 2000u);
  EXPECT_TRUE(list.Contains(999));
  EXPECT_FALSE(list.Contains(1000));
  EXPECT_TRUE(list.Contains(4000));

  TDate d = -1, next = -1;
  ASSERT_TRUE(list.First(d));
  std::vector<TDate> visited{d};
  // Next writes the entry following d into next, or returns false at the end.
  while (list.Next(d, next)) {
    visited.push_back(next);
    d = next;
    // While standing on 500, days 501..600 are removed; the next step yields 601, and 2000 - 100 =
    // 1900 days are visited.
    if (d == 500) list.RemoveRange(501, 600);  // the enumeration goes on past the gap
  }
  EXPECT_EQ(visited.size(), 1900u);
  EXPECT_EQ(visited[500], 500);
  EXPECT_EQ(visited[501], 601);
  EXPECT_FALSE(list.Next(1234, next));  // not an entry

  const std::uint64_t version = list.Version();
  // A fraction, days beyond either end and NaN are no days to the list; none of these adds, nor
  // the repeat of 4000, changes Version.
  for (TDate notADay : {0.5, MinDateSerial - 1, MaxDateSerial + 1, std::nan("")}) {
    list.Add(notADay);
    EXPECT_FALSE(list.Contains(notADay));
  }
  list.Add(4000);  // already there
  EXPECT_EQ(list.Version(), version);
  EXPECT_EQ(list.Count(), 1900u);
  list.Add(MaxDateSerial);
  list.Add(MinDateSerial);
  ASSERT_TRUE(list.First(d));
  EXPECT_EQ(d, MinDateSerial);
  ASSERT_TRUE(list.Next(d, next));
  // The smallest real entry, 0, follows MinDateSerial.
  EXPECT_EQ(next, 0);
  ASSERT_TRUE(list.Next(4999, next));
  EXPECT_EQ(next, MaxDateSerial);
  EXPECT_FALSE(list.Next(MaxDateSerial, next));
  // 1900 entries plus the two end days.
  EXPECT_EQ(list.RemoveRange(-1e300, 1e300), 1902u);
  EXPECT_EQ(list.Count(), 0u);
  list.Clear();
  EXPECT_FALSE(list.First(d));
  EXPECT_TRUE(list.Entries().empty());
}

}  // namespace

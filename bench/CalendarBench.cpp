// Speed of the month table and of the multi-select list. The list's benchmarks run at n = 365,
// 3,650, 36,500 and 365,000 days, so that each tenfold step shows how its cost grows.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "qvcalendar/calendar/QVCalendar.h"
#include "qvcalendar/host/sim/SimPlatform.h"
#include "WithMinimum.h"

namespace {

using namespace qv;

const TDate Start = EncodeDate(2000, 1, 1);

struct Setup {
  Setup() { calendar.SetMultiSelect(true); }
  sim::SimPlatform sim{EncodeDate(2026, 3, 10)};
  PlatformScope scope{sim};
  TQVCalendar calendar;

  void SelectEveryOtherDay(std::int64_t n) {
    calendar.ClearSelections();
    for (std::int64_t i = 0; i < n; i += 2) calendar.AddSelection(Start + i, Start + i);
    benchmark::DoNotOptimize(calendar.Selections().size());
  }
};

void TenfoldSizes(benchmark::internal::Benchmark* b) {
  for (std::int64_t n = 365; n <= 365000; n *= 10) b->Arg(n);
  qvbench::WithMinimum(b);
}

void BM_LayoutFullGridWithMarks(benchmark::State& state) {
  Setup s;
  s.calendar.SetMonthsInWidth(10);
  s.calendar.SetMonthsInHeight(10);
  s.calendar.SetShowPrevMonth(true);
  s.calendar.SetShowNextMonth(true);
  s.calendar.SetOnMark([](TObject*, TDate day, bool& mark) { mark = DayOfWeek(day) == 1; });
  for (auto _ : state) {
    s.calendar.UpdateChanges();
    benchmark::DoNotOptimize(s.calendar.Months()[9][9].Cells[6][5].Flags);
  }
}
BENCHMARK(BM_LayoutFullGridWithMarks)->Apply(qvbench::WithMinimum);

void BM_AddSpanIntoEmptyList(benchmark::State& state) {
  Setup s;
  const auto n = static_cast<double>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    s.calendar.ClearSelections();
    state.ResumeTiming();
    s.calendar.AddSelection(Start, Start + n - 1);
  }
}
BENCHMARK(BM_AddSpanIntoEmptyList)->Apply(TenfoldSizes);

void BM_AddSpanIntoEveryOtherDay(benchmark::State& state) {
  Setup s;
  const auto n = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    s.SelectEveryOtherDay(n);
    state.ResumeTiming();
    s.calendar.AddSelection(Start, Start + static_cast<double>(n) - 1);
  }
}
BENCHMARK(BM_AddSpanIntoEveryOtherDay)->Apply(TenfoldSizes);

// n single days added one call at a time, in the order a user or an application might pick them.
enum class Order { Ascending, Descending, Random };

std::vector<double> DayOffsets(std::int64_t n, Order order) {
  std::vector<double> offsets(static_cast<std::size_t>(n));
  std::iota(offsets.begin(), offsets.end(), 0.0);
  if (order == Order::Descending) std::reverse(offsets.begin(), offsets.end());
  if (order == Order::Random) std::shuffle(offsets.begin(), offsets.end(), std::mt19937(42));
  return offsets;
}

template <Order order>
void BM_AddSingleDays(benchmark::State& state) {
  Setup s;
  const std::vector<double> offsets = DayOffsets(state.range(0), order);
  for (auto _ : state) {
    state.PauseTiming();
    s.calendar.ClearSelections();
    state.ResumeTiming();
    for (double offset : offsets) s.calendar.AddSelection(Start + offset, Start + offset);
  }
}
BENCHMARK(BM_AddSingleDays<Order::Ascending>)->Apply(TenfoldSizes);
BENCHMARK(BM_AddSingleDays<Order::Descending>)->Apply(TenfoldSizes);
BENCHMARK(BM_AddSingleDays<Order::Random>)->Apply(TenfoldSizes);

// IsDaySelected for each of the n days of a list that holds every other one.
void BM_MembershipOfEveryDay(benchmark::State& state) {
  Setup s;
  const auto n = state.range(0);
  s.SelectEveryOtherDay(n);
  for (auto _ : state) {
    int selected = 0;
    for (std::int64_t i = 0; i < n; ++i) selected += s.calendar.IsDaySelected(Start + i);
    benchmark::DoNotOptimize(selected);
  }
}
BENCHMARK(BM_MembershipOfEveryDay)->Apply(TenfoldSizes);

// GetFirstSelected/GetNextSelected over a list of n days.
void BM_EnumerateList(benchmark::State& state) {
  Setup s;
  const auto n = static_cast<double>(state.range(0));
  s.calendar.AddSelection(Start, Start + n - 1);
  for (auto _ : state) {
    int visited = 0;
    TDateTime d = 0;
    for (bool more = s.calendar.GetFirstSelected(d); more; more = s.calendar.GetNextSelected(d)) {
      ++visited;
    }
    benchmark::DoNotOptimize(visited);
  }
}
BENCHMARK(BM_EnumerateList)->Apply(TenfoldSizes);

// RemoveSelection of one week in the middle of a list of n days, and adding it back.
void BM_RemoveAWeek(benchmark::State& state) {
  Setup s;
  const auto n = static_cast<double>(state.range(0));
  s.calendar.AddSelection(Start, Start + n - 1);
  const TDate week = Start + static_cast<double>(state.range(0) / 2);
  for (auto _ : state) {
    s.calendar.RemoveSelection(week, week + 6);
    s.calendar.AddSelection(week, week + 6);
  }
}
BENCHMARK(BM_RemoveAWeek)->Apply(TenfoldSizes);

}  // namespace

BENCHMARK_MAIN();

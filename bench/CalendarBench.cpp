// Speed of the month table and of the multi-select list.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "calendar/QVCalendar.h"
#include "host/sim/SimPlatform.h"

namespace {

using namespace qv;

const TDate Start = EncodeDate(2000, 1, 1);

// Over repetitions, the minimum beside Google Benchmark's median: the run least disturbed by the
// rest of the machine.
void WithMinimum(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  });
}

struct Setup {
  sim::SimPlatform sim{EncodeDate(2026, 3, 10)};
  PlatformScope scope{sim};
  TQVCalendar calendar;
};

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
BENCHMARK(BM_LayoutFullGridWithMarks)->Apply(WithMinimum)->Unit(benchmark::kMicrosecond);

void BM_AddSpanIntoEmptyList(benchmark::State& state) {
  Setup s;
  const auto n = static_cast<double>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    s.calendar.ClearSelections();
    state.ResumeTiming();
    s.calendar.AddSelection(Start, Start + n - 1);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddSpanIntoEmptyList)
    ->Arg(365)
    ->Arg(3650)
    ->Arg(36500)
    ->Apply(WithMinimum)
    ->Unit(benchmark::kMicrosecond);

void BM_AddSpanIntoEveryOtherDay(benchmark::State& state) {
  Setup s;
  const auto n = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    s.calendar.ClearSelections();
    for (std::int64_t i = 0; i < n; i += 2) s.calendar.AddSelection(Start + i, Start + i);
    benchmark::DoNotOptimize(s.calendar.Selections().size());
    state.ResumeTiming();
    s.calendar.AddSelection(Start, Start + static_cast<double>(n) - 1);
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_AddSpanIntoEveryOtherDay)
    ->Arg(365)
    ->Arg(3650)
    ->Arg(36500)
    ->Apply(WithMinimum)->Unit(benchmark::kMicrosecond);

// 365 days, then tenfold up to a thousand years of days.
void TenfoldSizes(benchmark::internal::Benchmark* b) {
  for (std::int64_t n = 365; n <= 365000; n *= 10) b->Arg(n);
}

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
    // Settles the order, as the first enumeration or paint would.
    benchmark::DoNotOptimize(s.calendar.Selections().size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddSingleDays<Order::Ascending>)
    ->Apply(TenfoldSizes)
    ->Apply(WithMinimum)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddSingleDays<Order::Descending>)
    ->Apply(TenfoldSizes)
    ->Apply(WithMinimum)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddSingleDays<Order::Random>)
    ->Apply(TenfoldSizes)
    ->Apply(WithMinimum)
    ->Unit(benchmark::kMicrosecond);

void BM_EnumerateList(benchmark::State& state) {
  Setup s;
  const auto n = static_cast<double>(state.range(0));
  s.calendar.SetMultiSelect(true);
  s.calendar.AddSelection(Start, Start + n - 1);
  for (auto _ : state) {
    int visited = 0;
    TDateTime d = 0;
    for (bool more = s.calendar.GetFirstSelected(d); more; more = s.calendar.GetNextSelected(d)) {
      ++visited;
    }
    benchmark::DoNotOptimize(visited);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EnumerateList)
    ->Arg(365)
    ->Arg(3650)
    ->Arg(36500)
    ->Apply(WithMinimum)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

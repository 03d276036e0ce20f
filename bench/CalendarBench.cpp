// Speed of the month table and of the multi-select list.

#include <benchmark/benchmark.h>

#include "calendar/QVCalendar.h"
#include "host/sim/SimPlatform.h"

namespace {

using namespace qv;

const TDate Start = EncodeDate(2000, 1, 1);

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
BENCHMARK(BM_LayoutFullGridWithMarks)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_AddSpanIntoEmptyList)->Arg(365)->Arg(3650)->Arg(36500)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_EnumerateList)->Arg(365)->Arg(3650)->Arg(36500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

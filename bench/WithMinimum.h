#pragma once
// What every benchmark of the project reports.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace qvbench {

// Over repetitions, the minimum beside Google Benchmark's median: the run least disturbed by the
// rest of the machine; in microseconds.
inline void WithMinimum(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics("min", [](const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
  });
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace qvbench

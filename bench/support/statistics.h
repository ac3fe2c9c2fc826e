#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// How every benchmark here reports: in milliseconds, over repetitions, by the
// aggregates only (mean, median, spread) and the least and greatest run.
namespace bench {

// For a case the library times itself, `repetitions` times.
inline void Statistics(benchmark::internal::Benchmark* b, int repetitions) {
  b->Unit(benchmark::kMillisecond)
      ->Repetitions(repetitions)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
      })
      ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
      });
}

// For a case that times its one iteration a repetition by hand.
inline void ManualStatistics(benchmark::internal::Benchmark* b, int repetitions) {
  Statistics(b->Iterations(1)->UseManualTime(), repetitions);
}

}  // namespace bench

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zandle::bench {

// The console report, remembering each run's time so that a benchmark's main can print the ratio of
// two runs at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // The first run's time over the second's; none when either did not run.
  std::optional<double> ratio(const std::string& numerator, const std::string& denominator) const {
    const auto top = times.find(numerator), bottom = times.find(denominator);
    if (top == times.end() || bottom == times.end() || bottom->second <= 0) return std::nullopt;
    return top->second / bottom->second;
  }
  std::map<std::string, double> times;
};

}  // namespace zandle::bench

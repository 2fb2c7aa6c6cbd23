#include "support/RatioReporter.h"

#include <cstdio>

namespace rk::bench {

RatioReporter::RatioReporter(std::vector<RatioRow> ratios, std::vector<LimitRow> limits)
    : ratios_(std::move(ratios)), limits_(std::move(limits)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    std::string name = run.benchmark_name();
    const std::string suffix = "/real_time";
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      name.resize(name.size() - suffix.size());
    }
    seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
}

bool RatioReporter::PrintComparisons() const {
  bool met = true;
  std::printf("\n%-44s %-36s %8s %7s\n", "measured", "against", "ratio", "target");
  for (const RatioRow& row : ratios_) {
    const auto m = seconds_.find(row.measured);
    const auto f = seconds_.find(row.floor);
    if (m == seconds_.end() || f == seconds_.end()) continue;  // filtered out
    const double ratio = m->second / f->second;
    const bool ok = ratio <= row.target;
    met = met && ok;
    std::printf("%-44s %-36s %8.2f %6.2fx %s\n", row.measured, row.floor, ratio, row.target,
                ok ? "met" : "MISSED");
  }
  for (const LimitRow& row : limits_) {
    std::string slowest;
    double worst = 0;
    int runs = 0;
    for (const auto& [name, seconds] : seconds_) {
      if (name.rfind(row.family, 0) != 0) continue;
      ++runs;
      if (seconds > worst) {
        worst = seconds;
        slowest = name;
      }
    }
    if (runs == 0) continue;
    const bool ok = worst <= row.limitSeconds;
    met = met && ok;
    std::printf("%-44s slowest of %d: %-20s %8.3f ms, limit %.1f ms %s\n", row.family, runs,
                slowest.substr(std::string(row.family).size()).c_str(), worst * 1e3,
                row.limitSeconds * 1e3, ok ? "met" : "MISSED");
  }
  return met;
}

}  // namespace rk::bench

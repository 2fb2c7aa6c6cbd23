/*
 * Prints the usual console report while keeping each benchmark's time, in seconds, under its bare
 * name, then sets those times against floors and limits. ReportRuns fills the two maps as results
 * arrive and PrintComparisons only reads them, so it has to be called after the benchmarks have
 * run. A comparison whose figures are absent is left out and does not count as a miss.
 */
#include "support/RatioReporter.h"

#include <unistd.h>

#include <cstdio>

namespace rk::bench {

RatioReporter::RatioReporter(std::vector<RatioRow> ratios, std::vector<LimitRow> limits)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
      ratioRows_(std::move(ratios)),
      limits_(std::move(limits)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    // With repetitions, the median stands for the benchmark.
    if (run.error_occurred) continue;
    // Single repetitions pass this test too; the median, reported after them, overwrites their
    // entry under the same name.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
    std::string name = run.run_name.str();
    // Run options the name carries, such as "/min_time:0.050/real_time".
    for (const char* option : {"/real_time", "/manual_time", "/min_time:"}) {
      // "Qt/LoadMechData/201/real_time" is cut to "Qt/LoadMechData/201", the form in which the
      // rows name it.
      const auto at = name.find(option);
      if (at != std::string::npos) name.resize(at);
    }
    // The adjusted time is in the run's own unit; 250 ms / 1000 is stored as 0.25 s, so runs in
    // different units can be compared.
    seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    if (const auto ratio = run.counters.find("ratio"); ratio != run.counters.end()) ratios_[name] = ratio->second;
  }
}

bool RatioReporter::PrintComparisons() const {
  bool met = true;
  std::printf("\n%-44s %-36s %8s %7s\n", "measured", "against", "ratio", "target");
  for (const RatioRow& row : ratioRows_) {
    double ratio = 0;
    if (row.floor) {
      const auto m = seconds_.find(row.measured);
      const auto f = seconds_.find(row.floor);
      if (m == seconds_.end() || f == seconds_.end()) continue;  // filtered out
      ratio = m->second / f->second;
    } else {
      const auto own = ratios_.find(row.measured);
      if (own == ratios_.end()) continue;
      ratio = own->second;
    }
    const char* floor = row.floor ? row.floor : "its floor, timed in turns";
    // Without a target the ratio is shown for information and leaves the result alone.
    if (row.target <= 0) {
      std::printf("%-44s %-36s %8.2f %7s\n", row.measured, floor, ratio, "-");
      continue;
    }
    const bool ok = ratio <= row.target;
    met = met && ok;
    std::printf("%-44s %-36s %8.2f %6.2fx %s\n", row.measured, floor, ratio, row.target, ok ? "met" : "MISSED");
  }
  for (const LimitRow& row : limits_) {
    std::string slowest;
    double worst = 0;
    int runs = 0;
    for (const auto& [name, seconds] : seconds_) {
      // Searching back from position 0 can match only there, which makes this a prefix test.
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

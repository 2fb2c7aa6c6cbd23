#pragma once
// The console report, followed by the comparisons the benchmarks exist for:
// a measured figure against its floor, and the slowest of a family of runs
// against a time limit.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace rk::bench {

// A measured benchmark against its floor: another benchmark, or, where the
// floor is nullptr, the floor the benchmark timed itself in turns with the
// measured work and gave as its "ratio" counter.
struct RatioRow {
  const char* measured;  // benchmark name
  const char* floor;     // benchmark name, or nullptr
  double target;         // highest ratio allowed; 0 for none
};

struct LimitRow {
  const char* family;    // name prefix, such as "Qt/SelectReselect/"
  double limitSeconds;   // for the slowest run of the family
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::vector<RatioRow> ratios, std::vector<LimitRow> limits);

  void ReportRuns(const std::vector<Run>& reports) override;
  // Prints the comparisons; returns false when a target is missed.
  bool PrintComparisons() const;

 private:
  std::vector<RatioRow> ratioRows_;
  std::vector<LimitRow> limits_;
  std::map<std::string, double> seconds_;  // time per iteration
  std::map<std::string, double> ratios_;   // own "ratio" counters
};

}  // namespace rk::bench

/*
 * Merges the slot and construction findings of a mech into one list, gathers such lists per roster
 * line in CheckRosterLines, and has DescribeReports flatten them to one text per problem, headed
 * by line number and code.
 */
#include "sheet/RosterCheck.h"

#include "mechdata/NumberReading.h"
#include "sheet/ConstructionRules.h"
#include "sheet/SlotCheck.h"

namespace rk {

std::vector<RosterProblem> CheckMech(const MechRecord& mech) {
  // The slot check has to come first, because its fitted counts are input to the construction
  // rules below.
  SlotFindings findings = CheckSlots(mech);
  std::vector<RosterProblem> problems = std::move(findings.problems);
  for (RosterProblem& problem : CheckConstruction(mech, findings.fitted)) {
    problems.push_back(std::move(problem));
  }
  return problems;
}

std::vector<LineReport> CheckRosterLines(const std::vector<DataFileLine>& lines) {
  std::vector<LineReport> reports;
  for (const DataFileLine& line : lines) {
    LineReport report;
    report.lineNumber = line.lineNumber;
    if (line.parsed.record) {
      report.code = line.parsed.record->sCode;
      report.problems = CheckMech(*line.parsed.record);
    } else {
      report.problems.push_back({RuleBreak::LineFormat, DescribeLineProblem(line.parsed.problem)});
    }
    if (!report.problems.empty()) reports.push_back(std::move(report));
  }
  return reports;
}

std::vector<Text> DescribeReports(const std::vector<LineReport>& reports) {
  std::vector<Text> out;
  for (const LineReport& report : reports) {
    Text head = DecimalText(report.lineNumber) + U" 行目";
    // A line that failed to parse has an empty code, so its heading carries just the number.
    if (!report.code.empty()) head += U"（" + report.code + U"）";
    for (const RosterProblem& problem : report.problems) out.push_back(head + U"：" + problem.message);
  }
  return out;
}

}  // namespace rk

#pragma once
// Checks a whole roster file line by line: the line's format, what the sheet
// would lose when decoding its equipment, and the construction rules.

#include <vector>

#include "mechdata/MechDataFile.h"
#include "sheet/RosterProblem.h"

namespace rk {

struct LineReport {
  int lineNumber = 0;  // 1-based, as an editor counts
  Text code;           // the mech's code, when the line could be read
  std::vector<RosterProblem> problems;
};

// Every problem of one mech: equipment first (in decoding order), then the
// construction rules.
std::vector<RosterProblem> CheckMech(const MechRecord& mech);

// One report per line that has a problem, in file order; empty for a clean
// roster.
std::vector<LineReport> CheckRosterLines(const std::vector<DataFileLine>& lines);

// The report as lines of text for a player, one problem a line:
// "12 行目（QX-4R）：「走行時MP」が 8 ですが、…".
std::vector<Text> DescribeReports(const std::vector<LineReport>& reports);

}  // namespace rk

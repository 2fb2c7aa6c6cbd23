#pragma once
// One line of the data file: a framing character, 26 comma-ended fields (code,
// name, then 24 whole numbers), the equipment text and a closing framing
// character. A line that does not keep to that shape yields a problem that
// says, in Japanese, what is wrong with it.

#include <optional>

#include "console/platform/Text.h"
#include "mechdata/MechRecord.h"

namespace rk {

constexpr int kMechLineFields = 26;

enum class LineFault {
  None,
  Blank,            // empty, or nothing but blanks
  MissingFields,    // fewer than 26 commas after the first character
  NoClosingChar,    // nothing after the 26th comma
  BadNumber,        // a number field is empty, not a number, or out of range
  BeyondTable,      // a good line after the table's 201 mechs
};

enum class NumberFault { Empty, NotANumber, OutOfRange };

struct LineProblem {
  LineFault fault = LineFault::None;
  int commas = 0;            // MissingFields: the commas the line has
  int field = 0;             // BadNumber: the first bad field, 1..26
  NumberFault numberFault = NumberFault::Empty;
  Text fieldText;            // BadNumber: that field as written
  int moreBadFields = 0;     // BadNumber: how many other fields are bad too
};

struct ParsedMechLine {
  std::optional<MechRecord> record;  // set exactly when problem.fault is None
  LineProblem problem;
};

ParsedMechLine ParseMechLine(TextView line);

// The Japanese name of field 1..26 for reports, such as "装甲（右胴背面）".
Text MechFieldName(int field);

// What is wrong, as one Japanese sentence for a per-line report, such as
// "「メック重量」の値「2O」が数値ではありません。"; empty for LineFault::None.
Text DescribeLineProblem(const LineProblem& problem);

}  // namespace rk

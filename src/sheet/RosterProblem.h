#pragma once
// One thing wrong with a line of a roster file, as the roster checker reports
// it: which rule it breaks, and a Japanese sentence a player can act on.

#include "console/platform/Text.h"

namespace rk {

enum class RuleBreak {
  LineFormat,    // the line cannot be read as a mech at all
  Equipment,     // an equipment entry the sheet skips
  SlotOverflow,  // an item runs past its location's free slots
  SeventhBin,    // ammunition beyond the sheet's six bins
  Tonnage,       // a tonnage with no row in the structure table
  Structure,     // structure that does not match the tonnage
  Armour,        // armour over its limit, or below zero
  Movement,      // walking, running and jumping MP that do not agree
  JumpJets,      // jump-jet entries that do not match the jumping MP
  HeatSinks,     // too few heat sinks
};

struct RosterProblem {
  RuleBreak rule;
  Text message;
};

}  // namespace rk

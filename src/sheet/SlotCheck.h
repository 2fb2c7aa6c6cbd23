#pragma once
// Works out one mech's equipment exactly as the sheet decodes it, with no
// window, and reports what the sheet would lose: items that run past the free
// slots of their location, ammunition beyond the sixth bin, entries the
// decoding skips. It also counts the jump jets and slot-taking heat sinks the
// construction rules weigh.

#include <vector>

#include "mechdata/MechRecord.h"
#include "sheet/ConstructionRules.h"
#include "sheet/RosterProblem.h"

namespace rk {

struct SlotFindings {
  std::vector<RosterProblem> problems;  // in the order the decoding meets them
  FittedEquipment fitted;
};

SlotFindings CheckSlots(const MechRecord& mech);

}  // namespace rk

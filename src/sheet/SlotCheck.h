#pragma once
// Decodes one mech's equipment exactly as the sheet does, on a scratch sheet
// nobody sees, and reports what the sheet would lose: items that run past the
// free slots of their location, ammunition beyond the sixth bin, entries the
// decoding skips. It also counts the jump jets and slot-taking heat sinks the
// construction rules weigh.

#include <memory>
#include <vector>

#include "console/platform/Platform.h"
#include "mechdata/MechRecord.h"
#include "sheet/ConstructionRules.h"
#include "sheet/RosterProblem.h"
#include "sheet/SheetWindow.h"

namespace rk {

struct SlotFindings {
  std::vector<RosterProblem> problems;  // in the order the decoding met them
  FittedEquipment fitted;
};

class SlotCheck {
 public:
  // The scratch controls come from `platform`, which must outlive the check.
  explicit SlotCheck(Platform& platform);

  SlotFindings Check(const MechRecord& mech);

 private:
  std::unique_ptr<MBase> mBase_ = std::make_unique<MBase>();
  SheetWindow w_;
};

}  // namespace rk

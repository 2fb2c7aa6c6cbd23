#include "support/LargestMech.h"

namespace rk::bench {

MechRecord LargestMech() {
  MechRecord mech;
  mech.sCode = U"MAX-1";
  mech.sName = U"最大";
  mech.iTonnage = kMaxValue;
  mech.iStructure.fill(kMaxValue);
  mech.iArmor.fill(kMaxValue);
  // Machine-gun ammunition in six facings: every MG bin shows the rounds of
  // the MG total, and 163.835 tons give 32767 rounds. Five half tons keep
  // those bins to one slot each; the rest lies in the left leg.
  mech.sEquipment = U"17,0.5,0,17,0.5,1,17,0.5,3,17,0.5,5,17,0.5,7,17,161.335,10";
  return mech;
}

}  // namespace rk::bench

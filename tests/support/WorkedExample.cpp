/*
 * Fills a MechRecord from the header's constants and from numbers that kWorkedExampleLine repeats
 * as text, so change both together.
 */
#include "support/WorkedExample.h"

namespace rk::test {

MechRecord WorkedExampleMech() {
  MechRecord mech;
  mech.sCode = U"QX-4R";
  mech.sName = U"ボルテン";
  mech.iTonnage = 20;
  mech.iWalkMP = 6;
  mech.iRunMP = 9;
  mech.iJumpMP = 6;
  mech.iHeatSinks = 10;
  mech.iStructure = kWorkedExampleStructure;
  mech.iArmor = kWorkedExampleArmour;
  mech.sEquipment = kWorkedExampleEquipment;
  return mech;
}

}  // namespace rk::test

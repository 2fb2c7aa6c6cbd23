/*
 * Compares one mech record with the construction rules and returns a list of readable problems,
 * empty when nothing is broken. CheckConstruction runs four checks that append to one shared list,
 * so a finding in one check does not stop the next. The structure check takes its expected values
 * from the table by tonnage, while the armour check takes its limits from the structure the record
 * itself holds. Jump jet and heat sink counts come from the caller, which must have decoded the
 * equipment first.
 */
#include "sheet/ConstructionRules.h"

#include <iterator>

#include "mechdata/MechLine.h"
#include "mechdata/NumberReading.h"
#include "sheet/SlotTable.h"

namespace rk {
namespace {

// Keep the rows in ascending order and evenly spaced: TableTonnages describes the whole table from
// its first two rows and its last. The lookup itself does not depend on the order.
constexpr StructureRow kStructureTable[] = {
    // tonnage, head, centre torso, side torso, arm, leg
    {20, 3, 6, 5, 3, 4},      {25, 3, 8, 6, 4, 6},      {30, 3, 10, 7, 5, 7},
    {35, 3, 11, 8, 6, 8},     {40, 3, 12, 10, 6, 10},   {45, 3, 14, 11, 7, 11},
    {50, 3, 16, 12, 8, 12},   {55, 3, 18, 13, 9, 13},   {60, 3, 20, 14, 10, 14},
    {65, 3, 21, 15, 10, 15},  {70, 3, 22, 15, 11, 15},  {75, 3, 23, 16, 12, 16},
    {80, 3, 25, 17, 13, 17},  {85, 3, 27, 18, 14, 18},  {90, 3, 29, 19, 15, 19},
    {95, 3, 30, 20, 16, 20},  {100, 3, 31, 21, 17, 21},
};

// Field numbers of a data-file line, for the names the messages use.
constexpr int kTonnageField = 3;
constexpr int kWalkField = 4;
constexpr int kRunField = 5;
constexpr int kJumpField = 6;
constexpr int kHeatSinkField = 7;
// Structure fields follow body-location order and armour fields follow facing order, so the checks
// add the loop index to these bases. Body location 4, for example, is field 12.
constexpr int kFirstStructureField = 8;
constexpr int kFirstArmourField = 16;

Text Field(int field) { return U"「" + MechFieldName(field) + U"」"; }
Text Number(long long value) { return DecimalText(value); }

// The tonnages of the table, as a player would write them down.
Text TableTonnages() {
  // With the present rows this gives 20 to 100 tons in steps of 5.
  const StructureRow& first = kStructureTable[0];
  const StructureRow& last = kStructureTable[std::size(kStructureTable) - 1];
  const int step = kStructureTable[1].tonnage - first.tonnage;
  return Number(first.tonnage) + U"～" + Number(last.tonnage) + U" トンの " + Number(step) +
         U" トン刻み";
}

// An unknown tonnage gives one problem and ends this check, since there is no row to compare the
// locations with.
void CheckStructure(const MechRecord& mech, std::vector<RosterProblem>& out) {
  const StructureRow* row = FindStructureRow(mech.iTonnage);
  if (!row) {
    out.push_back({RuleBreak::Tonnage, Field(kTonnageField) + U" " + Number(mech.iTonnage) +
                                           U" に合う内部構造がありません（" + TableTonnages() +
                                           U"のみ）。"});
    return;
  }
  // Each location must match exactly; too much structure is reported like too little. At 50 tons,
  // 11 in location 2 is reported because the row gives 12.
  for (int b = 0; b < kBodyLocationCount; ++b) {
    const int expected = StructureOf(*row, b);
    const int actual = mech.iStructure[static_cast<std::size_t>(b)];
    if (actual == expected) continue;
    out.push_back({RuleBreak::Structure, Field(kFirstStructureField + b) + U"が " + Number(actual) +
                                             U" ですが、" + Number(mech.iTonnage) + U" トンでは " +
                                             Number(expected) + U" です。"});
  }
}

// Negative values are looked for per facing, limits per body location. The two passes are
// independent, so one location can be reported by both.
void CheckArmour(const MechRecord& mech, std::vector<RosterProblem>& out) {
  for (int f = 0; f < kFacingCount; ++f) {
    const int armour = mech.iArmor[static_cast<std::size_t>(f)];
    if (armour < 0) {
      out.push_back({RuleBreak::Armour,
                     Field(kFirstArmourField + f) + U"が負の値 " + Number(armour) + U" です。"});
    }
  }
  for (int b = 0; b < kBodyLocationCount; ++b) {
    // A torso's front and rear facings share one limit.
    Text names;
    int facings = 0;
    int total = 0;
    // Gathers the facings that belong to this location, adding up their armour and joining their
    // field names for the message.
    for (int f = 0; f < kFacingCount; ++f) {
      if (FacingBodyLocation(f) != b) continue;
      names += (facings++ == 0 ? U"" : U"と") + Field(kFirstArmourField + f);
      total += mech.iArmor[static_cast<std::size_t>(f)];
    }
    // The head has a fixed limit; elsewhere it is twice the recorded structure. With 16 in the
    // centre torso, front and rear may total 32, and 33 is reported. A wrong structure value
    // therefore shifts this limit too.
    const bool head = b == 0;
    const int limit =
        head ? kHeadArmourLimit : kArmourPerStructure * mech.iStructure[static_cast<std::size_t>(b)];
    if (total <= limit) continue;
    Text message = names + (facings > 1 ? U"の合計 " : U" ") + Number(total) + U" が上限 " + Number(limit);
    message += head ? U" を超えています。"
                    : U"（内部構造 " + Number(mech.iStructure[static_cast<std::size_t>(b)]) +
                          U" の " + Number(kArmourPerStructure) + U" 倍）を超えています。";
    out.push_back({RuleBreak::Armour, message});
  }
}

// A negative walking value is reported alone, as a running value derived from it would mean
// nothing. With walk 5 the record must have run 8, and jump may be 0 to 5.
void CheckMovement(const MechRecord& mech, const FittedEquipment& fitted,
                   std::vector<RosterProblem>& out) {
  const int walk = mech.iWalkMP;
  const int jump = mech.iJumpMP;
  if (walk < 0) {
    out.push_back({RuleBreak::Movement, Field(kWalkField) + U"が負の値 " + Number(walk) + U" です。"});
  } else if (mech.iRunMP != RunningMPFor(walk)) {
    out.push_back({RuleBreak::Movement, Field(kRunField) + U"が " + Number(mech.iRunMP) +
                                            U" ですが、" + Field(kWalkField) + U" " + Number(walk) +
                                            U" の 1.5 倍（切り上げ）は " +
                                            Number(RunningMPFor(walk)) + U" です。"});
  }
  if (jump < 0) {
    out.push_back({RuleBreak::Movement, Field(kJumpField) + U"が負の値 " + Number(jump) + U" です。"});
  } else if (jump > walk) {
    out.push_back({RuleBreak::Movement, Field(kJumpField) + U" " + Number(jump) + U" が" +
                                            Field(kWalkField) + U" " + Number(walk) +
                                            U" を超えています。"});
  }
  // The counts must be equal, so surplus jets are reported as well as missing ones. This runs
  // whatever the tests above found.
  if (fitted.jumpJets != jump) {
    out.push_back({RuleBreak::JumpJets, U"ジャンプジェット（コード 29）が " +
                                            Number(fitted.jumpJets) + U" 基ですが、" +
                                            Field(kJumpField) + U"は " + Number(jump) +
                                            U" です（同じ数が必要です）。"});
  }
}

// The two tests are separate: 9 sinks with 10 slot-taking entries break both. With 12 sinks, 2
// entries pass and 13 do not.
void CheckHeatSinks(const MechRecord& mech, const FittedEquipment& fitted,
                    std::vector<RosterProblem>& out) {
  const int sinks = mech.iHeatSinks;
  if (sinks < kMinimumHeatSinks) {
    out.push_back({RuleBreak::HeatSinks, Field(kHeatSinkField) + U" " + Number(sinks) +
                                             U" が最低の " + Number(kMinimumHeatSinks) +
                                             U" に足りません。"});
  }
  if (fitted.heatSinks > sinks) {
    out.push_back({RuleBreak::HeatSinks, U"スロットを取る放熱器（コード 30）が " +
                                             Number(fitted.heatSinks) + U" 基あり、" +
                                             Field(kHeatSinkField) + U" " + Number(sinks) +
                                             U" より多くなっています。"});
  }
}

}  // namespace

// Matches the exact tonnage without rounding, so 52 finds nothing. The result points into the
// constant table and must not be freed.
const StructureRow* FindStructureRow(int tonnage) {
  for (const StructureRow& row : kStructureTable) {
    if (row.tonnage == tonnage) return &row;
  }
  return nullptr;
}

// Locations 2 and 3, 4 and 5, and 6 and 7 are pairs that share one table value. A location outside
// 0..7 gives 0.
int StructureOf(const StructureRow& row, int bodyLocation) {
  switch (bodyLocation) {
    case 0: return row.head;
    case 1: return row.centreTorso;
    case 2:
    case 3: return row.sideTorso;
    case 4:
    case 5: return row.arm;
    case 6:
    case 7: return row.leg;
    default: return 0;
  }
}

int RunningMPFor(int walkMP) {
  // Three halves, rounded up, in whole numbers.
  const int threeHalves = 3 * walkMP;
  // Division truncates toward zero, so a positive value needs the added 1 to round up: walk 5
  // gives 16 / 2 = 8, walk 4 gives 13 / 2 = 6. For a negative value truncation already rounds up,
  // and adding 1 would spoil exact results: walk -2 must give -3, not -2.
  return threeHalves >= 0 ? (threeHalves + 1) / 2 : threeHalves / 2;
}

// The order of these calls is the order of the problems in the result, which the header promises.
std::vector<RosterProblem> CheckConstruction(const MechRecord& mech, const FittedEquipment& fitted) {
  std::vector<RosterProblem> out;
  CheckStructure(mech, out);
  CheckArmour(mech, out);
  CheckMovement(mech, fitted, out);
  CheckHeatSinks(mech, fitted, out);
  return out;
}

}  // namespace rk

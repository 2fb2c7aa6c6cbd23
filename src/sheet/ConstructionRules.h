#pragma once
// The construction rules every design of a roster keeps: internal structure
// by tonnage, armour limits, movement and heat sinks. The program itself shows
// whatever the file holds; only the roster checker applies these.

#include <vector>

#include "mechdata/MechRecord.h"
#include "sheet/RosterProblem.h"

namespace rk {

// Internal structure of one tonnage: head, centre torso, each side torso,
// each arm, each leg.
struct StructureRow {
  int tonnage;
  int head;
  int centreTorso;
  int sideTorso;
  int arm;
  int leg;
};

// nullptr for a tonnage the table has no row for.
const StructureRow* FindStructureRow(int tonnage);
// The row's value for body location 0..7.
int StructureOf(const StructureRow& row, int bodyLocation);

constexpr int kHeadArmourLimit = 9;
constexpr int kArmourPerStructure = 2;  // other locations: front and rear together
constexpr int kMinimumHeatSinks = 10;

// Running MP is walking MP times 1.5, rounded up.
int RunningMPFor(int walkMP);

// What decoding the equipment found that the rules weigh against the record.
struct FittedEquipment {
  int jumpJets = 0;   // code-29 entries
  int heatSinks = 0;  // code-30 entries, the sinks that take slots
};

// Every rule the record breaks: structure, armour, movement and jump jets,
// heat sinks, in that order.
//
// Heat sinks: iHeatSinks counts every sink of the mech, at least ten. Sinks
// built into the engine take no slot and have no entry; the code-30 entries
// are the sinks that do take slots, so there can be no more of them than
// iHeatSinks.
std::vector<RosterProblem> CheckConstruction(const MechRecord& mech, const FittedEquipment& fitted);

}  // namespace rk

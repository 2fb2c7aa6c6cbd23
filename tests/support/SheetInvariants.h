#pragma once
// What must hold of a record sheet at every moment of a game, whatever the
// data file held and whatever the player did: the tracks hold exactly the
// entries the record gives them, slot lists keep their length and prefixes,
// counters hold "0".."n" and nothing else, label and counter of a bin come and
// go together, and the hit boxes agree with the marked slots and the status.
// The fuzzers and the hostile-data tests share this one checker.

#include <string>

#include "mechdata/MechRecord.h"
#include "sheet/SheetWindow.h"

namespace rk::test {

struct SheetExpectation {
  // The record the sheet was built from; nullptr while the sheet is blank.
  const MechRecord* shown = nullptr;
  // False only while the status label still has its laid-out caption: before
  // a successful Load and before the first double-click.
  bool statusWritten = true;
  // Compare every entry of the tracks and counters and every weapons-list
  // line. Only building and clearing the sheet change them, and a track can
  // hold 65536 entries, so a long game may check them after those steps only.
  bool allEntries = true;
  // With allEntries, compare a list of more than 4096 entries only at its
  // start, its end and where structure gives way to armour.
  bool sampleLongLists = false;
};

// Empty when every invariant holds; otherwise the first broken one, in words.
// Reaches the controls only through the platform interface, so it checks a
// sheet on Qt widgets as well as one in memory.
std::string BrokenSheetInvariant(const SheetWindow& w, const SheetExpectation& expectation);

}  // namespace rk::test

namespace rk::test {

// Plays every control of a sheet on in-memory controls once over: picks the
// first, a middle and the last entry of every track and counter, then
// double-clicks every slot line, checking the invariants after each action.
// Empty when they all held, else the action and what broke.
std::string BrokenWhilePlaying(SheetWindow& w, SheetExpectation expectation);

}  // namespace rk::test

#pragma once
// One game on the real window form over in-memory controls, driven by a
// script of bytes, with the sheet's invariants checked after every step. The
// sheet fuzzer feeds it arbitrary bytes; the regression tests feed it the
// inputs that once broke something.
//
// Script layout (missing bytes read as 0, so every byte string is a script):
//   byte          number of mechs in the data file: 1 + byte % 3
//   per mech      24 numbers in file order (tonnage, walk, run, jump, heat
//                 sinks, 8 structure, 11 armour), each one byte b: 0xFF
//                 takes the next two bytes as a 16-bit value, low byte first,
//                 any other b gives b % 48 - 6; then one length byte and that many
//                 bytes of equipment text, written to the file as they are
//                 (CR and LF become blanks)
//   then actions, one byte each, op = byte % 8, until the script ends:
//     0 t p   pick entry p on damage track t % 11
//     1 i p   pick entry p on round counter i % 6
//     2 b j   double-click line j % 14 - 1 of slot list b % 8
//     3       click cmdSelect ("選択" or "再選択"); after 16 clicks, nothing
//     4 s p   pick entry p on cboCode (s even) or cboName (s odd)
//     5 i     click hit box i % 7 (they are disabled)
//     6 f c   type the decimal text of c into number field f % 5
//     7       click "終了"; the game ends
//   where p is two bytes v, low first, taken as v % (entries + 2) - 1, so it
//   also reaches the positions just outside the list.
// After the last action a locked sheet is reselected and checked once more,
// and KOVA.txt must still hold the bytes that were written. Lists of more
// than 4096 entries are compared in samples (see SheetExpectation).

#include <string>
#include <string_view>

#include "support/ScratchFolder.h"

namespace rk::test {

// The data file the script's mechs make.
std::string ScriptDataFile(std::string_view script);

// Plays the script with KOVA.txt in `folder`. Empty when every check held,
// else the step and what broke.
std::string PlaySheetScript(std::string_view script, const ScratchFolder& folder);

}  // namespace rk::test

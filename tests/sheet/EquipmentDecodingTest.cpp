/*
 * Checks how a mech's equipment text, a run of code, amount and facing separated by commas,
 * becomes slot lines, weapons list entries and ammunition counters. Most tests pass tables to
 * Check, which calls Decode for each text on a blank sheet. Decode joins what the sheet shows with
 * what only the plan tells, so one string covers both. The last test calls DecodeEquipment
 * directly with indexes outside the table.
 */
#include "sheet/EquipmentDecoding.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "sheet/AmmoCounter.h"
#include "support/MemorySheet.h"

namespace rk {
namespace {

using test::MemorySheet;

// What the plan of `equipment` tells a roster checker that the sheet does not
// show: ammunition with no bin, and skipped entries, in the plan's order.
std::string UnshownSteps(const std::u32string& equipment) {
  std::string out;
  for (const EquipmentStep& step : PlanEquipment(equipment)) {
    // Entry numbers start at 0, so "skipped 1" means the second entry of the text.
    if (const SkippedEntry* skipped = std::get_if<SkippedEntry>(&step)) {
      out += "skipped " + std::to_string(skipped->entryNumber) + " " + ToUtf8(skipped->why) + "\n";
      continue;
    }
    // Whatever is not a skipped entry is taken as a placement; std::get throws
    // std::bad_variant_access if the step holds another alternative.
    const SlotPlacement& placement = std::get<SlotPlacement>(step);
    // A bin number at or past kAmmoBinCount has no counter on the sheet, though its slots are
    // still written. In the seven-bin case below, code 26 at facing 7 is reported as "dropped 9/7
    // x1": kind 9, facing 7, one slot.
    if (placement.ammo && placement.ammo->bin >= kAmmoBinCount) {
      out += "dropped " + std::to_string(placement.ammo->kind) + "/" + std::to_string(placement.facing) +
             " x" + std::to_string(placement.count) + "\n";
    }
  }
  return out;
}

// Decodes `equipment` on a blank sheet; returns the slot lines it wrote, the
// weapons list, the visible bins and what a roster checker is told.
std::string Decode(const std::u32string& equipment) {
  MemorySheet sheet;
  MechRecord mech;
  mech.sEquipment = equipment;
  // An empty record goes in first, so the mech under test is not in the first row and a decoder
  // that ignored its index argument would show nothing.
  sheet.AddMech(MechRecord{});
  const int index = sheet.AddMech(mech);
  DecodeEquipment(sheet.Window(), static_cast<std::int16_t>(index));
  // The order is fixed: slot lines by list and line, then weapons, then bins, then the plan's
  // messages. Expected strings must follow it.
  return sheet.ChangedSlotLines() + sheet.DumpWeaponsAndBins() + UnshownSteps(equipment);
}

// The second field holds the whole result of Decode, including the messages that the sheet itself
// does not show.
struct Case {
  const char32_t* equipment;
  const char* sheet;
};

void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Decode(c.equipment), c.sheet) << ToUtf8(c.equipment);
}

// "2,1,7" puts an ML at facing 7, the right arm, whose first free line is 2. Swapping entries 31
// and 2 swaps their lines. The number of lines comes from the code and not the amount, as code 8
// fills ten lines with the amount "x". A final facing without a comma is read leniently: "x7"
// gives 0, the head, and 6.5 rounds to the even 6.
TEST(EquipmentDecoding, ReadsEntriesInTextOrder) {
  Check({
      {U"", ""},
      {U"2;1;7", "skipped 0 カンマのない余りの文字列です\n"},
      {U"2,1,7", "4:2:1-3：ML\nweapon Medium Laser/右腕\n"},
      {U"2,1,7,", "4:2:1-3：ML\nweapon Medium Laser/右腕\n"},
      {U"31,1,7,2,1,7", "4:2:1-3：前腕駆動装置\n4:3:1-4：ML\nweapon Medium Laser/右腕\n"},
      {U"2,1,7,31,1,7", "4:2:1-3：ML\n4:3:1-4：前腕駆動装置\nweapon Medium Laser/右腕\n"},
      {U"32,0,8", "5:2:1-3：手駆動装置\n"},
      {U"2,1,7x", "4:2:1-3：ML\nweapon Medium Laser/右腕\n"},
      {U"2,1,x7", "0:3:4：ML\nweapon Medium Laser/頭部\n"},
      {U"2,1, 6.5", "3:0:1-1：ML\nweapon Medium Laser/左胴背面\n"},
      {U"34,1,7,2,1,7", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 0 不明なコードです\n"},
      {U"-1,1,7,2,1,7", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 0 不明なコードです\n"},
      {U"3,2,7", "4:2:1-3：LL\n4:3:1-4：LL\nweapon Large Laser/右腕\n"},
      {U"2,1,4", "2:0:1-1：ML\nweapon Medium Laser/右胴背面\n"},
      {U" 8 ,x, 3.5 ,0,1,1",
       "1:10:2-5：MG\n2:0:1-1：AC20\n2:1:1-2：AC20\n2:2:1-3：AC20\n2:3:1-4：AC20\n2:4:1-5：AC20\n"
       "2:5:1-6：AC20\n2:6:2-1：AC20\n2:7:2-2：AC20\n2:8:2-3：AC20\n2:9:2-4：AC20\n"
       "weapon Auto Canon20/右胴背面\nweapon Machine Gun/胴中央\n"},
  });
}

// Codes 30, 29 and 33 are counted first and placed after weapons and ammunition, in the order HS,
// JJ, Hatchet, wherever they stand in the text. Facings 3 and 4 share slot list 2, so their items
// follow one another there. Hatchets enter the weapons list by facing, so the right arm (7)
// precedes the left (8) although the text names the left first.
TEST(EquipmentDecoding, CountedItemsComeAfterTheBinsByFacing) {
  Check({
      {U"33,1,7,33,1,7", "4:2:1-3：Hatchet\n4:3:1-4：Hatchet\nweapon Hatchet/右腕\n"},
      {U"33,1,4,29,1,3,30,1,4,2,1,3",
       "2:0:1-1：ML\n2:1:1-2：HS\n2:2:1-3：JJ\n2:3:1-4：Hatchet\n"
       "weapon Medium Laser/右胴\nweapon Hatchet/右胴背面\n"},
      {U"33,1,8,29,1,10,30,1,8,30,1,0,20,1,8,2,1,8,33,1,7",
       "0:3:4：HS\n4:2:1-3：Hatchet\n5:2:1-3：ML\n5:3:1-4：Ammo(AC10)\n5:4:1-5：HS\n"
       "5:5:1-6：Hatchet\n7:4:5：JJ\n"
       "weapon Medium Laser/左腕\nweapon Hatchet/右腕\nweapon Hatchet/左腕\n"
       "bin 弾薬：AC10/左腕 [0 1 2 3 4 5 6 7 8 9 10] @10\n"},
  });
}

// MG rounds come from the tonnage summed over all facings, at 200 a ton, and every MG bin shows
// that total: one ton at facing 3 and one at 5 give 400 in both. Other kinds count by facing on
// the rounded tonnage: AC5 at 1.5 and at 2.5 tons both round to 2, giving two slots and 2 x 20 =
// 40 rounds. Bins are ordered by kind first, so MG at facing 10 precedes SRM6 at facing 0.
TEST(EquipmentDecoding, AmmunitionFillsBinsByKindThenFacing) {
  Check({
      {U"17,0.5,5", "3:0:1-1：Ammo(MG)x0.5\nbin 弾薬：MG/左胴 0..100 @100\n"},
      {U"17,0.5,5,17,0.5,5", "3:0:1-1：Ammo(MG)\n3:1:1-2：Ammo(MG)\nbin 弾薬：MG/左胴 0..200 @200\n"},
      {U"17,1,3,17,1,5",
       "2:0:1-1：Ammo(MG)\n3:0:1-1：Ammo(MG)\nbin 弾薬：MG/右胴 0..400 @400\n"
       "bin 弾薬：MG/左胴 0..400 @400\n"},
      // "0.50" is not the text "0.5": the tally rounds to 0, the total still counts.
      {U"17,0.50,5", ""},
      {U"17,0.50,5,17,1,3", "2:0:1-1：Ammo(MG)\nbin 弾薬：MG/右胴 0..300 @300\n"},
      {U"19,1.5,3", "2:0:1-1：Ammo(AC5)\n2:1:1-2：Ammo(AC5)\nbin 弾薬：AC5/右胴 0..40 @40\n"},
      {U"19,2.5,3", "2:0:1-1：Ammo(AC5)\n2:1:1-2：Ammo(AC5)\nbin 弾薬：AC5/右胴 0..40 @40\n"},
      {U"20,1,3,20,1,3",
       "2:0:1-1：Ammo(AC10)\n2:1:1-2：Ammo(AC10)\nbin 弾薬：AC10/右胴 0..20 @20\n"},
      {U"20,1,7,20,1,3",
       "2:0:1-1：Ammo(AC10)\n4:2:1-3：Ammo(AC10)\nbin 弾薬：AC10/右胴 [0 1 2 3 4 5 6 7 8 9 10] @10\n"
       "bin 弾薬：AC10/右腕 [0 1 2 3 4 5 6 7 8 9 10] @10\n"},
      {U"28,1,0,17,1,10",
       "0:3:4：Ammo(SRM6)\n7:4:5：Ammo(MG)\nbin 弾薬：MG/左脚 0..200 @200\n"
       "bin 弾薬：SRM6/頭部 [0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15] @15\n"},
      {U"20,1,3,20,1,4",
       "2:0:1-1：Ammo(AC10)\n2:1:1-2：Ammo(AC10)\n"
       "bin 弾薬：AC10/右胴 [0 1 2 3 4 5 6 7 8 9 10] @10\n"
       "bin 弾薬：AC10/右胴背面 [0 1 2 3 4 5 6 7 8 9 10] @10\n"},
      {U"18,1,3,21,1,3,22,1,3,23,1,3,24,1,3,27,1,3",
       "2:0:1-1：Ammo(AC2)\n2:1:1-2：Ammo(AC20)\n2:2:1-3：Ammo(LRM5)\n"
       "2:3:1-4：Ammo(LRM10)\n2:4:1-5：Ammo(LRM15)\n2:5:1-6：Ammo(SRM4)\n"
       "bin 弾薬：AC2/右胴 0..45 @45\nbin 弾薬：AC20/右胴 [0 1 2 3 4 5] @5\n"
       "bin 弾薬：LRM5/右胴 0..24 @24\nbin 弾薬：LRM10/右胴 [0 1 2 3 4 5 6 7 8 9 10 11 12] @12\n"
       "bin 弾薬：LRM15/右胴 [0 1 2 3 4 5 6 7 8] @8\nbin 弾薬：SRM4/右胴 0..25 @25\n"},
  });
}

// A skipped entry does not stop the entries after it. Unlike the final facing, one followed by a
// comma must be readable, so "x" there skips its entry. Rounds are capped: 1000 tons of SRM2 at 50
// a ton would be 50000 and show 32767, while 655 tons give 32750 and fit. Slots beyond the last
// line of a list are dropped, but the rounds still count them.
TEST(EquipmentDecoding, OutOfTheOrdinaryTextDecodesWhatItCan) {
  Check({
      // A seventh bin: its slots stay so later items keep their lines.
      {U"18,1,3,19,1,3,20,1,3,21,1,3,22,1,3,23,1,3,26,1,7,30,1,7",
       "2:0:1-1：Ammo(AC2)\n2:1:1-2：Ammo(AC5)\n2:2:1-3：Ammo(AC10)\n2:3:1-4：Ammo(AC20)\n"
       "2:4:1-5：Ammo(LRM5)\n2:5:1-6：Ammo(LRM10)\n4:2:1-3：Ammo(SRM2)\n4:3:1-4：HS\n"
       "bin 弾薬：AC2/右胴 0..45 @45\nbin 弾薬：AC5/右胴 0..20 @20\n"
       "bin 弾薬：AC10/右胴 [0 1 2 3 4 5 6 7 8 9 10] @10\nbin 弾薬：AC20/右胴 [0 1 2 3 4 5] @5\n"
       "bin 弾薬：LRM5/右胴 0..24 @24\nbin 弾薬：LRM10/右胴 [0 1 2 3 4 5 6 7 8 9 10 11 12] @12\n"
       "dropped 9/7 x1\n"},
      {U"2,1,7,5,1", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 1 数量の後にカンマがありません\n"},
      {U"2,1,7,5", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 1 カンマのない余りの文字列です\n"},
      {U"x,1,7,2,1,7", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 0 コードが読めません\n"},
      {U"40000,1,7,2,1,7", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 0 コードが読めません\n"},
      {U"2,1,x,2,1,7", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 0 取付位置が読めません\n"},
      {U"2,1,99999,2,1,7", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 0 取付位置が読めません\n"},
      {U"2,1,7,2,1,40000", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 1 取付位置が読めません\n"},
      // A facing outside 0..10 names no location, for any code.
      {U"2,1,7,2,1,11", "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 1 取付位置が範囲外です\n"},
      {U"2,1,7,31,1,-1,20,1,11,30,1,11,33,1,-1",
       "4:2:1-3：ML\nweapon Medium Laser/右腕\nskipped 1 取付位置が範囲外です\n"
       "skipped 2 取付位置が範囲外です\nskipped 3 取付位置が範囲外です\n"
       "skipped 4 取付位置が範囲外です\n"},
      // Negative tonnage adds nothing; the rest of the kind still counts.
      {U"20,-1,3", "skipped 0 弾薬の数量が負です\n"},
      {U"20,2,3,20,-1,3",
       "2:0:1-1：Ammo(AC10)\n2:1:1-2：Ammo(AC10)\nbin 弾薬：AC10/右胴 0..20 @20\n"
       "skipped 1 弾薬の数量が負です\n"},
      {U"17,-0.5,3,17,0.5,3",
       "2:0:1-1：Ammo(MG)x0.5\nbin 弾薬：MG/右胴 0..100 @100\nskipped 0 弾薬の数量が負です\n"},
      // Rounds and tallies stop at 32767 instead of wrapping round.
      {U"26,1000,7",
       "4:2:1-3：Ammo(SRM2)\n4:3:1-4：Ammo(SRM2)\n4:4:1-5：Ammo(SRM2)\n4:5:1-6：Ammo(SRM2)\n"
       "4:6:2-1：Ammo(SRM2)\n4:7:2-2：Ammo(SRM2)\n4:8:2-3：Ammo(SRM2)\n4:9:2-4：Ammo(SRM2)\n"
       "4:10:2-5：Ammo(SRM2)\n4:11:2-6：Ammo(SRM2)\nbin 弾薬：SRM2/右腕 0..32767 @32767\n"},
      {U"17,200,9,17,99999,9,26,655,8",
       "5:2:1-3：Ammo(SRM2)\n5:3:1-4：Ammo(SRM2)\n5:4:1-5：Ammo(SRM2)\n5:5:1-6：Ammo(SRM2)\n"
       "5:6:2-1：Ammo(SRM2)\n5:7:2-2：Ammo(SRM2)\n5:8:2-3：Ammo(SRM2)\n5:9:2-4：Ammo(SRM2)\n"
       "5:10:2-5：Ammo(SRM2)\n5:11:2-6：Ammo(SRM2)\n6:4:5：Ammo(MG)\n6:5:6：Ammo(MG)\n"
       "bin 弾薬：MG/右脚 0..32767 @32767\nbin 弾薬：SRM2/左腕 0..32750 @32750\n"},
  });
}

TEST(EquipmentDecoding, IndexOutsideTheTableDecodesNothing) {
  MemorySheet sheet;
  // An entry already in the list would vanish if the decoder cleared the sheet before checking the
  // index.
  sheet.Weapons().AddItem(U"Medium Laser/右腕");
  const std::string before = sheet.Dump();
  // One index past the end of the table and one below it must both leave the full dump unchanged.
  DecodeEquipment(sheet.Window(), 201);
  DecodeEquipment(sheet.Window(), -1);
  EXPECT_EQ(sheet.Dump(), before);
}

}  // namespace
}  // namespace rk

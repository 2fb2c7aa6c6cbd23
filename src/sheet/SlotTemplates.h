#pragma once
// The tables behind the slot table: facings, body locations and the blank
// slot lines every location starts from.

#include <iterator>

#include "sheet/SlotTable.h"

namespace rk {

struct FacingRow {
  const char32_t* name;  // becomes sGBName
  int bodyLocation;      // becomes iGBSlot
};

struct BodyLocationRow {
  int lines;
  int prefixLength;   // "4：" or "2-5："
  int firstFreeLine;  // where NextFreeSlot starts
};

struct SlotTemplateLine {
  int bodyLocation;
  const char32_t* line;
};

inline constexpr FacingRow kFacings[] = {
    {U"頭部", 0},        // head
    {U"胴中央", 1},      // centre torso
    {U"胴中央背面", 1},  // centre torso rear
    {U"右胴", 2},        // right torso
    {U"右胴背面", 2},    // right torso rear
    {U"左胴", 3},        // left torso
    {U"左胴背面", 3},    // left torso rear
    {U"右腕", 4},        // right arm
    {U"左腕", 5},        // left arm
    {U"右脚", 6},        // right leg
    {U"左脚", 7},        // left leg
};

inline constexpr BodyLocationRow kBodyLocations[] = {
    // lines, prefix, first free line
    {6, 2, 3},    // head
    {12, 4, 10},  // centre torso
    {12, 4, 0},   // right torso
    {12, 4, 0},   // left torso
    {12, 4, 2},   // right arm
    {12, 4, 2},   // left arm
    {6, 2, 4},    // right leg
    {6, 2, 4},    // left leg
};

// Every location's lines in order, list 0 first: what the window shows at
// start and what a reset puts back.
inline constexpr SlotTemplateLine kSlotTemplates[] = {
    // head
    {0, U"1：生命維持装置"}, {0, U"2：センサー"}, {0, U"3：操縦席"},
    {0, U"4："}, {0, U"5：センサー"}, {0, U"6：生命維持装置"},
    // centre torso
    {1, U"1-1：エンジン"}, {1, U"1-2：エンジン"}, {1, U"1-3：エンジン"},
    {1, U"1-4：ジャイロ"}, {1, U"1-5：ジャイロ"}, {1, U"1-6：ジャイロ"},
    {1, U"2-1：ジャイロ"}, {1, U"2-2：ジャイロ"}, {1, U"2-3：エンジン"},
    {1, U"2-4：エンジン"}, {1, U"2-5："}, {1, U"2-6："},
    // right torso
    {2, U"1-1："}, {2, U"1-2："}, {2, U"1-3："}, {2, U"1-4："}, {2, U"1-5："}, {2, U"1-6："},
    {2, U"2-1："}, {2, U"2-2："}, {2, U"2-3："}, {2, U"2-4："}, {2, U"2-5："}, {2, U"2-6："},
    // left torso
    {3, U"1-1："}, {3, U"1-2："}, {3, U"1-3："}, {3, U"1-4："}, {3, U"1-5："}, {3, U"1-6："},
    {3, U"2-1："}, {3, U"2-2："}, {3, U"2-3："}, {3, U"2-4："}, {3, U"2-5："}, {3, U"2-6："},
    // right arm
    {4, U"1-1：肩"}, {4, U"1-2：上腕駆動装置"}, {4, U"1-3："}, {4, U"1-4："},
    {4, U"1-5："}, {4, U"1-6："}, {4, U"2-1："}, {4, U"2-2："},
    {4, U"2-3："}, {4, U"2-4："}, {4, U"2-5："}, {4, U"2-6："},
    // left arm
    {5, U"1-1：肩"}, {5, U"1-2：上腕駆動装置"}, {5, U"1-3："}, {5, U"1-4："},
    {5, U"1-5："}, {5, U"1-6："}, {5, U"2-1："}, {5, U"2-2："},
    {5, U"2-3："}, {5, U"2-4："}, {5, U"2-5："}, {5, U"2-6："},
    // right leg
    {6, U"1：腰"}, {6, U"2：大腿駆動装置"}, {6, U"3：下腿駆動装置"},
    {6, U"4：足駆動装置"}, {6, U"5："}, {6, U"6："},
    // left leg
    {7, U"1：腰"}, {7, U"2：大腿駆動装置"}, {7, U"3：下腿駆動装置"},
    {7, U"4：足駆動装置"}, {7, U"5："}, {7, U"6："},
};

static_assert(std::size(kFacings) == kFacingCount);
static_assert(std::size(kBodyLocations) == kBodyLocationCount);
static_assert(std::size(kSlotTemplates) == 78);

// Each location's run of template lines is as long as its list.
constexpr bool TemplatesFillEveryList() {
  for (int b = 0; b < kBodyLocationCount; ++b) {
    int lines = 0;
    for (const SlotTemplateLine& row : kSlotTemplates) lines += row.bodyLocation == b ? 1 : 0;
    if (lines != kBodyLocations[b].lines) return false;
  }
  return true;
}
static_assert(TemplatesFillEveryList());

}  // namespace rk

#pragma once
// The largest record sheet the data model allows: every structure and armour
// value at the 16-bit maximum, and six ammunition bins of 32767 rounds each.

#include "mechdata/MechRecord.h"

namespace rk::bench {

constexpr int kMaxValue = 32767;
constexpr int kLargestTrackEntries = 2 * kMaxValue + 1;  // "0", structure, armour
constexpr int kLargestCounterEntries = kMaxValue + 1;    // "0".."32767"

MechRecord LargestMech();

}  // namespace rk::bench

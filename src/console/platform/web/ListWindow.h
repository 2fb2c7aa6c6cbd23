#pragma once
// Which entries a drop-down list's element holds while the player has it. A
// browser's own picker takes seconds to open on tens of thousands of
// options, so a long list shows a window instead: landmarks spread over the
// whole list, and every entry near the selected one. Any entry is then at
// most two picks away, and the arrow keys still step one entry at a time.

#include <vector>

namespace rk::web {

// Lists up to this long are shown whole.
constexpr int kWholeListEntries = 512;
// How many landmarks a longer list shows, its first and last entry among them.
constexpr int kListLandmarks = 256;

// The entries to show, in ascending order, for a list of `count` entries of
// which `selected` (or -1 for none) is selected.
std::vector<int> ShownEntries(int count, int selected);

}  // namespace rk::web

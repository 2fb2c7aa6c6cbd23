// The window a long drop-down list shows while the player has it: every
// entry stays within two picks, the arrow keys step by one, and the browser
// is never handed more than a few hundred options.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/platform/web/ListWindow.h"

namespace rk::web {
namespace {

// What the browser's picker opens at once on this machine, for any list a
// 16-bit value can make.
constexpr int kMostOptions = 600;

struct WindowCase {
  int count;
  int selected;
};

class ListWindow : public ::testing::TestWithParam<WindowCase> {};

bool Shows(const std::vector<int>& shown, int entry) {
  return std::binary_search(shown.begin(), shown.end(), entry);
}

TEST_P(ListWindow, ShowsAscendingEntriesOfTheListWithTheSelectedOneAndItsNeighbours) {
  const auto [count, selected] = GetParam();
  const std::vector<int> shown = ShownEntries(count, selected);
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end()) << "an entry shown twice";
  EXPECT_EQ(shown.front(), 0);
  EXPECT_EQ(shown.back(), count - 1);
  if (selected >= 0) {
    EXPECT_TRUE(Shows(shown, selected));
    if (selected > 0) EXPECT_TRUE(Shows(shown, selected - 1)) << "ArrowUp must reach the entry above";
    if (selected < count - 1) EXPECT_TRUE(Shows(shown, selected + 1)) << "ArrowDown must reach the entry below";
  }
  if (count <= kWholeListEntries) {
    EXPECT_EQ(static_cast<int>(shown.size()), count) << "a short list is shown whole";
  } else {
    EXPECT_LE(static_cast<int>(shown.size()), kMostOptions);
  }
}

TEST_P(ListWindow, ReachesEveryEntryInTwoPicks) {
  const auto [count, selected] = GetParam();
  std::vector<bool> reached(static_cast<std::size_t>(count), false);
  for (const int first : ShownEntries(count, selected)) {
    for (const int second : ShownEntries(count, first)) reached[static_cast<std::size_t>(second)] = true;
  }
  const auto missed = std::find(reached.begin(), reached.end(), false);
  EXPECT_EQ(missed, reached.end()) << "entry " << (missed - reached.begin()) << " is out of reach";
}

INSTANTIATE_TEST_SUITE_P(Lists, ListWindow,
                         ::testing::Values(WindowCase{1, 0}, WindowCase{1, -1}, WindowCase{512, -1},
                                           WindowCase{512, 511}, WindowCase{513, -1}, WindowCase{513, 0},
                                           WindowCase{513, 512}, WindowCase{1000, 500}, WindowCase{32768, -1},
                                           WindowCase{32768, 32767}, WindowCase{32768, 16385},
                                           WindowCase{65535, 65534}, WindowCase{65535, 0},
                                           WindowCase{65535, 32767}, WindowCase{65535, 255}));

}  // namespace
}  // namespace rk::web

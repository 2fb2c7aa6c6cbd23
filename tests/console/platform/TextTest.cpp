// Captions as a toolkit or the page shows them.
#include <gtest/gtest.h>

#include "console/platform/Text.h"

namespace rk {
namespace {

TEST(LfLines, OnlyCrLfBecomesLf) {
  struct Case {
    const char* caption;
    const char* shown;
  };
  const Case cases[] = {
      {"", ""},
      {"エンジン正常\r\nジャイロ正常\r\nセンサー正常", "エンジン正常\nジャイロ正常\nセンサー正常"},
      {"A\r\n\r\nB", "A\n\nB"},
      {"A\rB\n", "A\rB\n"},
      {"A\r\r\nB", "A\r\nB"},
      {"\r", "\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(ToUtf8(LfLines(FromUtf8(c.caption))), c.shown);
  }
}

}  // namespace
}  // namespace rk

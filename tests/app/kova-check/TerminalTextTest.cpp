#include "app/kova-check/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

namespace rk {
namespace {

struct Conversion {
  const char* codeset;
  std::string utf8;
  std::string bytes;
};

const Conversion kConversions[] = {
    {"UTF-8", "装甲 9", "装甲 9"},
    // No locale at all names ASCII: the Japanese would be lost, so it stays UTF-8.
    {"ANSI_X3.4-1968", "装甲", "装甲"},
    {"NO-SUCH-CODESET", "装甲", "装甲"},
    {"CP932", "装甲 9", "\x91\x95\x8d\x62 9"},
    {"EUC-JP", "装甲", "\xc1\xf5\xb9\xc3"},
    // A stateful encoding is shifted back at the end of the text.
    {"ISO-2022-JP", "装甲", "\x1b$BAu9C\x1b(B"},
    // What the encoding cannot show becomes "?", and the rest still comes through.
    {"CP932", "é装甲", "?\x91\x95\x8d\x62"},
    {"CP932", "a\xffz", "a?z"},
};

TEST(TerminalText, WritesInTheTerminalsEncoding) {
  for (const Conversion& c : kConversions) {
    TerminalText terminal(c.codeset);
    EXPECT_EQ(terminal.Convert(c.utf8), c.bytes) << c.codeset << " " << c.utf8;
  }
}

TEST(TerminalText, ConvertsLongTextWhole) {
  // Longer than the converter's working buffer.
  std::string utf8;
  std::string sjis;
  for (int i = 0; i < 500; ++i) {
    utf8 += "装甲";
    sjis += "\x91\x95\x8d\x62";
  }
  TerminalText terminal("CP932");
  EXPECT_EQ(terminal.Convert(utf8), sjis);
}

}  // namespace
}  // namespace rk

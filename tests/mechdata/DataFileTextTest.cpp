#include "mechdata/DataFileText.h"

#include <cstdint>
#include <string>

#include "mechdata/Cp932Characters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rk {
namespace {

// Values as Windows' code page 932 decodes them; the NEC rows, the
// IBM extensions and the wave dash are where other Shift_JIS tables differ.
TEST(DecodeCp932, MapsAsWindowsDoes) {
  struct Case {
    const char* bytes;
    Text expected;
  };
  const Case cases[] = {
      {"\x87\x40", U"①"},        {"\x87\x54", U"Ⅰ"},         {"\x81\x60", U"\uFF5E"},  // ～
      {"\x81\x5F", U"\uFF3C"},   {"\x81\x61", U"\u2225"},    {"\x81\x7C", U"\uFF0D"},
      {"\x81\x91", U"\uFFE0"},   {"\x87\x90", U"\u2252"},    {"\xED\x40", U"\u7E8A"},  // NEC-selected IBM
      {"\xFA\x40", U"\u2170"},   {"\xFA\x54", U"\uFFE2"},    {"\xF0\x40", U"\uE000"},  // user area
      {"\x5C\x7E", U"\\~"},      {"\xB1\xDF", U"ｱﾟ"},        {"\x83\x7B\x83\x8B", U"ボル"},
      // Broken bytes become U+FFFD one by one, and what follows is read again.
      {"\x81,", U"\uFFFD,"},     {"a\x81", U"a\uFFFD"},      {"\xFF\x82\xA0", U"\uFFFDあ"},
      {"\x81\r\n", U"\uFFFD\r\n"},
      // 0x80 is no character, though the browser's decoder reads it as U+0080.
      {"a\x80" "b", U"a\uFFFDb"},
      // A lead byte before a trail byte of no character with it: the lead
      // alone is broken, the trail is read again (a katakana here).
      {"\x85\xA1", U"\uFFFD｡"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(DecodeCp932(c.bytes)), ToUtf8(c.expected)) << ToUtf8(c.expected);
  }
}

// The whole table, the same on every system the program runs on: a digest of
// every single byte from 0x81 and every lead and trail byte pair, as glibc's
// table gives them, with the number of characters among them.
TEST(Cp932Character, EveryCharacterIsTheDesktopsOwn) {
  std::uint32_t digest = 2166136261u;  // FNV-1a over the characters, 0 for none
  int characters = 0;
  const auto take = [&](std::string_view bytes) {
    const std::optional<char32_t> c = Cp932Character(bytes);
    characters += c ? 1 : 0;
    for (int shift = 0; shift < 32; shift += 8) {
      digest ^= ((c ? static_cast<std::uint32_t>(*c) : 0u) >> shift) & 0xFFu;
      digest *= 16777619u;
    }
  };
  for (int single = 0x81; single <= 0xFF; ++single) take(std::string(1, static_cast<char>(single)));
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      take(std::string_view(pair, 2));
    }
  }
  EXPECT_EQ(characters, 9667);
  EXPECT_EQ(digest, 0x98035951u);
}

// A text of every character, end to end, reads as those characters, however
// the system decodes a whole text.
TEST(DecodeCp932, ReadsATextOfEveryCharacterAsItsCharacters) {
  std::string bytes;
  Text expected;
  const auto take = [&](std::string_view candidate) {
    if (const std::optional<char32_t> c = Cp932Character(candidate)) {
      bytes += candidate;
      expected += *c;
    }
  };
  for (int single = 0x81; single <= 0xFF; ++single) take(std::string(1, static_cast<char>(single)));
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      take(std::string_view(pair, 2));
    }
  }
  bytes += "a,\r\n";
  expected += U"a,\r\n";
  EXPECT_EQ(DecodeCp932(bytes), expected);
}

TEST(DecodeDataFileBytes, UsesUtf8WhenTheBytesAreUtf8) {
  struct Case {
    const char* what;
    std::string bytes;
    Text expected;
  };
  const Case cases[] = {
      {"UTF-8", "ボルテン", U"ボルテン"},
      {"UTF-8, mark dropped", "\xEF\xBB\xBF" "ボルテン", U"ボルテン"},
      {"mark only once dropped", "\xEF\xBB\xBF\xEF\xBB\xBF" "a", U"\uFEFF" "a"},
      {"cp932", "\x83\x7B\x83\x8B\x83\x65\x83\x93", U"ボルテン"},
      // The mark declares UTF-8, so a broken byte after it stays a broken byte.
      {"mark, then a broken byte", "\xEF\xBB\xBF" "a\x83z", U"a\uFFFDz"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf8(DecodeDataFileBytes(c.bytes)), ToUtf8(c.expected)) << c.what;
  }
}

TEST(SplitDataFileLines, EveryKindOfLineEndEndsOneLine) {
  struct Case {
    Text text;
    std::vector<Text> lines;
  };
  const Case cases[] = {
      {U"", {}},
      {U"a", {U"a"}},
      {U"a\r\n", {U"a"}},
      {U"a\r\nb", {U"a", U"b"}},
      {U"a\rb\nc\r\n", {U"a", U"b", U"c"}},
      {U"\r\n", {U""}},
      {U"a\r\n\r\n", {U"a", U""}},
      {U"\n\r", {U"", U""}},
      {U"a\r\r\nb", {U"a", U"", U"b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitDataFileLines(c.text), c.lines) << ToUtf8(c.text);
  }
}

}  // namespace
}  // namespace rk

// Data files a player might really be handed: broken encodings, stray NUL
// bytes, a line of a megabyte, ten thousand lines, numbers at and past the
// 16-bit edge, a file this user may not read. Each must give one clear
// message or a window whose sheets stay consistent for every loaded mech,
// and the file itself must be left as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "mechdata/LoadMechData.h"
#include "mechdata/MechLine.h"
#include "support/LoadInvariants.h"
#include "support/MemoryForm.h"
#include "support/OrdinaryUser.h"
#include "support/ScratchFolder.h"
#include "support/SheetInvariants.h"

namespace rk {
namespace {

using test::MemoryForm;
using test::ScratchFolder;

// Fields 3 to 26 of a line, 24 numbers in file order. Cases that swap the first number use
// substr(2), which drops the two characters of 20 and keeps the comma after them.
const std::string kNumbers = "20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6";

// Builds one line with a quote as the framing character at each end. Code, name, 24 numbers and
// equipment are parted by 26 commas; commas after the 26th belong to the equipment. No line end is
// added, so a case can put a stray byte between the closing quote and the CR LF.
std::string Line(const std::string& code, const std::string& name = "N", const std::string& numbers = kNumbers,
                 const std::string& equipment = "2,1,7") {
  return "\"" + code + "," + name + "," + numbers + "," + equipment + "\"";
}

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Each copy ends in CR LF, so the file has exactly `count` lines, and an empty `line` gives that
// many blank ones.
std::string ManyLines(int count, const std::string& line) {
  std::string out;
  for (int i = 0; i < count; ++i) out += line + "\r\n";
  return out;
}

// Loads `bytes` in the window, then shows, plays and clears the sheet of the
// first and the last mech listed.
struct FileRun {
  // Declared before the form, so it is destroyed after it and the folder object outlives the
  // window opened on it.
  ScratchFolder folder;
  std::unique_ptr<MemoryForm> form;
  std::string broken;

  // The file has to be in the folder before the form is shown, because the lists are counted
  // straight after Show.
  explicit FileRun(const std::string& bytes) {
    folder.WriteKova(bytes);
    form = std::make_unique<MemoryForm>(folder.Path().string());
    form->Form().Show();
    form->StatusWritten() = form->Name().ListCount() > 0;
    broken = form->Check();
    const int count = form->Name().ListCount();
    if (count > 0) broken = PlayMech(0);
    // With a single mech the last entry is also the first and has already been played, so a second
    // run needs at least two.
    if (broken.empty() && count > 1) broken = PlayMech(count - 1);
    // Compared last, so that a change made while loading, playing or clearing would show.
    if (broken.empty() && test::ReadBytes(folder.KovaPath()) != bytes) broken = "the data file changed";
  }

  // Takes one list entry through a full round: pick it, press the button to show its sheet, play
  // on it, then press the same button again to clear it. Returns the first broken rule with the
  // mech's index, or an empty text when the round held; after a failure the remaining steps are
  // not run.
  std::string PlayMech(int r) {
    form->Name().PlayerPick(r);
    form->Select().PlayerClick();
    if (std::string b = form->Check(); !b.empty()) return "after 選択 of mech " + std::to_string(r) + ": " + b;
    test::SheetExpectation e;
    // List entry r and table record r are the same mech, so the record itself says what the sheet
    // must show.
    e.shown = &form->Form().Module().MechTable[static_cast<std::size_t>(r)];
    if (std::string b = test::BrokenWhilePlaying(form->W(), e); !b.empty()) return "mech " + std::to_string(r) + ": " + b;
    form->StatusWritten() = true;
    form->Select().PlayerClick();
    if (std::string b = form->Check(); !b.empty()) return "after 再選択 of mech " + std::to_string(r) + ": " + b;
    return {};
  }

  int Loaded() const { return form->Name().ListCount(); }
  const std::vector<Text>& Messages() const { return form->P().Messages(); }
  const MechRecord& Mech(int k) const { return form->Form().Module().MechTable[static_cast<std::size_t>(k)]; }
};

TEST(HostileFile, BrokenBytesGiveAMessageOrConsistentSheets) {
  struct Case {
    const char* what;
    std::string bytes;
    int loaded;
    const char* messageHas;  // nullptr: no message at all
  };
  const std::string good = Line("G") + "\r\n";
  // The division rounds down: 174762 copies of six bytes make 1048572 bytes, four short of a full
  // megabyte.
  const std::string megabyteEquipment = Repeat("2,1,7,", (1u << 20) / 6);
  const Case cases[] = {
      // Code page 932 that no editor would write.
      {"lead byte before a comma", Line("A", "\x81") + "\r\n", 1, nullptr},
      {"lead byte before the closing character", Line("A", "N", kNumbers, "2,1,7\x81") + "\r\n" + good, 2, nullptr},
      {"lead byte before the line end", Line("A") + "\x81\r\n" + good, 2, nullptr},
      {"lead byte as the file's last byte", good + "\x81", 1, "2 行目"},
      {"lead and trail swallow the framing character", "\x81" "A,N," + kNumbers + ",2,1,7\"\r\n", 1, nullptr},
      {"bytes no table maps", Line("A", "\x85\x40\xA0\xFD\xFE\xFF\x80") + "\r\n", 1, nullptr},
      {"UTF-8 broken half-way", Line("A", "ボルテン\x83") + "\r\n" + Line("B", "ボルテン") + "\r\n", 2, nullptr},
      {"byte-order mark, then code page 932", "\xEF\xBB\xBF" + Line("A", "\x83\x7B\x83\x8B") + "\r\n", 1, nullptr},
      // NUL bytes.
      {"NUL in a name", Line("A", std::string("N\0M", 3)) + "\r\n", 1, nullptr},
      {"NUL as both framing characters", std::string("\0", 1) + "A,N," + kNumbers + ",2,1,7" + std::string("\0", 1), 1,
       nullptr},
      {"NUL inside a number", good + Line("A", "N", std::string("2\0", 2) + kNumbers.substr(2)) + "\r\n", 1,
       "2 行目：「メック重量」の値"},
      {"nothing but NUL bytes", std::string(64, '\0'), 0, "1 行目"},
      // Sizes.
      {"a good line of a megabyte", Line("A", "N", kNumbers, megabyteEquipment) + "\r\n" + good, 2, nullptr},
      {"a megabyte without a comma", good + std::string(1u << 20, 'x') + "\r\n", 1, "2 行目：項目が足りません"},
      {"a number of a megabyte of digits", Line("A", "N", std::string(1u << 20, '7') + kNumbers.substr(2)) + "\r\n", 0,
       "「メック重量」の値「7777777777777777…」が -32768～32767 の範囲外です"},
      {"ten thousand good lines", ManyLines(10000, Line("M")), kMechTableSize, "ほか 9789 行"},
      {"ten thousand blank lines", ManyLines(10000, ""), 0, "ほか 9990 行"},
      {"ten thousand lines, the last one good", ManyLines(9999, "\"x") + Line("Z"), 1, "ほか 9989 行"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs on the same bytes before the clock starts, so its time does not count against the limit
    // below.
    EXPECT_EQ(test::BrokenLoadInvariant(c.bytes), "");
    const auto start = std::chrono::steady_clock::now();
    FileRun run(c.bytes);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.broken, "");
    EXPECT_EQ(run.Loaded(), c.loaded);
    // Thousands of bad lines still share one message box. The ASSERT also keeps the index after it
    // from reading an empty list.
    if (c.messageHas) {
      ASSERT_EQ(run.Messages().size(), 1u);
      EXPECT_THAT(ToUtf8(run.Messages()[0]), ::testing::HasSubstr(c.messageHas));
    } else {
      EXPECT_THAT(run.Messages(), ::testing::IsEmpty());
    }
    // A player waits for the window, not for a hang: generous even for a
    // sanitizer build.
    EXPECT_LT(took, std::chrono::seconds(20));
  }
}

TEST(HostileFile, BrokenBytesKeepEveryCharacterBesideThem) {
  FileRun nul(Line("A", std::string("N\0M", 3)) + "\r\n");
  // The length is given because a literal passed without it would end at the NUL, leaving just N.
  EXPECT_EQ(nul.Mech(0).sName, Text(U"N\0M", 3));
  FileRun lead(Line("A", "\x81", kNumbers, "2,1,7\x81") + "\r\n");
  EXPECT_EQ(lead.Mech(0).sName, U"\uFFFD");
  EXPECT_EQ(lead.Mech(0).sEquipment, U"2,1,7\uFFFD");
  // The pair 85 40 has no character, so 85 alone becomes U+FFFD and 40 is read again as @; A0 is
  // broken by itself and gives the second U+FFFD.
  FileRun unmapped(Line("A", "\x85\x40\xA0") + "\r\n");
  EXPECT_EQ(unmapped.Mech(0).sName, U"\uFFFD@\uFFFD");
}

// The value of file field 3..26 in the record.
int FieldValue(const MechRecord& r, int field) {
  switch (field) {
    case 3: return r.iTonnage;
    case 4: return r.iWalkMP;
    case 5: return r.iRunMP;
    case 6: return r.iJumpMP;
    case 7: return r.iHeatSinks;
    default: break;
  }
  // Fields 8 to 15 are the eight structure values and 16 to 26 the eleven armour values, so field
  // 15 is iStructure[7] and field 26 is iArmor[10].
  return field <= 15 ? r.iStructure[static_cast<std::size_t>(field - 8)] : r.iArmor[static_cast<std::size_t>(field - 16)];
}

// The other 23 fields hold a plain 4, so a refusal can come from the field under test alone. Field
// 3 is at index 0 and field 26 at index 23.
std::string NumbersWith(int field, const std::string& text) {
  std::vector<std::string> numbers(24, "4");
  numbers[static_cast<std::size_t>(field - 3)] = text;
  std::string out;
  for (const std::string& n : numbers) out += (out.empty() ? "" : ",") + n;
  return out;
}

TEST(HostileFile, EveryNumberFieldTakesTheSixteenBitEdgesAndRefusesWhatLiesBeyond) {
  struct Edge {
    const char* text;
    std::optional<int> value;  // nullopt: out of range
  };
  // The range is tested after rounding, and halves go to the even neighbour: -32768.5 becomes
  // -32768 and fits, 32766.5 becomes 32766, but 32767.5 becomes 32768 and is refused.
  const Edge edges[] = {
      {"32767", 32767}, {"-32768", -32768}, {"-32768.5", -32768}, {"32766.5", 32766},
      {"32768", std::nullopt}, {"-32769", std::nullopt}, {"32767.5", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (int field = 3; field <= 26; ++field) {
    for (const Edge& edge : edges) {
      SCOPED_TRACE(std::string(ToUtf8(MechFieldName(field))) + " = " + edge.text);
      FileRun run(Line("A", "N", NumbersWith(field, edge.text), "2,1,7,30,1,9,17,0.5,5") + "\r\n");
      EXPECT_EQ(run.broken, "");
      if (edge.value) {
        ASSERT_EQ(run.Loaded(), 1);
        EXPECT_EQ(FieldValue(run.Mech(0), field), *edge.value);
        EXPECT_THAT(run.Messages(), ::testing::IsEmpty());
      } else {
        EXPECT_EQ(run.Loaded(), 0);
        ASSERT_EQ(run.Messages().size(), 1u);
        // The message quotes at most 16 characters of the value, so the twenty nines are looked
        // for by their first sixteen. The expected text stops before the closing bracket and thus
        // fits whole and shortened values alike.
        EXPECT_THAT(ToUtf8(run.Messages()[0]),
                    ::testing::HasSubstr("「" + ToUtf8(MechFieldName(field)) + "」の値「" +
                                                 std::string(edge.text).substr(0, 16)));
      }
    }
  }
}

// Root reads a file of mode 000, so for root the open failure is staged in a
// child process that has given up root before it loads.
TEST(HostileFile, FileTheUserMayNotReadLoadsNothingAndSaysSo) {
  ScratchFolder folder;
  folder.WriteKova(Line("A") + "\r\n");
  ASSERT_EQ(::chmod(folder.KovaPath().c_str(), 0), 0);
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);  // the folder stays searchable

  // The form is built inside the callback, so that the file is opened under the reduced rights.
  // What happened comes back as one text, since objects of a child process cannot be inspected
  // here.
  const test::StagedReport staged = test::ReportAsOrdinaryUser([&folder] {
    MemoryForm form(folder.Path().string());
    form.Form().Show();
    std::string out;
    for (const Text& message : form.P().Messages()) out += "message " + ToUtf8(message) + "\n";
    out += "lists " + std::to_string(form.Code().ListCount()) + " " + std::to_string(form.Name().ListCount()) +
           ", at " + std::to_string(form.Name().ListIndex()) + "\n";
    form.Select().PlayerClick();  // "選択" with no mech: nothing to show
    return out + "after 選択: " + ToUtf8(form.Select().Caption()) + " " + form.Check() + "\n";
  });
  // Skips just where no process can be started; elsewhere a missing report is a failure.
  if (!staged.text && !test::kCanStartProcesses) GTEST_SKIP() << staged.why;
  ASSERT_TRUE(staged.text) << staged.why;
  // Both lists are empty with nothing selected. The caption is still 選択, not 再選択, so the click
  // opened no sheet, and the blank before the line end is followed by the empty result of Check.
  EXPECT_EQ(*staged.text,
            "message メックデータファイルを開けません。読み取りが許されているか確かめてください。\n"
            "lists 0 0, at -1\n"
            "after 選択: 選択 \n");
}

}  // namespace
}  // namespace rk

/*
 * Writes chosen bytes as KOVA.txt into a scratch folder, loads them through LoadRun, and compares
 * the result code, the mech table, the code and name lists and the message boxes. A load gives 0
 * when at least one mech was read and -1 when none was. Bad lines are skipped and reported
 * together in one box, while a file that is missing, will not open or fails during reading loads
 * nothing and gives a message of its own. The helpers build lines field by field, so that a case
 * differs from a good line in just the part it tests. Further tests make sure that the file is
 * left unchanged and that the roster in the data folder loads without a message.
 */
#include "mechdata/LoadMechData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "mechdata/MechDataFixture.h"
#include "support/OrdinaryUser.h"
#include "support/ScratchFolder.h"

namespace rk {
namespace {

using rk::testing::LoadRun;
using rk::test::kCanStartProcesses;
using rk::test::ReportAsOrdinaryUser;
using rk::test::ScratchFolder;
using rk::test::StagedReport;

// The numbers of the sample mech, in file order: tonnage, walk, run, jump,
// heat sinks, 8 structure, 11 armour.
const std::string kNumbers = "20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6";
// Has to stay below kNumbers, since constants of one file are initialised in the order they are
// written. The equipment is the last field, so its five commas do not count towards the 26 that
// part the fields.
const std::string kExample = "\"QX-4R,ボルテン," + kNumbers + ",2,1,1,2,1,7\"";

// Gives a line without a line end; callers add CR LF, CR or LF, or leave it off to test the end of
// the file.
std::string MechLine(const std::string& code, const std::string& name = "ボルテン",
                     const std::string& numbers = kNumbers, const std::string& equipment = "2,1,7") {
  return "\"" + code + "," + name + "," + numbers + "," + equipment + "\"";
}

// `count` good lines coded M1, M2, ...
std::string ManyLines(int count) {
  // Counting starts at 1, so the code is one ahead of the table index: M201 is at index 200.
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += MechLine("M" + std::to_string(i)) + "\r\n";
  return bytes;
}

// The sample numbers with some fields (3..26, counted in the line) replaced.
std::string NumbersWith(std::initializer_list<std::pair<int, std::string>> changes) {
  // Field 3 is at index 0, so {26, "40000"} replaces index 23, the last number. Field 3 needs at
  // least one character, if just a blank, because a comma is put in only once `out` holds
  // something; later fields may be empty.
  std::vector<std::string> numbers;
  std::stringstream in(kNumbers);
  for (std::string n; std::getline(in, n, ',');) numbers.push_back(n);
  for (const auto& [field, text] : changes) numbers[static_cast<std::size_t>(field - 3)] = text;
  std::string out;
  for (const std::string& n : numbers) out += (out.empty() ? "" : ",") + n;
  return out;
}

// Converts just the texts in the table below; other characters beyond ASCII would stay UTF-8 and
// mix two encodings in one file. ボルテン is replaced as a whole word, so a part of it is not
// converted.
std::string Cp932(const std::string& utf8) {
  // Written out by hand: ボルテン, ①, Ⅰ, ～ and the corner brackets.
  const std::pair<std::string, std::string> table[] = {
      {"ボルテン", "\x83\x7B\x83\x8B\x83\x65\x83\x93"}, {"①", "\x87\x40"}, {"Ⅰ", "\x87\x54"},
      {"～", "\x81\x60"}, {"「", "\x81\x75"}, {"」", "\x81\x76"},
  };
  std::string out = utf8;
  for (const auto& [from, to] : table) {
    // The search starts from the front each time and still ends: each text looked for begins with
    // a byte from E2 up, and the bytes put in are all below that, so a replacement can never be
    // found again.
    for (std::size_t at; (at = out.find(from)) != std::string::npos;) out.replace(at, from.size(), to);
  }
  return out;
}

// Table and lists agree line for line, both selectors sit at 0.
void ExpectListsMirrorTable(const LoadRun& run, int count) {
  // A failed ASSERT leaves this helper but not the calling test. It is needed before the loop,
  // which would otherwise ask the lists for entries they do not have. Callers pass a count of at
  // least 1, as an empty list has its selector at -1.
  ASSERT_EQ(run.cboCode.ListCount(), count);
  ASSERT_EQ(run.cboName.ListCount(), count);
  for (int k = 0; k < count; ++k) {
    EXPECT_EQ(run.cboCode.ItemText(k), run.mBase->MechTable[static_cast<std::size_t>(k)].sCode) << k;
    EXPECT_EQ(run.cboName.ItemText(k), run.mBase->MechTable[static_cast<std::size_t>(k)].sName) << k;
  }
  EXPECT_EQ(run.cboCode.ListIndex(), 0);
  EXPECT_EQ(run.cboName.ListIndex(), 0);
}

// Takes one line in code page 932 through the whole load and checks each field of the record, so a
// field read from the wrong position shows up here.
TEST(LoadMechData, ReadsTheSampleLineIntoEveryField) {
  ScratchFolder folder;
  folder.WriteKova(Cp932(kExample) + "\r\n");
  LoadRun run(folder.Path().string());

  EXPECT_EQ(run.result, 0);
  EXPECT_THAT(run.platform.Messages(), ::testing::IsEmpty());
  const MechRecord& m = run.mBase->MechTable[0];
  EXPECT_EQ(m.sCode, U"QX-4R");
  EXPECT_EQ(m.sName, U"ボルテン");
  // Counts characters, not bytes: the name is four characters, eight bytes in the file and twelve
  // in UTF-8.
  EXPECT_EQ(m.sName.size(), 4u);
  EXPECT_EQ(m.iTonnage, 20);
  EXPECT_EQ(m.iWalkMP, 6);
  EXPECT_EQ(m.iRunMP, 9);
  EXPECT_EQ(m.iJumpMP, 6);
  EXPECT_EQ(m.iHeatSinks, 10);
  EXPECT_THAT(m.iStructure, ::testing::ElementsAre(3, 6, 5, 5, 3, 3, 4, 4));
  EXPECT_THAT(m.iArmor, ::testing::ElementsAre(6, 8, 2, 6, 2, 6, 2, 4, 4, 6, 6));
  // The commas after the 26th stay in the text, and the closing quote is gone.
  EXPECT_EQ(m.sEquipment, U"2,1,1,2,1,7");
  ExpectListsMirrorTable(run, 1);
  EXPECT_EQ(run.cboCode.SelectedText(), U"QX-4R");
  EXPECT_EQ(run.cboName.SelectedText(), U"ボルテン");
  // Entries after the last line stay blank.
  EXPECT_TRUE(run.mBase->MechTable[1].sCode.empty());
  EXPECT_EQ(run.mBase->MechTable[1].iTonnage, 0);

  // The loader selects both lists itself, pairing or not.
  MemoryPlatform platform;
  auto& cboCode = platform.CreateDropDownList(rk::testing::Named("cboCode"));
  auto& cboName = platform.CreateDropDownList(rk::testing::Named("cboName"));
  auto mBase = std::make_unique<MBase>();
  ASSERT_EQ(LoadMechData(folder.Path().string(), *mBase, cboCode, cboName, platform), 0);
  EXPECT_EQ(cboCode.ListIndex(), 0);
  EXPECT_EQ(cboName.ListIndex(), 0);
}

TEST(LoadMechData, ReadsLinesInEveryShapeTheFormatAllows) {
  struct Case {
    const char* what;
    std::string bytes;
    int count;  // mechs loaded
    int index;  // the entry checked
    Text code, name, equipment;
    std::int16_t tonnage;
  };
  const Text kName = U"ボルテン";
  // One character is dropped at each end of a line, whatever it is. With a blank after the closing
  // quote it is the blank that goes, so the quote stays in the equipment; with a single character
  // after the 26th comma the equipment is empty. Halves round to the even number, 7.5 to 8 and 6.5
  // to 6. A lone 81 before a comma becomes U+FFFD and leaves the comma in place.
  const Case cases[] = {
      {"one line, no line end", kExample, 1, 0, U"QX-4R", kName, U"2,1,1,2,1,7", 20},
      {"other framing characters", "*QX-4R,ボルテン," + kNumbers + ",2,1,7x", 1, 0, U"QX-4R", kName, U"2,1,7", 20},
      {"framing characters that are not ASCII (UTF-8)", "「QX-4R,ボルテン," + kNumbers + ",2,1,7」", 1, 0,
       U"QX-4R", kName, U"2,1,7", 20},
      {"framing characters that are not ASCII (cp932)", Cp932("「QX-4R,ボルテン," + kNumbers + ",2,1,7」"), 1, 0,
       U"QX-4R", kName, U"2,1,7", 20},
      {"empty code", MechLine(""), 1, 0, U"", kName, U"2,1,7", 20},
      {"empty name", MechLine("QX-4R", ""), 1, 0, U"QX-4R", U"", U"2,1,7", 20},
      {"full-width comma in the name", MechLine("QX-4R", "ボル，テン"), 1, 0, U"QX-4R", U"ボル，テン", U"2,1,7", 20},
      {"text fields are not trimmed", MechLine(" QX-4R ", "　ボルテン"), 1, 0, U" QX-4R ", U"　ボルテン", U"2,1,7", 20},
      {"blanks around a number", MechLine("QX-4R", "ボルテン", NumbersWith({{3, " \t20 "}})), 1, 0, U"QX-4R", kName,
       U"2,1,7", 20},
      {"7.5 rounds to 8", MechLine("QX-4R", "ボルテン", NumbersWith({{3, "7.5"}})), 1, 0, U"QX-4R", kName, U"2,1,7", 8},
      {"6.5 rounds to 6", MechLine("QX-4R", "ボルテン", NumbersWith({{3, "6.5"}})), 1, 0, U"QX-4R", kName, U"2,1,7", 6},
      {"negative number stored", MechLine("QX-4R", "ボルテン", NumbersWith({{3, "-5"}})), 1, 0, U"QX-4R", kName,
       U"2,1,7", -5},
      {"exactly one character after the 26th comma", "\"QX-4R,ボルテン," + kNumbers + ",\"", 1, 0, U"QX-4R", kName,
       U"", 20},
      {"blank after the closing character", kExample + " \r\n", 1, 0, U"QX-4R", kName, U"2,1,1,2,1,7\"", 20},
      {"CR LF, CR and LF all end lines", MechLine("A") + "\r\n" + MechLine("B") + "\r" + MechLine("C") + "\n", 3, 2,
       U"C", kName, U"2,1,7", 20},
      {"last line without a line end", MechLine("A") + "\r\n" + MechLine("B"), 2, 1, U"B", kName, U"2,1,7", 20},
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + kExample + "\r\n", 1, 0, U"QX-4R", kName, U"2,1,1,2,1,7", 20},
      {"UTF-8 with ① Ⅰ ～", MechLine("QX～1", "①Ⅰ～"), 1, 0, U"QX～1", U"①Ⅰ～", U"2,1,7", 20},
      {"cp932 with ① Ⅰ ～", Cp932(MechLine("QX～1", "①Ⅰ～") + "\r\n" + kExample), 2, 0, U"QX～1", U"①Ⅰ～", U"2,1,7", 20},
      {"invalid cp932 bytes keep the commas after them", "\"QX-4R,\x81,20," + kNumbers.substr(3) + ",\xFF\"", 1, 0,
       U"QX-4R", U"\uFFFD", U"\uFFFD", 20},
      {"201 lines fill the table", ManyLines(201), 201, 200, U"M201", kName, U"2,1,7", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    folder.WriteKova(c.bytes);
    LoadRun run(folder.Path().string());
    EXPECT_EQ(run.result, 0);
    EXPECT_THAT(run.platform.Messages(), ::testing::IsEmpty());
    ExpectListsMirrorTable(run, c.count);
    const MechRecord& m = run.mBase->MechTable[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(ToUtf8(m.sCode), ToUtf8(c.code));
    EXPECT_EQ(ToUtf8(m.sName), ToUtf8(c.name));
    EXPECT_EQ(ToUtf8(m.sEquipment), ToUtf8(c.equipment));
    EXPECT_EQ(m.iTonnage, c.tonnage);
    // None of the cases changes the walk value, so a 6 here shows that an odd code, name or
    // tonnage did not shift the fields behind it.
    EXPECT_EQ(m.iWalkMP, 6);
  }
}

// Splits a message box text at its CR LF line breaks.
std::vector<std::string> MessageLines(const Text& message) {
  // The text after the last CR LF is added as well, even when empty. A message without a line
  // break thus gives one entry, and the blank line under a heading gives an empty one.
  std::vector<std::string> lines;
  const std::string text = ToUtf8(message);
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
    lines.push_back(text.substr(start, at - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Heads the list of bad lines when at least one mech was loaded.
const char kSkippedHeading[] = "メックデータファイルに読み込めない行があります。次の行は読み飛ばしました。";
// Heads the same list when there were lines but none could be used. A file of zero bytes has no
// line to list and gets a different message.
const char kNoneHeading[] = "メックデータファイルから読み込めるメックがありません。";

TEST(LoadMechData, SkipsAndListsLinesOutsideTheFormat) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> loaded;  // codes at table index 0, 1, ...
    std::vector<std::string> message;  // every line of the one message box
  };
  const std::string good = MechLine("A") + "\r\n";
  const std::string good2 = MechLine("B") + "\r\n";
  std::vector<std::string> manyBlank = {kSkippedHeading, ""};
  for (int n = 2; n <= 11; ++n) manyBlank.push_back(std::to_string(n) + " 行目：空行です。");
  manyBlank.push_back("ほか 2 行");
  std::vector<std::string> first201;
  for (int i = 1; i <= kMechTableSize; ++i) first201.push_back("M" + std::to_string(i));
  std::string twelveBlank;
  for (int i = 0; i < 12; ++i) twelveBlank += "\r\n";

  // A line gives one reason, even when several things are wrong with it. With fields 3 and 18 both
  // bad, field 3 is described and the other is added as a count of 1. A quoted value is cut after
  // 16 characters, so the 26 letters end at p with an ellipsis. A full-width space counts as
  // blank, but full-width digits do not count as a number.
  const Case cases[] = {
      {"blank line between mechs", good + "\r\n" + good2, {"A", "B"},
       {kSkippedHeading, "", "2 行目：空行です。"}},
      {"blank line at the end", good + good2 + "\r\n", {"A", "B"}, {kSkippedHeading, "", "3 行目：空行です。"}},
      {"line of blanks", good + " \t　\r\n" + good2, {"A", "B"}, {kSkippedHeading, "", "2 行目：空行です。"}},
      {"missing fields", "\"X,name,20,6\"\r\n" + good, {"A"},
       {kSkippedHeading, "", "1 行目：項目が足りません（カンマが 26 個必要ですが 3 個しかありません）。"}},
      {"a lone framing character", good + "\"\r\n" + good2, {"A", "B"},
       {kSkippedHeading, "", "2 行目：項目が足りません（カンマが 26 個必要ですが 0 個しかありません）。"}},
      {"nothing after the 26th comma", good + "\"X,N," + kNumbers + ",\r\n" + good2, {"A", "B"},
       {kSkippedHeading, "", "2 行目：26 個目のカンマの後ろに何もありません（装備と閉じの文字が必要です）。"}},
      {"empty number", good + MechLine("X", "N", NumbersWith({{3, " "}})) + "\r\n" + good2, {"A", "B"},
       {kSkippedHeading, "", "2 行目：「メック重量」が空です。"}},
      {"not a number", good + MechLine("X", "N", NumbersWith({{4, "x6"}})), {"A"},
       {kSkippedHeading, "", "2 行目：「歩行時MP」の値「x6」が数値ではありません。"}},
      {"full-width digits are not a number", MechLine("X", "N", NumbersWith({{7, "１０"}})) + "\r\n" + good, {"A"},
       {kSkippedHeading, "", "1 行目：「放熱器数」の値「１０」が数値ではありません。"}},
      {"number out of range", good + MechLine("X", "N", NumbersWith({{26, "40000"}})), {"A"},
       {kSkippedHeading, "", "2 行目：「装甲（左脚）」の値「40000」が -32768～32767 の範囲外です。"}},
      {"several bad numbers", good + MechLine("X", "N", NumbersWith({{3, "-32769"}, {18, ""}})), {"A"},
       {kSkippedHeading, "", "2 行目：「メック重量」の値「-32769」が -32768～32767 の範囲外です（ほかに 1 項目の数値も読めません）。"}},
      {"long junk cut short", good + MechLine("X", "N", NumbersWith({{17, "abcdefghijklmnopqrstuvwxyz"}})), {"A"},
       {kSkippedHeading, "", "2 行目：「装甲（胴中央）」の値「abcdefghijklmnop…」が数値ではありません。"}},
      {"more than 201 mechs", ManyLines(203), first201,
       {kSkippedHeading, "", "202 行目：メックが 201 機を超えたため読み込みません。",
        "203 行目：メックが 201 機を超えたため読み込みません。"}},
      {"more than ten bad lines", good + twelveBlank, {"A"}, manyBlank},
      {"no good line", "\r\n\"X,N,1\"\r\n", {},
       {kNoneHeading, "", "1 行目：空行です。", "2 行目：項目が足りません（カンマが 26 個必要ですが 2 個しかありません）。"}},
      {"only a line end", "\r\n", {}, {kNoneHeading, "", "1 行目：空行です。"}},
      {"empty file", "", {}, {"メックデータファイルにメックが 1 機もありません。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    folder.WriteKova(c.bytes);
    LoadRun run(folder.Path().string());

    const std::vector<std::string>& loaded = c.loaded;
    // One box for the whole file, however many lines were skipped; the next line reads entry 0 and
    // depends on this.
    ASSERT_EQ(run.platform.Messages().size(), 1u);
    EXPECT_THAT(MessageLines(run.platform.Messages()[0]), ::testing::ElementsAreArray(c.message));
    // Nothing loaded means -1 and selectors at -1, not 0, in the empty lists.
    if (loaded.empty()) {
      EXPECT_EQ(run.result, -1);
      EXPECT_EQ(run.cboCode.ListCount(), 0);
      EXPECT_EQ(run.cboName.ListCount(), 0);
      EXPECT_EQ(run.cboCode.ListIndex(), -1);
      EXPECT_EQ(run.cboName.ListIndex(), -1);
    } else {
      EXPECT_EQ(run.result, 0);
      ExpectListsMirrorTable(run, static_cast<int>(loaded.size()));
    }
    for (std::size_t k = 0; k < loaded.size(); ++k) {
      EXPECT_EQ(ToUtf8(run.mBase->MechTable[k].sCode), loaded[k]) << k;
    }
    // Looks at the first entry after the loaded ones, which a skipped line must not have filled.
    // With 201 mechs the table is full and there is no such entry.
    if (loaded.size() < run.mBase->MechTable.size()) {
      EXPECT_TRUE(run.mBase->MechTable[loaded.size()].sCode.empty());
    }
  }
}

// A slash is added just when the folder text does not end in one, so the root folder gives
// /KOVA.txt and not two slashes.
TEST(LoadMechData, FolderTextGetsExactlyOneSlash) {
  EXPECT_EQ(MechDataPath("/opt/rk"), "/opt/rk/KOVA.txt");
  EXPECT_EQ(MechDataPath("/opt/rk/"), "/opt/rk/KOVA.txt");
  EXPECT_EQ(MechDataPath("/"), "/KOVA.txt");

  ScratchFolder folder;
  folder.WriteKova(kExample);
  // Loads through both spellings as well, so the path is proven by a real file and not just by its
  // text.
  for (const std::string& text : {folder.Path().string(), folder.Path().string() + "/"}) {
    LoadRun run(text);
    EXPECT_EQ(run.result, 0) << text;
    EXPECT_EQ(run.cboCode.ListCount(), 1) << text;
  }
}

TEST(LoadMechData, MissingFileOrDirectoryOfThatNameTouchesNothing) {
  ScratchFolder empty;
  ScratchFolder withDirectory;
  // A folder with the file's name counts as a missing file: it gets the same message as the empty
  // folder, not the one for a file that will not open.
  std::filesystem::create_directory(withDirectory.KovaPath());
  for (const std::string& folder : {empty.Path().string(), withDirectory.Path().string()}) {
    LoadRun run(folder);
    EXPECT_EQ(run.result, -1) << folder;
    EXPECT_THAT(run.platform.Messages(), ::testing::ElementsAre(U"メックデータファイルが存在しません。"));
    EXPECT_EQ(run.cboCode.ListCount(), 0);
    EXPECT_EQ(run.cboName.ListCount(), 0);
    EXPECT_EQ(run.cboCode.ListIndex(), -1);
    EXPECT_EQ(run.cboName.ListIndex(), -1);
    EXPECT_TRUE(run.mBase->MechTable[0].sCode.empty());
  }
}

// Expects the given message to be the single one, so a load that adds a second box fails here too.
void ExpectNothingLoaded(const LoadRun& run, const Text& message) {
  EXPECT_EQ(run.result, -1);
  EXPECT_THAT(run.platform.Messages(), ::testing::ElementsAre(message));
  EXPECT_EQ(run.cboCode.ListCount(), 0);
  EXPECT_EQ(run.cboName.ListCount(), 0);
  EXPECT_TRUE(run.mBase->MechTable[0].sCode.empty());
}

const Text kCannotOpen = U"メックデータファイルを開けません。読み取りが許されているか確かめてください。";
// Differs from kCannotOpen in that the file did open; what was read before the failure is dropped,
// and no mech is taken from it.
const Text kCannotRead = U"メックデータファイルを最後まで読み取れませんでした。メックは読み込んでいません。";

// What a load left behind, as text: its result, its messages, both lists
// and the first record.
std::string WhatWasLoaded(const LoadRun& run) {
  // Puts the outcome into one text so that it can be handed back from a child process. The wording
  // and order are repeated in the expected text of the test below, so both have to change
  // together.
  std::string out = "result " + std::to_string(run.result) + "\n";
  for (const Text& message : run.platform.Messages()) out += "message " + ToUtf8(message) + "\n";
  for (const MemoryDropDownList* list : {&run.cboCode, &run.cboName}) {
    out += list->Spec().name + " " + std::to_string(list->ListCount()) + " entries, at " +
           std::to_string(list->ListIndex()) + "\n";
  }
  return out + "first code \"" + ToUtf8(run.mBase->MechTable[0].sCode) + "\"\n";
}

// Root opens a file of mode 000, so there the load runs in a child process
// that has given up root.
TEST(LoadMechData, FileThatWillNotOpenLoadsNothing) {
  ScratchFolder folder;
  folder.WriteKova(kExample);
  ASSERT_EQ(::chmod(folder.KovaPath().c_str(), 0), 0);
  ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);  // the folder stays searchable
  // LoadRun is created inside the callback, because the open must happen after root has been given
  // up.
  const StagedReport staged = ReportAsOrdinaryUser([&folder] { return WhatWasLoaded(LoadRun(folder.Path().string())); });
  // A missing report is excused just where the system cannot start processes; otherwise the ASSERT
  // after it fails with the reason.
  if (!staged.text && !kCanStartProcesses) GTEST_SKIP() << staged.why;
  ASSERT_TRUE(staged.text) << staged.why;
  EXPECT_EQ(*staged.text, "result -1\n"
                          "message " + ToUtf8(kCannotOpen) + "\n"
                          "cboCode 0 entries, at -1\n"
                          "cboName 0 entries, at -1\n"
                          "first code \"\"\n");
}

// /proc/self/mem is an ordinary file that opens even for root, and reading it
// from offset 0 fails with EIO: a read failure without any seam.
TEST(LoadMechData, FileThatFailsWhileReadingLoadsNothing) {
  ScratchFolder folder;
  std::error_code error;
  std::filesystem::create_symlink("/proc/self/mem", folder.KovaPath(), error);
  std::FILE* probe = std::fopen("/proc/self/mem", "rb");
  char byte = 0;
  // Reading zero bytes can also mean the end of the file, so ferror has to confirm a real read
  // error before the test relies on it.
  const bool readFails = probe && std::fread(&byte, 1, 1, probe) == 0 && std::ferror(probe);
  if (probe) std::fclose(probe);
  // Without the link, or where the read succeeds, the load would meet a different situation, so
  // the test is skipped instead of failing.
  if (error || !readFails) GTEST_SKIP() << "no /proc/self/mem that fails to read on this system";

  LoadRun run(folder.Path().string());
  ExpectNothingLoaded(run, kCannotRead);
}

TEST(LoadMechData, FileStatusesAfterTheExistenceTestGiveTheirMessages) {
  // The file may vanish or lose its permissions between test and open.
  const std::pair<DataFileStatus, Text> cases[] = {
      {DataFileStatus::Missing, U"メックデータファイルが存在しません。"},
      {DataFileStatus::CannotOpen, kCannotOpen},
      {DataFileStatus::CannotRead, kCannotRead},
  };
  // Hands each status straight to FillMechData with no bytes, which needs neither a file nor a
  // race between test and open. A fresh LoadRun for each status keeps the messages from adding up.
  for (const auto& [status, message] : cases) {
    LoadRun run;
    run.result = FillMechData(MechDataFile{status, {}}, *run.mBase, run.cboCode, run.cboName, run.platform);
    ExpectNothingLoaded(run, message);
  }
}

TEST(LoadMechData, LeavesTheFileAsItWas) {
  ScratchFolder folder;
  const std::string bytes = Cp932(kExample) + "\r\n" + MechLine("B") + "\r\n\r\n";  // with a bad line too
  folder.WriteKova(bytes);
  // Whole seconds: every file system keeps those exactly.
  const auto stamp = std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now() -
                                                              std::chrono::hours(24 * 400));
  // Set after the file is written, as writing would move the time again. A stamp 400 days back
  // cannot be confused with the time of a write made during the test.
  std::filesystem::last_write_time(folder.KovaPath(), stamp);

  LoadRun run(folder.Path().string());
  ASSERT_EQ(run.result, 0);
  // The trailing blank line is skipped and reported while the other two load, so the comparison
  // below covers a load that had something to complain about.
  ASSERT_EQ(run.cboCode.ListCount(), 2);

  // Opened in binary mode so that line ends are compared byte for byte.
  std::ifstream in(folder.KovaPath(), std::ios::binary);
  const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, bytes);
#ifndef __EMSCRIPTEN__  // the web build's file system keeps no times of its own
  EXPECT_EQ(std::filesystem::last_write_time(folder.KovaPath()), stamp);
#endif
}

TEST(LoadMechData, ShippedRosterLoadsWithoutComplaint) {
  LoadRun run(RK_SOURCE_DIR "/data");
  EXPECT_EQ(run.result, 0);
  EXPECT_THAT(run.platform.Messages(), ::testing::IsEmpty());
  // A lower bound, so the roster can grow without a change here. The check for no messages above
  // already requires each of its lines to be good.
  EXPECT_GE(run.cboCode.ListCount(), 4);
}

}  // namespace
}  // namespace rk

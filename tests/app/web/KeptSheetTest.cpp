// What the page keeps of a sheet for the tab's life: its text, read back
// exactly, anything else refused whole; and what "再選択" keeps of a game,
// which must rebuild the very window the game's "再選択" left, played on the
// form in memory and compared control by control.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/web/KeptSheet.h"
#include "console/form/FrmMData.h"
#include "console/form/Layout.h"
#include "console/platform/memory/MemoryPlatform.h"
#include "support/ScratchFolder.h"
#include "support/WorkedExample.h"

namespace rk::web {
namespace {

const std::string kDigest = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

TEST(KeptSheetTest, TheTextIsOneHeaderThenOneLineAnAction) {
  const KeptSheet kept{LostPart::None, kDigest,
                       {{"cboCode", DomEvent::Pick, 2}, {"cmdSelect", DomEvent::Click, 0}, {"lstBody(1)", DomEvent::Activate, 0}}};
  EXPECT_EQ(KeptSheetText(kept),
            "rivetkeeper-sheet 1\n"
            "file " + kDigest + "\n"
            "pick cboCode 2\n"
            "click cmdSelect 0\n"
            "activate lstBody(1) 0\n");
  EXPECT_EQ(KeptSheetHeader(kDigest) + KeptActionLine(kept.actions[0]) + KeptActionLine(kept.actions[1]) +
                KeptActionLine(kept.actions[2]),
            KeptSheetText(kept));
  EXPECT_EQ(KeptSheetText({LostPart::None, kDigest, {{"cboCode", DomEvent::Pick, 1}}, true}),
            "rivetkeeper-sheet 1\n"
            "roster " + kDigest + "\n"
            "pick cboCode 1\n");
  EXPECT_EQ(KeptSheetText({LostPart::Roster, {}, {}}), "rivetkeeper-sheet 1\nlost roster\n");
  EXPECT_EQ(KeptSheetText({LostPart::Sheet, {}, {}}), "rivetkeeper-sheet 1\nlost sheet\n");
}

TEST(KeptSheetTest, EveryKindOfTextReadsBackAsWritten) {
  const std::vector<KeptSheet> cases = {
      {LostPart::None, kDigest, {}},
      {LostPart::None, kDigest,
       {{"cboName", DomEvent::Pick, 0}, {"cboMData(10)", DomEvent::Pick, 65534}, {"lstWeapon", DomEvent::Select, 833332},
        {"lstBody(7)", DomEvent::Activate, 5}, {"cmdEnd", DomEvent::Click, 0}, {"cboWeapon(5)", DomEvent::Pick, -1},
        {"cboWeapon(0)", DomEvent::Pick, 2147483647}, {"cboWeapon(1)", DomEvent::Pick, -2147483647 - 1}}},
      {LostPart::None, kDigest, {}, true},
      {LostPart::None, kDigest, {{"cmdSelect", DomEvent::Click, 0}}, true},
      {LostPart::Roster, {}, {}},
      {LostPart::Sheet, {}, {}},
  };
  for (const KeptSheet& kept : cases) {
    const std::string text = KeptSheetText(kept);
    const std::optional<KeptSheet> read = ReadKeptSheet(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, kept) << text;
  }
}

// A text that is not whole, or not this program's, is no sheet at all: a
// sheet played from part of its actions would be another sheet.
TEST(KeptSheetTest, AnyOtherTextIsRefusedWhole) {
  const std::string header = KeptSheetHeader(kDigest);
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"nothing", ""},
      {"the format line alone", "rivetkeeper-sheet 1\n"},
      {"another format", "rivetkeeper-sheet 2\nfile " + kDigest + "\n"},
      {"cut short inside the last line", header + "pick cboCode 2\nclick cmdSel"},
      {"cut short before the last break", header + "click cmdSelect 0"},
      {"a CR LF line end", "rivetkeeper-sheet 1\r\nfile " + kDigest + "\r\n"},
      {"a digest too short", "rivetkeeper-sheet 1\nfile " + kDigest.substr(1) + "\n"},
      {"a digest too long", "rivetkeeper-sheet 1\nfile " + kDigest + "0\n"},
      {"a digest in capitals", "rivetkeeper-sheet 1\nfile 9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08\n"},
      {"a digest that is not hexadecimal", "rivetkeeper-sheet 1\nfile " + std::string(64, 'g') + "\n"},
      {"no file line", "rivetkeeper-sheet 1\npick cboCode 2\n"},
      {"a dropped roster's digest too short", "rivetkeeper-sheet 1\nroster " + kDigest.substr(1) + "\n"},
      {"a roster word without its space", "rivetkeeper-sheet 1\nroster" + kDigest + "\n"},
      {"lost, of nothing known", "rivetkeeper-sheet 1\nlost everything\n"},
      {"lost, with actions after it", "rivetkeeper-sheet 1\nlost roster\npick cboCode 2\n"},
      {"an event the page has not", header + "dblclick lstBody(1) 0\n"},
      {"an event in capitals", header + "Pick cboCode 2\n"},
      {"no argument", header + "click cmdSelect\n"},
      {"an empty argument", header + "click cmdSelect \n"},
      {"a word too many", header + "pick cboCode 2 3\n"},
      {"no control", header + "pick  2\n"},
      {"a control name with other characters", header + "pick cbo<Code> 2\n"},
      {"an argument with a plus sign", header + "pick cboCode +2\n"},
      {"an argument with a leading zero", header + "pick cboCode 02\n"},
      {"minus zero", header + "pick cboCode -0\n"},
      {"a fraction", header + "pick cboCode 1.5\n"},
      {"a number past 32 bits", header + "pick cboCode 2147483648\n"},
      {"a minus sign alone", header + "pick cboCode -\n"},
      {"an empty line among the actions", header + "pick cboCode 2\n\nclick cmdSelect 0\n"},
  };
  for (const auto& [what, text] : cases) EXPECT_FALSE(ReadKeptSheet(text).has_value()) << what;
}

// --- What "再選択" keeps ------------------------------------------------------

// Two mechs in code page 932: the worked example, with two ammunition bins,
// and HM-1, with one.
const std::string kRoster = std::string(test::kWorkedExampleLine) +
                            "\"HM-1,\x83\x6E\x83\x93\x83\x7D\x81\x5B,65,4,6,0,10,3,21,15,15,10,10,15,15,"
                            "9,30,10,20,8,20,8,20,20,25,25,4,1,4,21,1,2,30,1,2\"\r\n";

// The form on the in-memory platform, shown, with the page's actions
// played as the player's on it.
class Window {
 public:
  explicit Window(const test::ScratchFolder& folder) : form_(platform_, folder.Path().string()) { form_.Show(); }

  void Play(const PageAction& action) {
    Control* control = form_.Find(action.control);
    ASSERT_NE(control, nullptr) << action.control;
    bool done = false;
    if (action.event == DomEvent::Pick) done = dynamic_cast<MemoryDropDownList&>(*control).PlayerPick(action.arg);
    if (action.event == DomEvent::Activate) done = dynamic_cast<MemoryListBox&>(*control).PlayerDoubleClick(action.arg);
    if (action.event == DomEvent::Click) done = dynamic_cast<MemoryPushButton&>(*control).PlayerClick();
    EXPECT_TRUE(done) << KeptActionLine(action);
  }
  void Play(const std::vector<PageAction>& actions) {
    for (const PageAction& action : actions) Play(action);
  }

  // Every control the player sees, with all it shows and says; of a hidden
  // control, only that it is hidden. A hidden bin keeps what an earlier
  // mech or game left in it (its label, an empty counter's red), which the
  // next sheet writes again before it shows the bin; that is not kept.
  std::string Dump() const {
    std::ostringstream out;
    for (const ControlRow& row : ControlLayout()) {
      const Control& c = *form_.Find(row.name);
      out << row.name;
      if (!c.Visible()) {
        out << " hidden\n";
        continue;
      }
      out << (c.Enabled() ? " enabled" : " disabled") << " back " << c.BackColor() << " fore " << c.ForeColor()
          << " [" << ToUtf8(c.Description()) << "]";
      if (const auto* list = dynamic_cast<const DropDownList*>(&c)) {
        out << " @" << list->ListIndex() << " {";
        for (int k = 0; k < list->ListCount(); ++k) out << ' ' << ToUtf8(list->ItemText(k));
        out << " }";
      } else if (const auto* lines = dynamic_cast<const ListBox*>(&c)) {
        out << " @" << lines->ListIndex() << " {";
        for (int k = 0; k < lines->ListCount(); ++k) out << " " << ToUtf8(lines->List(k));
        out << " }";
      } else if (const auto* field = dynamic_cast<const TextField*>(&c)) {
        out << " '" << ToUtf8(field->GetText()) << "'";
      } else if (const auto* captioned = dynamic_cast<const CaptionedControl*>(&c)) {
        out << " '" << ToUtf8(captioned->Caption()) << "'";
      } else if (const auto* box = dynamic_cast<const CheckBox*>(&c)) {
        out << (box->Checked() ? " checked" : " unchecked");
      }
      out << '\n';
    }
    return out.str();
  }

 private:
  MemoryPlatform platform_;
  FrmMData form_;
};

PageAction Pick(const char* control, int index) { return {control, DomEvent::Pick, index}; }
PageAction Activate(const char* control, int line) { return {control, DomEvent::Activate, line}; }
const PageAction kSelectOrReselect{"cmdSelect", DomEvent::Click, 0};

// Games that end in "再選択": the window they leave, and the window that
// what is kept of them rebuilds from a fresh start, are one window.
TEST(KeptSheetTest, WhatReselectKeepsRebuildsTheWindowItLeft) {
  test::ScratchFolder folder;
  folder.WriteKova(kRoster);
  struct Game {
    const char* what;
    std::vector<PageAction> actions;
    int mech;  // the mech chosen when "再選択" ends the game
  };
  const std::vector<Game> games = {
      {"a sheet locked and unlocked at once", {kSelectOrReselect, kSelectOrReselect}, 0},
      {"damage, an emptied bin, hits, a re-pick",
       {kSelectOrReselect, Pick("cboMData(0)", 0), Pick("cboMData(3)", 3), Pick("cboMData(3)", 3),
        Pick("cboWeapon(0)", 0), Activate("lstBody(1)", 0), Activate("lstBody(1)", 3), Activate("lstBody(0)", 1),
        kSelectOrReselect},
       0},
      {"a second mech after a first, each played",
       {kSelectOrReselect, Pick("cboWeapon(1)", 0), Activate("lstBody(1)", 0), kSelectOrReselect,
        Pick("cboName", 1), kSelectOrReselect, Pick("cboMData(1)", 2), Pick("cboWeapon(0)", 0), kSelectOrReselect},
       1},
  };
  const std::string fresh = Window(folder).Dump();
  for (const Game& game : games) {
    Window played(folder);
    played.Play(game.actions);
    Window rebuilt(folder);
    rebuilt.Play(ActionsAfterReselect(game.mech));
    EXPECT_EQ(rebuilt.Dump(), played.Dump()) << game.what;
    // The text colour the lock gave the selectors and fields is kept.
    EXPECT_NE(rebuilt.Dump(), fresh) << game.what;
  }
}

}  // namespace
}  // namespace rk::web

// Whole games on the in-memory platform: the form as the player meets it,
// from start-up through play, Reselect and a second mech, down to "終了".
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "console/form/FrmMData.h"
#include "console/platform/memory/MemoryPlatform.h"
#include "support/KeyboardGame.h"
#include "support/MemoryKeyboard.h"
#include "support/ScratchFolder.h"
#include "support/WorkedExample.h"

namespace rk {
namespace {

// Three mechs, written in code page 932 as the rosters come. The first is
// the worked example with its equipment: two ammunition bins, a hatchet.
const std::string kRoster =
    std::string(test::kWorkedExampleLine) +
    "\"HM-1,\x83\x6E\x83\x93\x83\x7D\x81\x5B,65,4,6,0,10,3,21,15,15,10,10,15,15,"
    "9,30,10,20,8,20,8,20,20,25,25,4,1,4,21,1,2,30,1,2\"\r\n"
    "\"ZK-3,\x83\x5B\x83\x4E\x83\x67,35,5,8,5,10,3,11,8,8,6,6,8,8,8,12,4,10,3,10,3,8,8,10,10,2,1,0\"\r\n";

// Both lists keep the order of the lines in kRoster, so index n in kCodes and index n in kNames
// are the same mech. The names are UTF-8 here and code page 932 in the roster, so a match also
// shows that the form decoded them.
const std::vector<std::string> kCodes = {"QX-4R", "HM-1", "ZK-3"};
const std::vector<std::string> kNames = {"ボルテン", "ハンマー", "ゼクト"};

// One line each for engine, gyro and sensors, joined by CRLF with none at the end. The status is
// compared as one string, so the order and the line breaks count as well.
const char kAllNormal[] = "エンジン正常\r\nジャイロ正常\r\nセンサー正常";

// The blank slot lists, by body location.
const std::vector<std::vector<std::string>> kTemplates = {
    {"1：生命維持装置", "2：センサー", "3：操縦席", "4：", "5：センサー", "6：生命維持装置"},
    {"1-1：エンジン", "1-2：エンジン", "1-3：エンジン", "1-4：ジャイロ", "1-5：ジャイロ", "1-6：ジャイロ",
     "2-1：ジャイロ", "2-2：ジャイロ", "2-3：エンジン", "2-4：エンジン", "2-5：", "2-6："},
    {"1-1：", "1-2：", "1-3：", "1-4：", "1-5：", "1-6：", "2-1：", "2-2：", "2-3：", "2-4：", "2-5：", "2-6："},
    {"1-1：", "1-2：", "1-3：", "1-4：", "1-5：", "1-6：", "2-1：", "2-2：", "2-3：", "2-4：", "2-5：", "2-6："},
    {"1-1：肩", "1-2：上腕駆動装置", "1-3：", "1-4：", "1-5：", "1-6：", "2-1：", "2-2：", "2-3：", "2-4：",
     "2-5：", "2-6："},
    {"1-1：肩", "1-2：上腕駆動装置", "1-3：", "1-4：", "1-5：", "1-6：", "2-1：", "2-2：", "2-3：", "2-4：",
     "2-5：", "2-6："},
    {"1：腰", "2：大腿駆動装置", "3：下腿駆動装置", "4：足駆動装置", "5：", "6："},
    {"1：腰", "2：大腿駆動装置", "3：下腿駆動装置", "4：足駆動装置", "5：", "6："},
};

struct SlotEdit {
  int list;
  int line;
  const char* text;
};

// The templates with some lines rewritten.
std::vector<std::vector<std::string>> SlotsWith(std::initializer_list<SlotEdit> edits) {
  // A copy, so that the edits for one mech reach neither the templates nor the lists of the other
  // mech.
  auto slots = kTemplates;
  for (const SlotEdit& e : edits) slots[e.list][e.line] = e.text;
  return slots;
}

// Built at program start by copying kTemplates, which works because kTemplates stands earlier in
// this same source file and is therefore initialised first. Moved above it, this would index into
// an empty vector.
const std::vector<std::vector<std::string>> kSlotsOfQx = SlotsWith({
    {4, 2, "1-3：ML"}, {2, 0, "1-1：LRM20"}, {2, 1, "1-2：LRM20"}, {2, 2, "1-3：LRM20"},
    {2, 3, "1-4：LRM20"}, {2, 4, "1-5：LRM20"}, {5, 2, "1-3：前腕駆動装置"},
    {3, 0, "1-1：Ammo(MG)x0.5"}, {2, 5, "1-6：Ammo(LRM20)"}, {2, 6, "2-1：Ammo(LRM20)"},
    {6, 4, "5：HS"}, {6, 5, "6：HS"}, {1, 10, "2-5：JJ"}, {4, 3, "1-4：Hatchet"},
});

// Holds only what this mech changes in the blank lists. Since the test plays it second on the same
// form, a row left over from kSlotsOfQx makes the comparison fail.
const std::vector<std::vector<std::string>> kSlotsOfHm = SlotsWith({
    {2, 0, "1-1：PPC"}, {2, 1, "1-2：PPC"}, {2, 2, "1-3：PPC"},
    {1, 10, "2-5：Ammo(AC20)"}, {1, 11, "2-6：HS"},
});

// Structure and armour of a mech, as the tracks take them: track t gets the
// structure of its body location and its own armour.
struct MechValues {
  // Eight values, one per body location, indexed through kTrackLocation.
  std::vector<int> structure;
  // Eleven values, one per track, indexed by the track number itself.
  std::vector<int> armour;
};
// The expected values are written out by hand and not read from a roster line, so a change to the
// worked example has to be repeated here.
const MechValues kQx = {{3, 6, 5, 5, 3, 3, 4, 4}, {6, 8, 2, 6, 2, 6, 2, 4, 4, 6, 6}};
// The same numbers as in the HM-1 line of kRoster: eight structure values from 3,21,15 on, then
// eleven armour values from 9,30,10 on. Change both together.
const MechValues kHm = {{3, 21, 15, 15, 10, 10, 15, 15}, {9, 30, 10, 20, 8, 20, 8, 20, 20, 25, 25}};
// Maps a track to its body location. Tracks 1 and 2, 3 and 4, and 5 and 6 are the front and rear
// of one torso part and share its structure; tracks 7 to 10 map to locations 4 to 7.
constexpr int kTrackLocation[11] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7};

// Both ends are included, so CountingUp(0, 3) gives four entries, "0" to "3". With to below from
// the result is empty, which is how a track without armour would come out.
std::vector<std::string> CountingUp(int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back(std::to_string(k));
  return out;
}

// Structure counts from 0 and armour from 1, in one list. For kQx track 3, location 2 has
// structure 5 and the track armour 6: "0" to "5", then "1" to "6", twelve entries. Index 3 is
// structure 3 and index 7 is armour point 2, the picks the damage steps rely on.
std::vector<std::string> TrackEntries(const MechValues& mech, int track) {
  auto entries = CountingUp(0, mech.structure[kTrackLocation[track]]);
  for (const auto& e : CountingUp(1, mech.armour[track])) entries.push_back(e);
  return entries;
}

std::vector<std::string> Utf8(const std::vector<Text>& texts) {
  std::vector<std::string> out;
  for (const Text& t : texts) out.push_back(ToUtf8(t));
  return out;
}

// Gives the name of one control of an indexed group as the layout spells it, such as "cboMData(3)"
// for group "cboMData" and index 3.
std::string Indexed(const char* group, int index) {
  return std::string(group) + "(" + std::to_string(index) + ")";
}

// One program run: the form on the in-memory platform, shown.
class Game {
 public:
  // Making a Game both constructs and shows the form, so whatever data file the run should find
  // must be in the folder beforehand.
  explicit Game(const test::ScratchFolder& folder) : form_(platform_, folder.Path().string()) { form_.Show(); }

  MemoryDropDownList& Combo(const std::string& name) { return Get<MemoryDropDownList>(name); }
  MemoryListBox& List(const std::string& name) { return Get<MemoryListBox>(name); }
  MemoryTextField& Field(const std::string& name) { return Get<MemoryTextField>(name); }
  MemoryLabel& Caption(const std::string& name) { return Get<MemoryLabel>(name); }
  MemoryCheckBox& Box(const std::string& name) { return Get<MemoryCheckBox>(name); }
  MemoryPushButton& Button(const std::string& name) { return Get<MemoryPushButton>(name); }
  MemoryPlatform& Platform() { return platform_; }
  MemoryWindow& Window() { return *platform_.GetWindow(); }

  std::string Status() { return ToUtf8(Caption("lblStatus").Caption()); }
  // Reads all eight lists in the order of kTemplates. Comparing them as a whole also catches a
  // write to a list that should have stayed untouched.
  std::vector<std::vector<std::string>> Slots() {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < 8; ++i) out.push_back(Utf8(List(Indexed("lstBody", i)).Lines()));
    return out;
  }
  // Three engine boxes, two gyro boxes and two sensor boxes, in that order, as 1 or 0. The boxes
  // column of the hit table in the whole-game test is written in this order.
  std::vector<int> CheckedBoxes() {
    std::vector<int> out;
    for (const char* name : {"chkEngine(0)", "chkEngine(1)", "chkEngine(2)", "chkJyro(0)", "chkJyro(1)",
                             "chkCenser(0)", "chkCenser(1)"}) {
      out.push_back(Box(name).Checked() ? 1 : 0);
    }
    return out;
  }
  // Tonnage, then walking, running and jumping MP, then heat sinks.
  std::vector<std::string> NumberFields() {
    return {ToUtf8(Field("txtWeight").GetText()), ToUtf8(Field("txtMP(0)").GetText()),
            ToUtf8(Field("txtMP(1)").GetText()), ToUtf8(Field("txtMP(2)").GetText()),
            ToUtf8(Field("txtHeat").GetText())};
  }
  // Two kinds of control are mixed here, so they are returned through the base they share. The
  // pointers are of use only while this Game lives.
  std::vector<MemoryAccessible*> Lockable() {
    return {&Combo("cboCode"), &Combo("cboName"), &Field("txtWeight"), &Field("txtMP(0)"),
            &Field("txtMP(1)"), &Field("txtMP(2)"), &Field("txtHeat")};
  }

 private:
  template <typename T>
  T& Get(const std::string& name) {
    // A missing control throws instead of yielding null, because the accessors return references.
    // GoogleTest reports the exception as a failure of the running test, with the name that was
    // asked for.
    T* control = platform_.Find<T>(name);
    if (!control) throw std::runtime_error("no control " + name);
    return *control;
  }

  // Must stay declared before form_: members are built in this order and destroyed in reverse, and
  // form_ is constructed from platform_.
  MemoryPlatform platform_;
  FrmMData form_;
};

// The seven lockable controls all stand as expected.
void ExpectLockable(Game& game, bool enabled, Colour back, Colour fore) {
  for (MemoryAccessible* control : game.Lockable()) {
    // The name comes from the MemoryAccessible side and the state and colours from the Control
    // side of the same object, hence the cast across from one base to the other.
    auto* c = dynamic_cast<Control*>(control);
    SCOPED_TRACE(control->Spec().name);
    EXPECT_EQ(c->Enabled(), enabled);
    EXPECT_EQ(c->BackColor(), back);
    EXPECT_EQ(c->ForeColor(), fore);
  }
}

// Holds at start-up, after picking mechs without Select, and after Reselect. In the last case the
// track colours matter: damage had turned some yellow or red, and they have to be light cyan
// again.
void ExpectBlankSheet(Game& game) {
  EXPECT_EQ(game.NumberFields(), std::vector<std::string>(5, ""));
  for (int t = 0; t < 11; ++t) {
    SCOPED_TRACE(t);
    EXPECT_EQ(game.Combo(Indexed("cboMData", t)).ListCount(), 0);
    EXPECT_EQ(game.Combo(Indexed("cboMData", t)).BackColor(), colours::kLightCyan);
  }
  EXPECT_EQ(game.List("lstWeapon").ListCount(), 0);
  for (int b = 0; b < 6; ++b) {
    SCOPED_TRACE(b);
    EXPECT_FALSE(game.Caption(Indexed("lblWeapon", b)).Visible());
    EXPECT_FALSE(game.Combo(Indexed("cboWeapon", b)).Visible());
    EXPECT_EQ(game.Combo(Indexed("cboWeapon", b)).ListCount(), 0);
  }
  EXPECT_EQ(game.Slots(), kTemplates);
  EXPECT_EQ(game.CheckedBoxes(), std::vector<int>(7, 0));
  EXPECT_EQ(game.Status(), kAllNormal);
}

// A freshly built track stands on its last entry, which is full armour. For kQx track 0, structure
// 3 and armour 6 give ten entries and index 9.
void ExpectTracksBuilt(Game& game, const MechValues& mech) {
  for (int t = 0; t < 11; ++t) {
    SCOPED_TRACE(t);
    MemoryDropDownList& track = game.Combo(Indexed("cboMData", t));
    EXPECT_EQ(Utf8(track.Items()), TrackEntries(mech, t));
    EXPECT_EQ(track.ListIndex(), track.ListCount() - 1);
    EXPECT_EQ(track.BackColor(), colours::kLightCyan);
  }
}

struct BinState {
  std::string caption;
  int rounds;  // the counter holds "0" up to this, the last selected
};

// Bins take the counters from index 0 without gaps, so every counter from bins.size() up to 5 must
// be hidden along with its label.
void ExpectBins(Game& game, const std::vector<BinState>& bins) {
  for (int b = 0; b < 6; ++b) {
    SCOPED_TRACE(b);
    MemoryDropDownList& counter = game.Combo(Indexed("cboWeapon", b));
    const bool used = b < static_cast<int>(bins.size());
    EXPECT_EQ(game.Caption(Indexed("lblWeapon", b)).Visible(), used);
    EXPECT_EQ(counter.Visible(), used);
    // Past this line bins[b] is read, which exists only for used counters.
    if (!used) continue;
    EXPECT_EQ(ToUtf8(game.Caption(Indexed("lblWeapon", b)).Caption()), bins[b].caption);
    // The counter starts at 0, so its index equals the rounds left: 12 rounds make thirteen
    // entries, "0" to "12", with index 12 selected.
    EXPECT_EQ(Utf8(counter.Items()), CountingUp(0, bins[b].rounds));
    EXPECT_EQ(counter.ListIndex(), bins[b].rounds);
    EXPECT_EQ(counter.BackColor(), colours::kWindowBackground);
  }
}

TEST(GameTest, WholeGameFromStartToEnd) {
  test::ScratchFolder folder;
  // Written before the Game is made, since the form is constructed and shown in one go.
  folder.WriteKova(kRoster);
  Game game(folder);

  // Start-up: at the corner, both selectors on the first mech, a blank sheet.
  EXPECT_TRUE(game.Window().Shown());
  EXPECT_EQ(game.Window().Left(), 0);
  EXPECT_EQ(game.Window().Top(), 0);
  EXPECT_TRUE(game.Platform().Messages().empty());
  EXPECT_EQ(Utf8(game.Combo("cboCode").Items()), kCodes);
  EXPECT_EQ(Utf8(game.Combo("cboName").Items()), kNames);
  EXPECT_EQ(game.Combo("cboCode").ListIndex(), 0);
  EXPECT_EQ(game.Combo("cboName").ListIndex(), 0);
  EXPECT_EQ(ToUtf8(game.Button("cmdSelect").Caption()), "選択");
  ExpectLockable(game, true, colours::kLightCyan, colours::kWindowText);
  ExpectBlankSheet(game);

  // Each selector takes the other along.
  ASSERT_TRUE(game.Combo("cboName").PlayerPick(2));
  EXPECT_EQ(game.Combo("cboCode").ListIndex(), 2);
  ASSERT_TRUE(game.Combo("cboCode").PlayerPick(1));
  EXPECT_EQ(game.Combo("cboName").ListIndex(), 1);
  // Back to the first mech, because Select builds whichever one the selectors stand on and the
  // checks below expect kQx.
  ASSERT_TRUE(game.Combo("cboCode").PlayerPick(0));
  EXPECT_EQ(game.Combo("cboName").ListIndex(), 0);
  ExpectBlankSheet(game);  // picking a mech builds nothing

  // Select locks the choice and builds the first mech's sheet.
  ASSERT_TRUE(game.Button("cmdSelect").PlayerClick());
  EXPECT_EQ(ToUtf8(game.Button("cmdSelect").Caption()), "再選択");
  ExpectLockable(game, false, colours::kLightGrey, colours::kButtonText);
  // A locked selector refuses the pick, which PlayerPick reports as false. Without the refusal the
  // sheet and the selectors could show different mechs.
  EXPECT_FALSE(game.Combo("cboName").PlayerPick(2));
  EXPECT_EQ(game.NumberFields(), (std::vector<std::string>{"20", "6", "9", "6", "10"}));
  ExpectTracksBuilt(game, kQx);
  EXPECT_EQ(Utf8(game.List("lstWeapon").Lines()),
            (std::vector<std::string>{"Medium Laser/右腕", "Long Range Missile20/右胴", "Hatchet/右腕"}));
  ExpectBins(game, {{"弾薬：MG/左胴", 100}, {"弾薬：LRM20/右胴", 12}});
  EXPECT_EQ(game.Slots(), kSlotsOfQx);
  // The counter is announced by the caption its label has now, so the name must follow when
  // building the sheet rewrites the label from the "残弾" of the layout.
  EXPECT_EQ(ToUtf8(game.Platform().Find<MemoryDropDownList>("cboWeapon(1)")->AccessibleName()),
            "弾薬：LRM20/右胴");

  // Damage: armour on the right torso, then a structure hit through its rear
  // that takes the front track along; the head destroyed; a leg in structure.
  MemoryDropDownList& rightTorso = game.Combo("cboMData(3)");
  MemoryDropDownList& rightTorsoRear = game.Combo("cboMData(4)");
  ASSERT_TRUE(rightTorso.PlayerPick(7));  // armour point 2 of 6
  EXPECT_EQ(rightTorso.BackColor(), colours::kLightCyan);
  // This 7 is the rear track's own full value, structure 5 plus armour 2, and not the front's pick
  // carried over: armour damage stays on its own side.
  EXPECT_EQ(rightTorsoRear.ListIndex(), 7);
  ASSERT_TRUE(rightTorsoRear.PlayerPick(3));  // structure 3 of 5
  EXPECT_EQ(rightTorsoRear.BackColor(), colours::kLightYellow);
  // Front and rear share one structure, so a structure pick on either has to show on both, with
  // the colour.
  EXPECT_EQ(rightTorso.ListIndex(), 3);
  EXPECT_EQ(rightTorso.BackColor(), colours::kLightYellow);
  ASSERT_TRUE(game.Combo("cboMData(0)").PlayerPick(0));
  EXPECT_EQ(game.Combo("cboMData(0)").BackColor(), colours::kRed);
  ASSERT_TRUE(game.Combo("cboMData(9)").PlayerPick(2));
  EXPECT_EQ(game.Combo("cboMData(9)").BackColor(), colours::kLightYellow);
  // The other leg keeps its full value, since tracks 9 and 10 belong to different body locations.
  EXPECT_EQ(game.Combo("cboMData(10)").ListIndex(), game.Combo("cboMData(10)").ListCount() - 1);

  // Fire: the MG bin runs dry.
  MemoryDropDownList& mgBin = game.Combo("cboWeapon(0)");
  // The index is the number of rounds left, so this leaves 40 of 100. A partly used bin keeps its
  // normal background; only the empty one is checked for red.
  ASSERT_TRUE(mgBin.PlayerPick(40));
  EXPECT_EQ(mgBin.BackColor(), colours::kWindowBackground);
  ASSERT_TRUE(mgBin.PlayerPick(0));
  EXPECT_EQ(mgBin.BackColor(), colours::kRed);

  // Critical hits, each with the status it leaves.
  struct Hit {
    int list, line;
    const char* lineAfter;
    // Boxes and status are the whole state after the hit, not the change it makes, so the rows
    // build on one another and must be played in order.
    std::vector<int> boxes;
    const char* status;
  };
  // The first slot is hit twice and counts once. The third engine slot destroys the mech, and a
  // fourth is marked in its list but has no box left to tick. Hitting the weapon slot in list 4
  // marks it without touching boxes or status, and the empty slot in list 3 keeps its text.
  const std::vector<Hit> hits = {
      {1, 0, "1-1：致命的命中", {1, 0, 0, 0, 0, 0, 0}, "熱＋5点\r\nジャイロ正常\r\nセンサー正常"},
      {1, 0, "1-1：致命的命中", {1, 0, 0, 0, 0, 0, 0}, "熱＋5点\r\nジャイロ正常\r\nセンサー正常"},
      {1, 1, "1-2：致命的命中", {1, 1, 0, 0, 0, 0, 0}, "熱＋10点\r\nジャイロ正常\r\nセンサー正常"},
      {1, 9, "2-4：致命的命中", {1, 1, 1, 0, 0, 0, 0}, "メック破壊\r\nジャイロ正常\r\nセンサー正常"},
      {1, 8, "2-3：致命的命中", {1, 1, 1, 0, 0, 0, 0}, "メック破壊\r\nジャイロ正常\r\nセンサー正常"},
      {1, 3, "1-4：致命的命中", {1, 1, 1, 1, 0, 0, 0}, "メック破壊\r\n操縦ロール＋3\r\nセンサー正常"},
      {0, 1, "2：致命的命中", {1, 1, 1, 1, 0, 1, 0}, "メック破壊\r\n操縦ロール＋3\r\n射撃修正＋2"},
      {0, 4, "5：致命的命中", {1, 1, 1, 1, 0, 1, 1}, "メック破壊\r\n操縦ロール＋3\r\n武器使用不可"},
      {4, 2, "1-3：致命的命中", {1, 1, 1, 1, 0, 1, 1}, "メック破壊\r\n操縦ロール＋3\r\n武器使用不可"},
      {3, 1, "1-2：", {1, 1, 1, 1, 0, 1, 1}, "メック破壊\r\n操縦ロール＋3\r\n武器使用不可"},
  };
  for (const Hit& hit : hits) {
    SCOPED_TRACE(hit.lineAfter);
    MemoryListBox& list = game.List(Indexed("lstBody", hit.list));
    // True means that the list took the double-click, not that a hit was marked: the empty slot in
    // the last row returns true as well.
    ASSERT_TRUE(list.PlayerDoubleClick(hit.line));
    EXPECT_EQ(ToUtf8(list.List(hit.line)), hit.lineAfter);
    EXPECT_EQ(game.CheckedBoxes(), hit.boxes);
    EXPECT_EQ(game.Status(), hit.status);
  }
  // The boxes only show hits; the player cannot change them.
  EXPECT_FALSE(game.Box("chkEngine(0)").PlayerClick());

  // Reselect unlocks and clears; the text colour of the lock stays.
  ASSERT_TRUE(game.Button("cmdSelect").PlayerClick());
  EXPECT_EQ(ToUtf8(game.Button("cmdSelect").Caption()), "選択");
  ExpectLockable(game, true, colours::kLightCyan, colours::kButtonText);
  EXPECT_EQ(game.Combo("cboName").ListIndex(), 0);
  ExpectBlankSheet(game);

  // Another mech: its sheet holds nothing of the first one.
  ASSERT_TRUE(game.Combo("cboName").PlayerPick(1));
  EXPECT_EQ(game.Combo("cboCode").ListIndex(), 1);
  ASSERT_TRUE(game.Button("cmdSelect").PlayerClick());
  EXPECT_EQ(ToUtf8(game.Button("cmdSelect").Caption()), "再選択");
  EXPECT_EQ(game.NumberFields(), (std::vector<std::string>{"65", "4", "6", "0", "10"}));
  ExpectTracksBuilt(game, kHm);
  EXPECT_EQ(Utf8(game.List("lstWeapon").Lines()), (std::vector<std::string>{"PPC/右胴背面"}));
  // The first mech used two counters and this one uses one, so the second must be hidden again.
  ExpectBins(game, {{"弾薬：AC20/胴中央背面", 5}});
  EXPECT_EQ(game.Slots(), kSlotsOfHm);
  EXPECT_EQ(game.CheckedBoxes(), std::vector<int>(7, 0));
  EXPECT_EQ(game.Status(), kAllNormal);

  ASSERT_TRUE(game.Button("cmdEnd").PlayerClick());
  EXPECT_TRUE(game.Window().Unloaded());
  EXPECT_FALSE(game.Window().Shown());
}

TEST(GameTest, MissingDataFileLeavesTheWindowAsLaidOut) {
  test::ScratchFolder folder;  // holds no KOVA.txt
  Game game(folder);

  EXPECT_TRUE(game.Window().Shown());
  EXPECT_EQ(game.Window().Left(), 0);
  EXPECT_EQ(game.Window().Top(), 0);
  // Fatal on purpose, as the next check reads the first message.
  ASSERT_EQ(game.Platform().Messages().size(), 1u);
  EXPECT_EQ(ToUtf8(game.Platform().Messages()[0]), "メックデータファイルが存在しません。");
  for (const char* selector : {"cboCode", "cboName"}) {
    EXPECT_EQ(game.Combo(selector).ListCount(), 0);
    EXPECT_EQ(game.Combo(selector).ListIndex(), -1);
  }
  // Unlike ExpectBlankSheet, this expects the six ammunition labels and counters to be visible and
  // the status empty, the state before any sheet has been cleared or built.
  const auto expectLaidOut = [&game] {
    for (int b = 0; b < 6; ++b) {
      SCOPED_TRACE(b);
      EXPECT_TRUE(game.Caption(Indexed("lblWeapon", b)).Visible());
      EXPECT_EQ(ToUtf8(game.Caption(Indexed("lblWeapon", b)).Caption()), "残弾");
      EXPECT_TRUE(game.Combo(Indexed("cboWeapon", b)).Visible());
      EXPECT_EQ(game.Combo(Indexed("cboWeapon", b)).ListCount(), 0);
    }
    EXPECT_EQ(game.Status(), "");
    EXPECT_EQ(ToUtf8(game.Button("cmdSelect").Caption()), "選択");
    ExpectLockable(game, true, colours::kLightCyan, colours::kWindowText);
    EXPECT_EQ(game.Slots(), kTemplates);
    EXPECT_EQ(game.NumberFields(), std::vector<std::string>(5, ""));
    for (int t = 0; t < 11; ++t) EXPECT_EQ(game.Combo(Indexed("cboMData", t)).ListCount(), 0);
  };
  expectLaidOut();

  // With no mech to show, Select leaves everything as it was.
  ASSERT_TRUE(game.Button("cmdSelect").PlayerClick());
  expectLaidOut();

  ASSERT_TRUE(game.Button("cmdEnd").PlayerClick());
  EXPECT_TRUE(game.Window().Unloaded());
}

Colour NamedColour(const std::string& name) {
  const std::pair<const char*, Colour> named[] = {{"red", colours::kRed}, {"light grey", colours::kLightGrey},
                                                 {"light yellow", colours::kLightYellow},
                                                 {"light cyan", colours::kLightCyan}};
  for (const auto& [n, colour] : named) {
    if (name == n) return colour;
  }
  // An unknown name fails the test but does not stop it; the caller then compares against a
  // default Colour.
  ADD_FAILURE() << "no colour named " << name;
  return {};
}

// One check of a step of the keyboard game, read from the platform.
void ExpectGameCheck(Game& game, const test::MemoryKeyboard& keys, const test::GameCheck& check) {
  SCOPED_TRACE(check.kind + " " + check.control);
  auto* control = check.control.empty() ? nullptr : game.Platform().Find<Control>(check.control);
  if (!check.control.empty()) {
    // A fatal assertion only leaves this function, so the caller carries on with the remaining
    // checks of the step.
    ASSERT_NE(control, nullptr) << "no control " << check.control;
  }
  if (check.kind == "window") {
    EXPECT_EQ(ToUtf8(game.Window().Spec().caption), check.text);
    EXPECT_TRUE(game.Window().Shown());
  } else if (check.kind == "text") {
    auto* field = dynamic_cast<MemoryTextField*>(control);
    auto* button = dynamic_cast<MemoryPushButton*>(control);
    // Tries a text field, then a button, and otherwise takes the control for a drop-down list; any
    // other kind of control ends in the exception thrown by Get.
    EXPECT_EQ(ToUtf8(field ? field->GetText() : button ? button->Caption() : game.Combo(check.control).SelectedText()),
              check.text);
  } else if (check.kind == "colour") {
    EXPECT_EQ(control->BackColor(), NamedColour(check.text));
  } else if (check.kind == "read-only") {
    // A locked number field is disabled here, and the keyboard still reaches it.
    EXPECT_FALSE(game.Field(check.control).Enabled());
    EXPECT_EQ(keys.FocusedName(), check.control);
  } else if (check.kind == "line") {
    // The table counts lines from 1, the list from 0.
    EXPECT_EQ(ToUtf8(game.List(check.control).List(check.line - 1)), check.text);
  } else if (check.kind == "box") {
    // The text holds a state and then the accessible name. "checked " is 8 characters long;
    // anything else is read as unchecked, with a prefix of 12 characters before the name.
    const bool checked = check.text.rfind("checked ", 0) == 0;
    EXPECT_EQ(game.Box(check.control).Checked(), checked);
    EXPECT_EQ(ToUtf8(game.Box(check.control).AccessibleName()), check.text.substr(checked ? 8 : 12));
  } else if (check.kind == "presents") {
    EXPECT_EQ(ToUtf8(keys.Presents(*control)), check.text);
  } else if (check.kind == "where") {
    // The memory model's screen reader is where the keyboard is.
    ASSERT_NE(keys.Focused(), nullptr);
    EXPECT_EQ(ToUtf8(keys.WhereAmI(*keys.Focused())), check.text);
  } else if (check.kind == "ended") {
    EXPECT_TRUE(game.Window().Unloaded());
  } else if (check.kind != "tabs") {
    ADD_FAILURE() << "no such check";
  }
}

// The keyboard game of tests/a11y/keyboard-game.tsv with the memory model's
// keys: where the keyboard is after each step and what a screen reader says
// there, what the step made heard, and the states it checks. Return marks
// hits as a double-click does; what changes where the player is, or in the
// status text, is heard once per action.
TEST(GameTest, TheKeyboardGameIsHeardStepByStep) {
  test::ScratchFolder folder;
  folder.WriteKova(kRoster);
  Game game(folder);
  test::MemoryKeyboard keys(game.Platform());
  keys.Start();
  for (const test::GameStep& step : test::KeyboardGameSteps("memory")) {
    SCOPED_TRACE(step.Where());
    // The platform's record of speech keeps growing over the game, so the length before the keys
    // marks where this step's part begins.
    const std::size_t spokenBefore = game.Platform().Spoken().size();
    const test::GameCheck* round = nullptr;
    for (const test::GameCheck& check : step.checks) {
      if (check.kind == "tabs") round = &check;
    }
    for (const std::string& key : step.keys) {
      // Read before the key is pressed, since the expected next control depends on where the
      // keyboard was.
      const std::string from = keys.FocusedName();
      keys.Press(key);
      if (round) {
        EXPECT_EQ(keys.FocusedName(), test::NextOnRound(round->text, from, key)) << key << " from " << from;
      }
    }

    const std::vector<Text>& spoken = game.Platform().Spoken();
    const std::vector<std::string> said =
        Utf8(std::vector<Text>(spoken.begin() + static_cast<std::ptrdiff_t>(spokenBefore), spoken.end()));
    // A step is heard either not at all or as exactly one utterance, however many keys it has.
    // Speaking the same text twice fails here.
    EXPECT_EQ(said, step.said.empty() ? std::vector<std::string>{} : std::vector<std::string>{step.said});
    if (!step.at.empty()) {
      EXPECT_EQ(keys.FocusedName(), step.at);
      ASSERT_NE(keys.Focused(), nullptr);
      EXPECT_EQ(ToUtf8(keys.NameOf(*keys.Focused())), step.name);
      EXPECT_EQ(ToUtf8(keys.ValueOf(*keys.Focused())), step.value);
    }
    for (const std::string& never : step.never) {
      // Forbidden text must be missing both from what was spoken and from what the focused control
      // presents, so a wrong text nobody has heard yet is caught too.
      for (const std::string& text : said) EXPECT_EQ(text.find(never), std::string::npos) << text;
      if (keys.Focused()) {
        EXPECT_EQ(ToUtf8(keys.Presents(*keys.Focused())).find(never), std::string::npos);
      }
    }
    for (const test::GameCheck& check : step.checks) ExpectGameCheck(game, keys, check);
  }
}

TEST(GameTest, ScreenReadersHearEachControlByItsLabel) {
  test::ScratchFolder folder;
  folder.WriteKova(kRoster);
  Game game(folder);

  const std::vector<std::pair<const char*, const char*>> spoken = {
      {"cboCode", "メック型式"},       {"cboName", "メック名称"},  {"txtWeight", "メック重量"},
      {"txtMP(0)", "歩行時MP"},        {"txtMP(2)", "ジャンプ時MP"}, {"txtHeat", "放熱器数"},
      {"cboMData(0)", "頭"},           {"cboMData(2)", "胴中央（背）"}, {"cboMData(4)", "右胴（背）"},
      {"cboMData(10)", "左脚"},        {"lstBody(5)", "左腕"},      {"lstBody(0)", "頭"},
      {"lstBody(6)", "右脚"},          {"cboWeapon(3)", "残弾"},
      // Each hit box by its row's label and its own number.
      {"chkEngine(0)", "エンジン損傷 1"}, {"chkEngine(1)", "エンジン損傷 2"}, {"chkEngine(2)", "エンジン損傷 3"},
      {"chkJyro(0)", "ジャイロ損傷 1"},   {"chkJyro(1)", "ジャイロ損傷 2"},
      {"chkCenser(0)", "センサー損傷 1"}, {"chkCenser(1)", "センサー損傷 2"},
  };
  for (const auto& [name, expected] : spoken) {
    SCOPED_TRACE(name);
    auto* control = game.Platform().Find<Control>(name);
    auto* accessible = dynamic_cast<MemoryAccessible*>(control);
    // Covers two failures at once: a name that finds no control gives null, and casting null gives
    // null again.
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(ToUtf8(accessible->AccessibleName()), expected);
  }
}

}  // namespace
}  // namespace rk

// One table of contract tests, run on the in-memory platform and on each
// real implementation, driven by real mouse and keyboard input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/form/Layout.h"
#include "console/platform/contract/PlayerDriver.h"
#include "support/PlacedControl.h"

namespace rk::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::vector<Text> Entries(std::initializer_list<const char*> texts) {
  std::vector<Text> entries;
  for (const char* text : texts) entries.push_back(FromUtf8(text));
  return entries;
}

// Each TEST_P below runs once per entry of ContractDrivers(), and SetUp makes a new driver each
// time, so no control, announcement or message carries over. The platform is a member of the
// driver, so references to its controls must not be used once driver_ is gone.
class PlatformContract : public ::testing::TestWithParam<NamedDriver> {
 protected:
  // The window is created but left hidden. Tests that listen for announcements call Show
  // themselves before the first action.
  void SetUp() override {
    driver_ = GetParam().make();
    WindowSpec window;
    window.name = "frmTest";
    window.caption = FromUtf8("Stompfield Rivetkeeper Ver.1.04");
    window.clientWidth = 9630;
    window.clientHeight = 9510;
    window_ = &platform().CreateWindow(window);
  }

  Platform& platform() { return driver_->GetPlatform(); }
  PlayerDriver& player() { return *driver_; }

  // Lists made here share their left edge, so a test with two of them passes different tops. They
  // are filled before the caller can attach a handler.
  DropDownList& MakeList(const std::string& name, int top, std::initializer_list<const char*> entries) {
    DropDownList& list = platform().CreateDropDownList(Place(name, 1320, top, 1815, 300));
    list.AddItems(Entries(entries));
    return list;
  }

  // The reverse of MakeList: these boxes share a top of 3000 and are told apart by their left
  // edge. At 1575 wide, boxes at 120 and 1800 do not overlap.
  ListBox& MakeListBox(const std::string& name, int left, std::initializer_list<const char*> lines) {
    ListBox& box = platform().CreateListBox(Place(name, left, 3000, 1575, 2220));
    for (const Text& line : Entries(lines)) box.AddItem(line);
    return box;
  }

  // What was announced, one event's texts at a time, their lines joined as
  // speech joins them.
  std::vector<std::string> JoinedAnnouncements() {
    // The platform has already joined the texts of one event when they arrive here; each entry is
    // only converted to UTF-8. The result covers the whole test so far, not just the last action.
    std::vector<std::string> said;
    for (const Text& text : player().Announced()) said.push_back(ToUtf8(text));
    return said;
  }

  std::unique_ptr<PlayerDriver> driver_;
  Window* window_ = nullptr;
};

TEST_P(PlatformContract, EmptyingAndAppendingRaiseNothingAndSelectNothing) {
  DropDownList& list = platform().CreateDropDownList(Place("cboCode", 1320, 120, 1815, 300));
  int clicks = 0;
  // Attached before the first entry is added, so a click raised by an empty list gaining its first
  // entry would be counted too.
  list.OnClick([&] { ++clicks; });

  list.AddItem(FromUtf8("AS7-D"));
  EXPECT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.ListIndex(), -1) << "the first entry must not select itself";
  EXPECT_EQ(list.SelectedText(), Text{});
  list.AddItems(Entries({"ZEU-6S", "装甲"}));
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.ItemText(2), FromUtf8("装甲"));
  EXPECT_EQ(clicks, 0);

  // Moves the count to 1, the baseline for the rest. The check after it is an ASSERT because the
  // final count of 1 proves nothing unless this click came through.
  list.SetListIndex(1);
  ASSERT_EQ(clicks, 1);
  list.AddItem(FromUtf8("WHM-6R"));
  EXPECT_EQ(list.ListIndex(), 1) << "appending keeps the position";
  // Clearing takes the position from 1 to -1, a real change of selection, and still must not raise
  // a click.
  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
  list.AddItems(Entries({"1", "2"}));
  EXPECT_EQ(list.ListIndex(), -1) << "an emptied list stays without selection";
  EXPECT_EQ(clicks, 1) << "emptying and appending raise nothing";
}

// Handlers run inside the setter, not from a queue. Setting the first list to 3 logs "first at 3",
// then sets the second list, whose handler logs "second at 2" before that inner call returns;
// "first sees second at 2" and "after" follow. An implementation that posts its clicks for later
// would log "after" too early.
TEST_P(PlatformContract, SetListIndexRaisesClickNestedInsideTheSetter) {
  DropDownList& first = MakeList("cboMData(1)", 120, {"0", "1", "2", "3"});
  DropDownList& second = MakeList("cboMData(2)", 600, {"0", "1", "2", "3"});
  std::vector<std::string> log;
  first.OnClick([&] {
    log.push_back("first at " + std::to_string(first.ListIndex()));
    second.SetListIndex(2);
    log.push_back("first sees second at " + std::to_string(second.ListIndex()));
  });
  second.OnClick([&] { log.push_back("second at " + std::to_string(second.ListIndex())); });

  log.push_back("before");
  first.SetListIndex(3);
  log.push_back("after");
  // Three calls that must add nothing to the log: 3 and 2 are the positions already held, and 7
  // lies beyond the four entries. The last one must also leave the first list at 3 and not clear
  // its selection.
  first.SetListIndex(3);  // the position already held
  second.SetListIndex(2);
  first.SetListIndex(7);  // no such entry
  EXPECT_THAT(log, ElementsAre("before", "first at 3", "second at 2", "first sees second at 2", "after"));
  EXPECT_EQ(first.ListIndex(), 3);
  EXPECT_EQ(first.SelectedText(), FromUtf8("3"));
}

// The counterpart of the setter's rule: SetListIndex is silent for the position already held, but
// the player picking entry 3 twice raises two clicks. An implementation that listens only for
// changes of the index would miss the second.
TEST_P(PlatformContract, PlayersPickRaisesClickEvenForTheSelectedEntry) {
  DropDownList& list = MakeList("cboWeapon(0)", 120, {"0", "1", "2", "3", "4"});
  std::vector<int> seen;
  list.OnClick([&] { seen.push_back(list.ListIndex()); });
  player().Pick(list, 3);
  player().Pick(list, 3);
  player().Pick(list, 0);
  EXPECT_THAT(seen, ElementsAre(3, 3, 0));
  EXPECT_EQ(list.SelectedText(), FromUtf8("0"));
}

// A double-click on a line and Return on it are the same to the program.
TEST_P(PlatformContract, DoubleClickOrReturnSelectsTheLineAndReachesTheGroupHandlerWithItsIndex) {
  using Action = void (PlayerDriver::*)(ListBox&, int);
  // Both actions run on the same platform, so each pass makes its own pair of boxes with nothing
  // selected yet. The control names repeat in the second pass; a driver therefore cannot find a
  // control by name alone.
  for (const Action action : {&PlayerDriver::DoubleClick, &PlayerDriver::PressReturn}) {
    SCOPED_TRACE(action == &PlayerDriver::DoubleClick ? "double-click" : "Return");
    // Keeps the four boxes apart: the first pass places them at 120 and 1800, the second at 3480
    // and 5160. The second box of the first pass ends at 3375, so a mouse click cannot land on a
    // neighbour.
    const int left = action == &PlayerDriver::DoubleClick ? 120 : 3480;
    std::vector<ListBox*> group{&MakeListBox("lstBody(0)", left, {"1：頭", "2：センサー", "3：操縦席"}),
                                &MakeListBox("lstBody(1)", left + 1680, {"1：エンジン", "2：エンジン", "3：ジャイロ"})};
    std::vector<std::pair<int, int>> seen;  // index of the list, its selected line
    for (int i = 0; i < 2; ++i) {
      // i is copied because the loop variable is gone when the event comes. The handler reads
      // ListIndex during the event, so the selection must have moved before the event is raised.
      group[static_cast<std::size_t>(i)]->OnDblClick(
          [&, i] { seen.emplace_back(i, group[static_cast<std::size_t>(i)]->ListIndex()); });
    }
    (player().*action)(*group[1], 2);
    (player().*action)(*group[0], 1);
    EXPECT_THAT(seen, ElementsAre(std::pair{1, 2}, std::pair{0, 1}));
    EXPECT_EQ(group[0]->ListIndex(), 1);
    EXPECT_EQ(group[1]->ListIndex(), 2);
  }
}

// A list far longer than its box: the player scrolls to a line well below
// what it shows, or walks there with the keys, and acts on that line as on
// a short list's.
TEST_P(PlatformContract, DoubleClickOrReturnFarDownALongListSelectsThatLine) {
  ListBox& lines = platform().CreateListBox(Place("lstWeapon", 120, 5280, 3735, 1860));
  std::vector<Text> texts;
  // The number at the end makes each line unique, so a line read back from the wrong place is
  // noticed. The texts are kept for that comparison.
  for (int k = 0; k < 200; ++k) texts.push_back(FromUtf8("Medium Laser/右腕 " + std::to_string(k)));
  for (const Text& text : texts) lines.AddItem(text);
  std::vector<int> seen;
  lines.OnDblClick([&] { seen.push_back(lines.ListIndex()); });
  // The targets force movement both ways: far down to 187, back up to 143, near the top at 3, then
  // the very last line, 199. A driver that assumes the list is still scrolled to its top would hit
  // a wrong line after the first action.
  player().DoubleClick(lines, 187);
  player().PressReturn(lines, 143);
  player().DoubleClick(lines, 3);
  player().DoubleClick(lines, 199);
  EXPECT_THAT(seen, ElementsAre(187, 143, 3, 199));
  EXPECT_EQ(lines.ListIndex(), 199);
  ASSERT_EQ(lines.ListCount(), 200);
  for (int k = 0; k < 200; ++k) EXPECT_EQ(lines.List(k), texts[static_cast<std::size_t>(k)]) << k;
}

TEST_P(PlatformContract, DescriptionIsWhatAScreenReaderFindsAfterTheValue) {
  DropDownList& track = MakeList("cboMData(1)", 120, {"0", "1", "2"});
  ListBox& slots = MakeListBox("lstBody(1)", 1800, {"1-1：エンジン"});
  TextField& field = platform().CreateTextField(Place("txtWeight", 1200, 600, 375, 270));
  // The control's own getter and the screen reader's view are checked apart, because an
  // implementation could store the text without passing it on. Setting an empty text at the end
  // must remove the description, not leave the old one to be spoken.
  for (Control* control : std::vector<Control*>{&track, &slots, &field}) {
    EXPECT_EQ(control->Description(), Text{});
    control->SetDescription(FromUtf8("内部構造"));
    EXPECT_EQ(control->Description(), FromUtf8("内部構造"));
    EXPECT_EQ(player().SpokenDescription(*control), FromUtf8("内部構造"));
    control->SetDescription({});
    EXPECT_EQ(player().SpokenDescription(*control), Text{});
  }
}

TEST_P(PlatformContract, ScreenReaderHearsTheChangesWhereThePlayerIs) {
  if (!player().ScreenReaderListens()) GTEST_SKIP() << "no screen reader listens here";
  ControlSpec statusSpec = Place("lblStatus", 6360, 8160, 3255, 735);
  // This flag is what makes a label's caption changes heard. The label created next goes without
  // it and serves as the silent counterpart.
  statusSpec.spoken = true;
  Label& status = platform().CreateLabel(statusSpec);
  Label& quiet = platform().CreateLabel(Place("lblWeapon(0)", 840, 7200, 2055, 255));
  ControlSpec buttonSpec = Place("cmdSelect", 7680, 120, 855, 375);
  buttonSpec.caption = FromUtf8("選択");
  PushButton& button = platform().CreatePushButton(buttonSpec);
  PushButton& other = platform().CreatePushButton(Place("cmdEnd", 8640, 120, 855, 375));
  ListBox& slots = MakeListBox("lstBody(0)", 1800, {"1：生命維持装置", "2：センサー", "3：操縦席"});
  window_->Show();

  // The button the player pressed speaks its new caption; another does not.
  button.OnClick([&] {
    button.SetCaption(FromUtf8("再選択"));
    other.SetCaption(FromUtf8("終了"));
  });
  player().Click(button);
  // The line the player is on is spoken when it is replaced; another is not;
  // a spoken label speaks every caption, a plain one none.
  slots.OnDblClick([&] {
    slots.SetList(0, FromUtf8("1：致命的命中"));
    slots.SetList(slots.ListIndex(), FromUtf8("2：致命的命中"));
    status.SetCaption(FromUtf8("エンジン正常\r\nジャイロ正常\r\n射撃修正＋2"));
    quiet.SetCaption(FromUtf8("弾薬：LRM20/右胴"));
  });
  player().PressReturn(slots, 1);
  // Two actions give two entries. The second joins the replaced line and the label's three lines
  // with single spaces, in the order the handler made the changes.
  EXPECT_THAT(JoinedAnnouncements(), ElementsAre("再選択", "2：致命的命中 エンジン正常 ジャイロ正常 射撃修正＋2"));
}

// Each row is one press of a button whose handler gives the spoken label the
// row's captions, and itself the row's new caption where it has one: what one
// action makes heard is one line of text, or nothing at all.
TEST_P(PlatformContract, OneActionIsHeardAsOneLineWhateverItsLineBreaks) {
  if (!player().ScreenReaderListens()) GTEST_SKIP() << "no screen reader listens here";
  ControlSpec statusSpec = Place("lblStatus", 6360, 8160, 3255, 735);
  statusSpec.spoken = true;
  Label& status = platform().CreateLabel(statusSpec);
  ControlSpec buttonSpec = Place("cmdSelect", 7680, 120, 855, 375);
  buttonSpec.caption = FromUtf8("選択");
  PushButton& button = platform().CreatePushButton(buttonSpec);
  window_->Show();

  struct Case {
    const char* what;
    const char* buttonCaption;  // nullptr: the button keeps its caption
    std::vector<const char*> captions;
    const char* heard;  // nullptr: nothing
  };
  const Case cases[] = {
      {"a trailing CR LF, then a second text", nullptr, {"A\r\n", "B"}, "A B"},
      {"a lone CR", nullptr, {"A\rB"}, "A B"},
      {"a lone LF and a run of breaks", nullptr, {"A\nB\r\n\r\nC"}, "A B C"},
      {"breaks at both ends", nullptr, {"\r\nA\r\n"}, "A"},
      {"nothing but breaks, and an empty text", nullptr, {"\r\n", ""}, nullptr},
      {"empty texts between", nullptr, {"", "A", "", "\n", "B"}, "A B"},
      {"two controls changed in one action", "再選択", {"エンジン正常\r\nジャイロ正常\r\n射撃修正＋2"},
       "再選択 エンジン正常 ジャイロ正常 射撃修正＋2"},
  };
  // Announcements pile up over the whole test, so the expected list grows row by row and is
  // compared once at the end. Seven rows give six entries: the row of nothing but breaks adds
  // none, and an empty text spoken for it would show up as an extra element. The first two rows
  // both expect "A B", so the same words twice running must be heard twice.
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    // Setting a handler has to replace the one from the row before. If handlers added up, the
    // second row would repeat the first row's captions and be heard as "A B A B".
    button.OnClick([&] {
      // The button changes before the label, which is why its caption leads the line expected in
      // the last row.
      if (c.buttonCaption) button.SetCaption(FromUtf8(c.buttonCaption));
      for (const char* caption : c.captions) status.SetCaption(FromUtf8(caption));
    });
    player().Click(button);
    if (c.heard) expected.emplace_back(c.heard);
  }
  EXPECT_THAT(JoinedAnnouncements(), ElementsAreArray(expected));
}

// A control as the platform makes it, before the program changes anything:
// the colours of its kind, enabled, shown, described by nothing, and a list
// with no selection.
TEST_P(PlatformContract, FreshControlsReadBackTheirKindsDefaults) {
  struct Case {
    const char* name;
    ControlKind kind;
    Colour back;
    Colour fore;
  };
  // Controls that hold entries or text take the window background, the others the button face;
  // only the push button has a text colour of its own.
  const Case cases[] = {
      {"cboCode", ControlKind::DropDownList, colours::kWindowBackground, colours::kWindowText},
      {"lstWeapon", ControlKind::ListBox, colours::kWindowBackground, colours::kWindowText},
      {"txtWeight", ControlKind::TextField, colours::kWindowBackground, colours::kWindowText},
      {"lblStatus", ControlKind::Label, colours::kButtonFace, colours::kWindowText},
      {"chkEngine(0)", ControlKind::CheckBox, colours::kButtonFace, colours::kWindowText},
      {"cmdSelect", ControlKind::PushButton, colours::kButtonFace, colours::kButtonText},
      {"Frame1", ControlKind::Frame, colours::kButtonFace, colours::kWindowText},
      {"Line1", ControlKind::Line, colours::kButtonFace, colours::kWindowText},
  };
  int top = 120;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A step of 360 with a height of 300 leaves 60 between one control and the next.
    const ControlSpec spec = Place(c.name, 120, top, 1095, 300);
    top += 360;
    Control* control = nullptr;
    // The creators return different types, so the selection of the two list kinds is checked here,
    // before the control is reduced to a plain Control for the checks they all share.
    switch (c.kind) {
      case ControlKind::DropDownList: {
        DropDownList& list = platform().CreateDropDownList(spec);
        EXPECT_EQ(list.ListIndex(), -1);
        EXPECT_EQ(list.SelectedText(), Text{});
        control = &list;
        break;
      }
      case ControlKind::ListBox: {
        ListBox& list = platform().CreateListBox(spec);
        EXPECT_EQ(list.ListIndex(), -1);
        control = &list;
        break;
      }
      case ControlKind::TextField: control = &platform().CreateTextField(spec); break;
      case ControlKind::Label: control = &platform().CreateLabel(spec); break;
      case ControlKind::CheckBox: control = &platform().CreateCheckBox(spec); break;
      case ControlKind::PushButton: control = &platform().CreatePushButton(spec); break;
      case ControlKind::Frame: control = &platform().CreateFrame(spec); break;
      // A line is made from a layout entry and not from a ControlSpec, so the name and place
      // prepared above do not apply to it. LineLayout() must hold at least one entry.
      case ControlKind::Line: control = &platform().CreateLine(LineLayout()[0]); break;
    }
    // Stops the test before the pointer is used if a kind in the table has no case in the switch.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Kind(), c.kind);
    EXPECT_EQ(control->BackColor(), c.back);
    EXPECT_EQ(control->ForeColor(), c.fore);
    EXPECT_TRUE(control->Enabled());
    EXPECT_TRUE(control->Visible());
    EXPECT_EQ(control->Description(), Text{});
  }
}

TEST_P(PlatformContract, ReplacingALineKeepsItsPlace) {
  ListBox& list = MakeListBox("lstBody(2)", 120, {"1：", "2：", "3："});
  list.OnDblClick([] {});
  player().DoubleClick(list, 1);
  list.SetList(1, FromUtf8("2：ＳＲＭ２"));
  // Index 3 is one past the end of three lines. Writing there must neither append nor change a
  // line, and reading it gives an empty text.
  list.SetList(3, FromUtf8("out of range"));
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.List(0), FromUtf8("1："));
  EXPECT_EQ(list.List(1), FromUtf8("2：ＳＲＭ２"));
  EXPECT_EQ(list.List(2), FromUtf8("3："));
  EXPECT_EQ(list.List(3), Text{});
}

// CR LF must come back as CR LF even where the platform shows it as a bare LF. Tags and the
// ampersand must survive as plain characters, not be taken as markup or a shortcut mark, and the
// final empty caption must replace the one before it.
TEST_P(PlatformContract, LabelCaptionReadsBackExactly) {
  Label& label = platform().CreateLabel(Place("lblStatus", 6360, 8160, 3255, 735));
  for (const char* caption : {"エンジン：正常\r\nジャイロ：正常\r\nセンサー：正常", "<b>x</b>", "A&B", ""}) {
    label.SetCaption(FromUtf8(caption));
    EXPECT_EQ(label.Caption(), FromUtf8(caption));
  }
}

TEST_P(PlatformContract, ScreenReaderSpeaksTheTiedLabelsCurrentCaption) {
  ControlSpec named = Place("cboName", 3240, 120, 3495, 300);
  // A control with no label tied to it is spoken by the name given in its spec.
  named.accessibleName = FromUtf8("メック名");
  DropDownList& untied = platform().CreateDropDownList(named);
  DropDownList& track = MakeList("cboMData(0)", 2160, {});
  ControlSpec labelSpec = Place("lblData(17)", 240, 2160, 735, 255);
  labelSpec.caption = FromUtf8("頭");
  Label& label = platform().CreateLabel(labelSpec);
  // Tied once, while the caption is the first one. The later change must reach the spoken name
  // without a second tie, so copying the caption here would not be enough.
  platform().TieLabel(label, track);
  EXPECT_EQ(player().SpokenName(untied), FromUtf8("メック名"));
  EXPECT_EQ(player().SpokenName(track), FromUtf8("頭"));
  label.SetCaption(FromUtf8("胴中央"));
  EXPECT_EQ(player().SpokenName(track), FromUtf8("胴中央"));

  // A label outside the frame that holds its control.
  Frame& frame = platform().CreateFrame(Place("Frame1", 4320, 1320, 5175, 6735));
  ControlSpec inFrame = Place("lstBody(0)", 1800, 480, 1575, 1140);
  inFrame.container = &frame;
  ListBox& slots = platform().CreateListBox(inFrame);
  // A second tie of the same label must not undo the first: after the next caption change both the
  // list box and the drop-down list are spoken by the new text.
  platform().TieLabel(label, slots);
  label.SetCaption(FromUtf8("頭"));
  EXPECT_EQ(player().SpokenName(slots), FromUtf8("頭"));
  EXPECT_EQ(player().SpokenName(track), FromUtf8("頭")) << "both controls follow the one label";
}

TEST_P(PlatformContract, StopMessageReturnsOnceThePlayerClosedIt) {
  platform().ShowStopMessage(FromUtf8("KOVA.txt がありません"));
  EXPECT_THAT(player().StopMessagesSeen(), ElementsAre(FromUtf8("KOVA.txt がありません")));
}

TEST_P(PlatformContract, PlayerCannotChangeDisabledControls) {
  auto disabled = [](ControlSpec spec) {
    spec.enabled = false;
    return spec;
  };
  DropDownList& list = platform().CreateDropDownList(disabled(Place("cboCode", 1320, 120, 1815, 300)));
  list.AddItems(Entries({"a", "b", "c"}));
  // Disabling holds back the player, not the program: entries, the position and the field's text
  // can still be set. Position 1 and the text 65 are the state the player's actions must leave
  // untouched.
  list.SetListIndex(1);
  ListBox& lines = platform().CreateListBox(disabled(Place("lstWeapon", 120, 5280, 3735, 1860)));
  lines.AddItem(FromUtf8("ＡＣ２０　右胴"));
  CheckBox& box = platform().CreateCheckBox(disabled(Place("chkEngine(0)", 5640, 8160, 255, 255)));
  PushButton& button = platform().CreatePushButton(disabled(Place("cmdSelect", 7680, 120, 855, 375)));
  TextField& field = platform().CreateTextField(disabled(Place("txtWeight", 1200, 600, 375, 270)));
  field.SetText(FromUtf8("65"));
  // Handlers are attached after SetListIndex(1), so its click is not counted. The check box and
  // the field get none and are judged by their state.
  int events = 0;
  list.OnClick([&] { ++events; });
  lines.OnDblClick([&] { ++events; });
  button.OnClick([&] { ++events; });

  player().Pick(list, 2);
  player().DoubleClick(lines, 0);
  player().Click(box);
  player().Click(button);
  player().Type(field, "9");
  EXPECT_EQ(events, 0);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(lines.ListIndex(), -1);
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(field.GetText(), FromUtf8("65"));

  // The same actions reach the controls once they are enabled again.
  for (Control* control : std::vector<Control*>{&list, &lines, &box, &button, &field}) control->SetEnabled(true);
  player().Pick(list, 2);
  player().DoubleClick(lines, 0);
  player().Click(box);
  player().Click(button);
  player().Type(field, "9");
  // One event each from the list, the list box and the button.
  EXPECT_EQ(events, 3);
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(lines.ListIndex(), 0);
  EXPECT_TRUE(box.Checked());
  // Typed keys go in after the text already there: 65 and then 9 make 659, neither 9 alone nor
  // 965.
  EXPECT_EQ(field.GetText(), FromUtf8("659"));
}

TEST_P(PlatformContract, ShowRaisesLoadBeforeTheWindowIsShown) {
  Window& window = platform().CreateWindow(
      WindowSpec{"frmMData", FromUtf8("Stompfield Rivetkeeper Ver.1.04"), 9630, 9510, 2700, 2610});
  EXPECT_EQ(window.Left(), 2700);
  EXPECT_EQ(window.Top(), 2610);
  // Starts as true so that the check below fails if the handler never runs.
  bool shownDuringLoad = true;
  int loads = 0;
  window.OnLoad([&] {
    ++loads;
    shownDuringLoad = window.Shown();
    // A move made while loading must hold. Showing the window afterwards must not put it back at
    // 2700, 2610 from its spec.
    window.Move(0, 0);
  });
  window.Show();
  // Showing a window that is already shown must not raise the load event again.
  window.Show();
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(shownDuringLoad);
  EXPECT_TRUE(window.Shown());
  EXPECT_EQ(window.Left(), 0);
  EXPECT_EQ(window.Top(), 0);
  window.Unload();
  EXPECT_TRUE(window.Unloaded());
  EXPECT_FALSE(window.Shown());
}

INSTANTIATE_TEST_SUITE_P(Implementations, PlatformContract, ::testing::ValuesIn(ContractDrivers()),
                         [](const ::testing::TestParamInfo<NamedDriver>& info) {
                           // Names each run after its driver instead of a number. GoogleTest
                           // accepts only letters, digits and underscores here, and the names must
                           // be unique within the table.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace rk::test

// A whole session on the real window, driven by mouse input on Qt widgets:
// load, choose, select, play, reselect, select again, end. The data file must
// come out of it byte for byte as it went in, with its modification time,
// and nothing may be written beside it. The sheet's invariants are checked
// on the widgets after every action.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "console/form/FrmMData.h"
#include "console/platform/contract/PlayerDriver.h"
#include "support/ScratchFolder.h"
#include "support/SheetInvariants.h"

namespace rk::test {
namespace {

namespace fs = std::filesystem;

template <typename T>
T& Get(FrmMData& form, const std::string& name) {
  T* control = dynamic_cast<T*>(form.Find(name));
  if (!control) throw std::logic_error("no control " + name);
  return *control;
}

std::vector<fs::path> FolderContent(const fs::path& folder) {
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(DataFileUntouched, AfterAWholeSessionOnTheRealWindow) {
  ScratchFolder folder;
  const std::string roster = ReadBytes(fs::path(RK_SOURCE_DIR) / "data" / "KOVA.txt");
  ASSERT_FALSE(roster.empty());
  folder.WriteKova(roster);
  const auto stamp = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(folder.KovaPath(), stamp);

  {
    std::unique_ptr<PlayerDriver> player = MakeQtDriver();
    FrmMData form(player->GetPlatform(), folder.Path().string());
    form.Show();
    auto& cboName = Get<DropDownList>(form, "cboName");
    auto& cmdSelect = Get<PushButton>(form, "cmdSelect");
    SheetWindow& w = form.Sheet();
    ASSERT_GE(cboName.ListCount(), 2);

    auto check = [&](const std::string& after) {
      SheetExpectation e;
      if (cmdSelect.Caption() == U"再選択") {
        e.shown = &form.Module().MechTable[static_cast<std::size_t>(cboName.ListIndex())];
      }
      EXPECT_EQ(BrokenSheetInvariant(w, e), "") << "after " << after;
    };
    check("start-up");
    player->Pick(cboName, 1);
    player->Click(cmdSelect);
    ASSERT_EQ(cmdSelect.Caption(), U"再選択");
    check("選択");
    player->Pick(*w.cboMData[1], 3);  // a structure hit that moves the rear track
    EXPECT_EQ(w.cboMData[1]->ListIndex(), 3);
    EXPECT_EQ(w.cboMData[2]->ListIndex(), 3);
    check("a structure pick");
    player->Pick(*w.cboMData[7], 0);
    check("a destroying pick");
    if (w.cboWeapon[0]->Visible()) {
      player->Pick(*w.cboWeapon[0], 0);
      check("emptying a bin");
    }
    for (int line : {0, 3, 10}) {
      player->DoubleClick(*w.lstBody[1], line);
      check("a hit on the centre torso");
    }
    EXPECT_TRUE(w.chkEngine[0]->Checked());
    EXPECT_TRUE(w.chkJyro[0]->Checked());
    player->Click(cmdSelect);
    ASSERT_EQ(cmdSelect.Caption(), U"選択");
    check("再選択");
    player->Pick(cboName, 0);
    player->Click(cmdSelect);
    check("選択 of another mech");
    player->Click(Get<PushButton>(form, "cmdEnd"));
    EXPECT_TRUE(form.GetWindow().Unloaded());
  }

  EXPECT_EQ(ReadBytes(folder.KovaPath()), roster);
  EXPECT_EQ(fs::last_write_time(folder.KovaPath()), stamp);
  EXPECT_EQ(FolderContent(folder.Path()), std::vector<fs::path>{"KOVA.txt"});
}

}  // namespace
}  // namespace rk::test

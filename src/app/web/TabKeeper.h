#pragma once
// The sheet lives as long as the tab: on the desktop it lives in the window
// until "再選択" or "終了", and on the web the tab is the window. The page
// keeps, in the tab's own storage and nowhere else, the data file's digest
// and every action of the player since that file was read; when the tab's
// page is loaded anew (a reload, or a tab the browser discarded in the
// background and loads again), the same program plays those actions again
// on the same file, quietly, and the sheet stands as it stood. "再選択"
// keeps only what it leaves of the sheet, "終了" keeps nothing, and another
// data file starts afresh, with a notice saying why.

#include <optional>
#include <string>

#include "console/form/FrmMData.h"
#include "console/platform/web/WebPlatform.h"

namespace rk::web {

class TabKeeper final : public ActionListener {
 public:
  TabKeeper(FrmMData& form, WebPlatform& platform);
  ~TabKeeper() override;
  TabKeeper(const TabKeeper&) = delete;
  TabKeeper& operator=(const TabKeeper&) = delete;

  // The page's start: shows the window, and plays again what the tab kept
  // for this data file; when what it kept is of no use here, starts afresh
  // and says so.
  void Resume();
  // A roster was dropped on the page: shows the window afresh on it. With
  // `rosterKept` false, the tab could not keep the roster, so the sheet
  // played on it cannot be kept either; the next start says so.
  void StartOnDropped(bool rosterKept);

  void Heard(const PageAction& action) override;
  void Answered() override;

 private:
  void Replay(const std::vector<PageAction>& actions);
  void Keep(const std::string& text);
  bool Locked() const;

  FrmMData& form_;
  WebPlatform& platform_;
  PushButton& cmdSelect_;
  DropDownList& cboCode_;
  // The data file's digest; empty while nothing is kept.
  std::string digest_;
  // What the tab keeps, as it will be kept once the action is answered.
  std::string text_;
  // Whether the sheet was locked when the action now answered began.
  std::optional<bool> lockedBefore_;
};

}  // namespace rk::web

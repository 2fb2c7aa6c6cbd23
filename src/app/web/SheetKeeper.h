#pragma once
// One sheet of the lance lives until its own "終了": on the desktop it lives
// in its window until "再選択" or "終了", and on the page every sheet of the
// lance is such a window. The keeper writes, through its host, the data
// file's digest and every action of the player since that file was read;
// when the page starts anew (a reload, a discarded tab, an installed app the
// system ended), the same program plays those actions again on the same
// file, quietly, and the sheet stands as it stood. "再選択" keeps only what
// it leaves of the sheet, and "終了" keeps nothing.

#include <optional>
#include <string>
#include <vector>

#include "console/form/FrmMData.h"
#include "console/platform/web/WebPlatform.h"

namespace rk::web {

// Where a sheet's keeper writes, and whom it tells of each action.
class SheetHost {
 public:
  virtual ~SheetHost() = default;
  // What is kept of the sheet `id` is now `text`, the whole of it.
  virtual void KeepSheet(int id, const std::string& text) = 0;
  // The player's action on sheet `id` has been answered; `ended` when it
  // was the sheet's "終了".
  virtual void SheetAnswered(int id, bool ended) = 0;
};

class SheetKeeper final : public ActionListener {
 public:
  // `digest`: the data file's, where the sheet is kept; empty for a sheet
  // nothing is kept of. `dropped`: the file was dropped on the page.
  SheetKeeper(int id, FrmMData& form, WebPlatform& platform, SheetHost& host, std::string digest, bool dropped);
  ~SheetKeeper() override;
  SheetKeeper(const SheetKeeper&) = delete;
  SheetKeeper& operator=(const SheetKeeper&) = delete;

  // Shows the window afresh, and keeps that.
  void StartAfresh();
  // Shows the window and plays `actions` on it, quietly.
  void Replay(const std::vector<PageAction>& actions);
  // Nothing more is kept of the sheet.
  void StopKeeping() { digest_.clear(); }
  // Keeps the sheet as one whose roster could not be kept: the next start
  // says so, and nothing more of it is kept.
  void LoseRoster();

  void Heard(const PageAction& action) override;
  void Answered() override;

 private:
  bool Locked() const;

  int id_;
  FrmMData& form_;
  WebPlatform& platform_;
  SheetHost& host_;
  PushButton& cmdSelect_;
  DropDownList& cboCode_;
  // The data file's digest; empty while nothing is kept.
  std::string digest_;
  bool dropped_;
  // What is kept, as it will be kept once the action is answered.
  std::string text_;
  // Whether the sheet was locked when the action now answered began.
  std::optional<bool> lockedBefore_;
};

}  // namespace rk::web

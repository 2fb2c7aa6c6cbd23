#pragma once
// The lance on the page: several sheets, each the whole window with its own
// platform and form, run by the same program, one on the page at a time
// and the others waiting off it as they were left. The strip above the
// window has a tab for each, reading the mech its two selectors show; a
// sheet lives until its own "終了", kept on this device through every start
// of the page (SheetKeeper), and the page ends when its last sheet ends.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/web/SheetKeeper.h"
#include "console/form/FrmMData.h"
#include "console/platform/web/WebPlatform.h"

namespace rk::web {

class Lance final : public SheetHost {
 public:
  Lance();
  ~Lance() override;
  Lance(const Lance&) = delete;
  Lance& operator=(const Lance&) = delete;

  // The page's start: the sheets kept for this tab, the shown one first,
  // played again; a lance of one fresh sheet when none is kept.
  void Start();
  // Builds the kept sheets not yet built, off the page.
  void Settle();
  // A fresh sheet on the page's own roster, shown: the window as the
  // program starts.
  void Add();
  // A fresh sheet on the roster just dropped on the page, shown.
  void OpenDropped();
  // Shows the sheet at `index` of the strip; `step`: the one that far from
  // the shown one, round the strip.
  void Show(int index);
  void Step(int step);
  // The page's storage failed: the game goes on unkept, and says so.
  void GoUnkept();
  // A dropped roster could not be kept (rk_lance_lost_roster).
  void LoseRoster();

  void KeepSheet(int id, const std::string& text) override;
  void SheetAnswered(int id, bool ended) override;

 private:
  struct Sheet;

  Sheet& Append(int id, std::string roster);
  void Build(Sheet& sheet);
  void Make(Sheet& sheet);
  bool Leaving(Sheet& sheet);
  void Attach(int index);
  void AnnounceShown();
  void DrawStrip();
  void KeepOrder();
  void RemoveEnded();
  int IndexOf(int id) const;
  bool Keeping() const { return !pageDigest_.empty() && keeping_; }

  std::vector<std::unique_ptr<Sheet>> sheets_;
  int shownId_ = -1;
  int nextId_ = 0;
  std::string pageDigest_;
  bool keeping_ = true;
  bool building_ = false;
  // The shown sheet has ended; the one shown in its place is yet to be said.
  bool shownEnded_ = false;
  // The notice for the page as a whole, beside each sheet's own.
  std::u32string pageNotice_;
  // Sheets that ended, waiting to go once their last action is over.
  std::vector<std::unique_ptr<Sheet>> ended_;
};

}  // namespace rk::web

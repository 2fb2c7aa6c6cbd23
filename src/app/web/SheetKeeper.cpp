/*
 * Keeps one sheet's record in step with its window. Once StartAfresh or Replay has shown the form,
 * Heard adds an action's line to `text_`, and Answered hands the whole text to the host or tells
 * it the sheet has ended. An empty `digest_` means nothing is kept, though the host is still told
 * of answers.
 */
#include "app/web/SheetKeeper.h"

#include "app/web/KeptSheet.h"
#include "app/web/LancePage.h"
#include "console/form/SelectionLock.h"

namespace rk::web {
namespace {

void Mark(std::string_view name) { rk_page_mark(name.data(), static_cast<int>(name.size())); }

}  // namespace

SheetKeeper::SheetKeeper(int id, FrmMData& form, WebPlatform& platform, SheetHost& host, std::string digest,
                         bool dropped)
    : id_(id),
      form_(form),
      platform_(platform),
      host_(host),
      cmdSelect_(form.Get<PushButton>("cmdSelect")),
      cboCode_(form.Get<DropDownList>("cboCode")),
      digest_(std::move(digest)),
      dropped_(dropped) {
  platform_.Listen(this);
}

// Uses the platform, so the keeper must go before it.
SheetKeeper::~SheetKeeper() { platform_.Listen(nullptr); }

void SheetKeeper::StartAfresh() {
  form_.Show();
  if (digest_.empty()) return;
  text_ = KeptSheetHeader(digest_, dropped_);
  host_.KeepSheet(id_, text_);
}

void SheetKeeper::Replay(const std::vector<PageAction>& actions) {
  // The file's messages were seen, and the actions heard, when they came.
  platform_.SetQuiet(true);
  form_.Show();
  Mark("rk-replay-start");
  for (const PageAction& action : actions) platform_.Replay(action);
  Mark("rk-replay-end");
  platform_.SetQuiet(false);
  // Set anew, so anything heard during the replay leaves no second copy of the lines.
  text_ = KeptSheetHeader(digest_, dropped_);
  for (const PageAction& action : actions) text_ += KeptActionLine(action);
}

void SheetKeeper::LoseRoster() {
  if (digest_.empty()) return;
  host_.KeepSheet(id_, KeptSheetText({LostPart::Roster, {}, {}}));
  // Cleared after the write, so no later action's record replaces the "lost roster" one.
  digest_.clear();
}

bool SheetKeeper::Locked() const { return SelectionLocked(cmdSelect_); }

void SheetKeeper::Heard(const PageAction& action) {
  // Taken at the first action since the last answer, for Answered to compare with.
  if (!lockedBefore_) lockedBefore_ = Locked();
  if (digest_.empty()) return;
  if (text_.empty()) text_ = KeptSheetHeader(digest_, dropped_);
  text_ += KeptActionLine(action);
}

void SheetKeeper::Answered() {
  if (!lockedBefore_) return;
  const bool lockedBefore = *lockedBefore_;
  lockedBefore_.reset();
  if (form_.GetWindow().Unloaded()) {
    // The sheet has ended: nothing of it is kept.
    digest_.clear();
    host_.SheetAnswered(id_, true);
    return;
  }
  if (!digest_.empty()) {
    // An unlock cuts the record down: with index 2 it becomes the header, "pick cboCode 2" and two
    // "click cmdSelect 0" lines.
    if (lockedBefore && !Locked()) {
      text_ = KeptSheetHeader(digest_, dropped_);
      for (const PageAction& action : ActionsAfterReselect(cboCode_.ListIndex())) text_ += KeptActionLine(action);
    }
    host_.KeepSheet(id_, text_);
  }
  host_.SheetAnswered(id_, false);
}

}  // namespace rk::web

#include "app/web/TabKeeper.h"

#include <cstdlib>

#include "app/web/KeptSheet.h"
#include "app/web/PageSession.h"
#include "console/form/SelectionLock.h"

namespace rk::web {
namespace {

// The notices, one line above the window, when the page starts afresh
// though the tab kept a sheet.
constexpr char32_t kFileChangedNotice[] = U"メックデータファイルが変わったため、最初から始めました。";
constexpr char32_t kRosterLostNotice[] =
    U"ドロップしたファイルは大きすぎてタブに残せなかったため、ページの KOVA.txt で最初から始めました。";
constexpr char32_t kSheetLostNotice[] = U"記録シートがタブに残せない大きさになったため、最初から始めました。";
constexpr char32_t kUnreadableNotice[] = U"タブに残した記録シートを読めなかったため、最初から始めました。";

// Takes ownership of a malloc'ed text: copies it, then frees it. Null becomes an empty string.
std::string Taken(char* text) {
  std::string taken = text ? text : "";
  std::free(text);
  return taken;
}

// Keeps "nothing stored" apart from a stored text that is empty, which Resume would treat as
// unreadable.
std::optional<std::string> KeptText() {
  char* text = rk_session_read();
  if (!text) return std::nullopt;
  return Taken(text);
}

bool Write(const std::string& text) { return rk_session_write(text.data(), static_cast<int>(text.size())) != 0; }

void Notice(const Text& text) {
  const std::string utf8 = ToUtf8(text);
  rk_page_notice(utf8.data(), static_cast<int>(utf8.size()));
}

void Mark(std::string_view name) { rk_page_mark(name.data(), static_cast<int>(name.size())); }

// Why what the tab kept cannot be played on this file; empty when it can.
const char32_t* Unusable(const std::optional<KeptSheet>& kept, const std::string& digest,
                         const WebPlatform& platform) {
  if (!kept) return kUnreadableNotice;
  // Lost records are tested before the digest: theirs is empty, so they would otherwise be
  // reported as a changed file.
  if (kept->lost == LostPart::Roster) return kRosterLostNotice;
  if (kept->lost == LostPart::Sheet) return kSheetLostNotice;
  if (digest.empty() || kept->digest != digest) return kFileChangedNotice;
  // All actions are checked before the first is played, so an unknown one cannot leave a
  // half-rebuilt sheet.
  for (const PageAction& action : kept->actions) {
    if (!platform.Knows(action)) return kUnreadableNotice;
  }
  return nullptr;
}

}  // namespace

TabKeeper::TabKeeper(FrmMData& form, WebPlatform& platform)
    : form_(form),
      platform_(platform),
      cmdSelect_(form.Get<PushButton>("cmdSelect")),
      cboCode_(form.Get<DropDownList>("cboCode")) {
  platform_.Listen(this);
}

// The platform holds a plain pointer to this object, so it must still exist here to let go of it.
TabKeeper::~TabKeeper() { platform_.Listen(nullptr); }

void TabKeeper::Resume() {
  digest_ = Taken(rk_session_digest());
  const std::optional<std::string> text = KeptText();
  if (!text) {
    form_.Show();
    return;
  }
  const std::optional<KeptSheet> kept = ReadKeptSheet(*text);
  if (const char32_t* why = Unusable(kept, digest_, platform_)) {
    // Dropping the old record keeps the notice from returning at the next reload. The digest stays
    // set, so play from here on is recorded under a new header.
    Write({});
    Notice(why);
    form_.Show();
    return;
  }
  // Later actions are appended to the replayed ones, so the record still starts from the untouched
  // sheet.
  text_ = *text;
  Replay(kept->actions);
}

void TabKeeper::Replay(const std::vector<PageAction>& actions) {
  // The file's messages were seen, and the actions heard, when they came.
  platform_.SetQuiet(true);
  form_.Show();
  Mark("rk-replay-start");
  for (const PageAction& action : actions) platform_.Replay(action);
  Mark("rk-replay-end");
  platform_.SetQuiet(false);
  if (form_.GetWindow().Unloaded()) {
    rk_session_forget();
    digest_.clear();
  }
}

void TabKeeper::StartOnDropped(bool rosterKept) {
  Notice({});
  digest_ = Taken(rk_session_digest());
  if (!digest_.empty()) {
    if (rosterKept) {
      Write({});
    } else {
      // The digest is cleared after this write so that later actions cannot overwrite the marker.
      Keep(KeptSheetText({LostPart::Roster, {}, {}}));
      digest_.clear();
    }
  }
  form_.Show();
}

bool TabKeeper::Locked() const { return SelectionLocked(cmdSelect_); }

void TabKeeper::Heard(const PageAction& action) {
  if (digest_.empty()) return;
  // Only the first action since the last answer sets this, so several heard together are compared
  // with the state before them all.
  if (!lockedBefore_) lockedBefore_ = Locked();
  if (text_.empty()) text_ = KeptSheetHeader(digest_);
  text_ += KeptActionLine(action);
}

void TabKeeper::Answered() {
  if (digest_.empty() || !lockedBefore_) return;
  const bool lockedBefore = *lockedBefore_;
  lockedBefore_.reset();
  if (form_.GetWindow().Unloaded()) {
    // The program has ended: nothing of it is kept.
    rk_session_forget();
    Notice({});
    digest_.clear();
    return;
  }
  // Going from locked to unlocked means the game was given up. The record shrinks to two header
  // lines and three actions, however long it was, so it does not grow from game to game.
  if (lockedBefore && !Locked()) {
    text_ = KeptSheetHeader(digest_);
    for (const PageAction& action : ActionsAfterReselect(cboCode_.ListIndex())) text_ += KeptActionLine(action);
  }
  Keep(text_);
}

// When the tab's storage will not take the sheet, the next start says so,
// and nothing more of it is kept.
void TabKeeper::Keep(const std::string& text) {
  if (Write(text)) return;
  // The short marker may fit where the sheet did not. If it is refused too, the empty write
  // removes the older record, which would otherwise be replayed as if current.
  if (!Write(KeptSheetText({LostPart::Sheet, {}, {}}))) Write({});
  digest_.clear();
}

}  // namespace rk::web

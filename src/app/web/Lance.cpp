#include "app/web/Lance.h"

#include <emscripten/eventloop.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/web/KeptSheet.h"
#include "app/web/LancePage.h"
#include "mechdata/MechDataFile.h"
#include "console/platform/web/DomCalls.h"

namespace rk::web {
namespace {

// The strip's own texts.
constexpr char32_t kStripName[] = U"記録シート";
constexpr char32_t kAddCaption[] = U"シートを追加";
// A tab's text when its selectors show no mech (no data file).
constexpr char32_t kNoMech[] = U"メックなし";

// Why a sheet starts afresh though the page kept it: one line above the
// window, while that sheet is shown.
constexpr char32_t kFileChangedNotice[] = U"メックデータファイルが変わったため、最初から始めました。";
constexpr char32_t kRosterLostNotice[] =
    U"ドロップしたファイルは大きすぎて残せなかったため、ページの KOVA.txt で最初から始めました。";
constexpr char32_t kSheetLostNotice[] = U"記録シートが残せない大きさになったため、最初から始めました。";
constexpr char32_t kUnreadableNotice[] = U"この端末に残した記録シートを読めなかったため、最初から始めました。";
// The device keeps nothing for the page: the game goes on all the same.
constexpr char32_t kUnkeptNotice[] = U"この端末に記録シートを残せないため、残さずに続けます。";

std::string Taken(char* text) {
  std::string taken = text ? text : "";
  std::free(text);
  return taken;
}

int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Notice(TextView text) {
  const std::string utf8 = ToUtf8(text);
  rk_page_notice(utf8.data(), Size(utf8));
}

bool HasRoster(const std::string& digest) { return rk_lance_has_roster(digest.data(), Size(digest)) != 0; }

struct Freed {
  void operator()(char* bytes) const { std::free(bytes); }
};

// A sheet's roster, read as the desktop reads its file: the dropped roster of
// that digest, or the page's own for none; missing when the page has none.
MechDataFile RosterFile(const std::string& digest) {
  int size = 0;
  const std::unique_ptr<char, Freed> bytes(rk_lance_roster(digest.data(), Size(digest), &size));
  if (!bytes) return {};
  return {DataFileStatus::Read, ParseMechDataBytes(std::string_view(bytes.get(), static_cast<std::size_t>(size)))};
}

// "4 枚中 2 枚目"
Text PlaceText(int index, int count) {
  return FromUtf8(std::to_string(count)) + U" 枚中 " + FromUtf8(std::to_string(index + 1)) + U" 枚目";
}

}  // namespace

struct Lance::Sheet {
  int id = 0;
  // The dropped roster's digest; empty for the page's own.
  std::string roster;
  // What the page kept of it, until it is built.
  std::optional<std::string> kept;
  Text label;
  Text notice;
  std::unique_ptr<WebPlatform> platform;
  std::unique_ptr<FrmMData> form;
  std::unique_ptr<SheetKeeper> keeper;

  bool Built() const { return form != nullptr; }

  // The code and the name its two selectors show.
  Text Label() const {
    if (!Built()) return label;
    const Text code = form->Get<DropDownList>("cboCode").SelectedText();
    const Text name = form->Get<DropDownList>("cboName").SelectedText();
    if (code.empty() && name.empty()) return kNoMech;
    return code + U" " + name;
  }

  // The keeper goes first, then the form, whose controls live in the
  // platform.
  ~Sheet() {
    keeper.reset();
    form.reset();
    platform.reset();
  }
};

Lance::Lance() = default;
Lance::~Lance() = default;

Lance::Sheet& Lance::Append(int id, std::string roster) {
  auto sheet = std::make_unique<Sheet>();
  sheet->id = id;
  sheet->roster = std::move(roster);
  nextId_ = std::max(nextId_, id + 1);
  sheets_.push_back(std::move(sheet));
  return *sheets_.back();
}

int Lance::IndexOf(int id) const {
  for (std::size_t k = 0; k < sheets_.size(); ++k) {
    if (sheets_[k]->id == id) return static_cast<int>(k);
  }
  return -1;
}

void Lance::Start() {
  {
    const std::string name = ToUtf8(kStripName);
    const std::string add = ToUtf8(kAddCaption);
    rk_strip_texts(name.data(), Size(name), add.data(), Size(add));
  }
  pageDigest_ = Taken(rk_lance_page_digest());
  if (rk_lance_refused()) {
    keeping_ = false;
    pageNotice_ = kUnkeptNotice;
  }
  const int count = rk_lance_kept_count();
  for (int k = 0; k < count; ++k) {
    Sheet& sheet = Append(rk_lance_kept_id(k), {});
    sheet.kept = Taken(rk_lance_kept_text(k));
    sheet.label = FromUtf8(Taken(rk_lance_kept_label(k)));
  }
  if (sheets_.empty()) {
    Build(Append(nextId_, {}));
    Attach(0);
  } else {
    const int shown = std::max(0, IndexOf(rk_lance_kept_shown()));
    Build(*sheets_[static_cast<std::size_t>(shown)]);
    Attach(shown);
  }
  KeepOrder();
}

void Lance::Settle() {
  std::vector<int> ids;
  for (const auto& sheet : sheets_) {
    if (!sheet->Built()) ids.push_back(sheet->id);
  }
  for (const int id : ids) {
    const int index = IndexOf(id);
    if (index >= 0) Build(*sheets_[static_cast<std::size_t>(index)]);
  }
  DrawStrip();
}

// The window on its roster, played again from what the page kept of it;
// afresh, with a notice saying why, when what was kept cannot be played.
void Lance::Build(Sheet& sheet) {
  const std::optional<std::string> text = std::move(sheet.kept);
  sheet.kept.reset();
  std::optional<KeptSheet> kept = text ? ReadKeptSheet(*text) : std::nullopt;
  const char32_t* why = nullptr;
  if (text && !kept) {
    why = kUnreadableNotice;
  } else if (!kept) {
  } else if (kept->lost == LostPart::Roster) {
    why = kRosterLostNotice;
  } else if (kept->lost == LostPart::Sheet) {
    why = kSheetLostNotice;
  } else if (kept->dropped && !HasRoster(kept->digest)) {
    why = kRosterLostNotice;
  } else if (!kept->dropped && (pageDigest_.empty() || kept->digest != pageDigest_)) {
    why = kFileChangedNotice;
  }
  sheet.roster = !why && kept && kept->dropped ? kept->digest : std::string();
  Make(sheet);
  if (!why && kept) {
    for (const PageAction& action : kept->actions) {
      if (!sheet.platform->Knows(action)) why = kUnreadableNotice;
    }
  }
  sheet.notice = why ? Text(why) : Text();
  if (why || !kept) {
    sheet.keeper->StartAfresh();
    return;
  }
  building_ = true;
  sheet.keeper->Replay(kept->actions);
  building_ = false;
  if (!sheet.form->GetWindow().Unloaded()) return;
  // Played again, it ended itself: no sheet this page kept does that.
  sheet.keeper.reset();
  sheet.form.reset();
  sheet.platform.reset();
  sheet.roster.clear();
  Make(sheet);
  sheet.notice = kUnreadableNotice;
  sheet.keeper->StartAfresh();
}

// The sheet's window on its roster, not yet shown.
void Lance::Make(Sheet& sheet) {
  const bool dropped = !sheet.roster.empty();
  const std::string digest = !Keeping() ? std::string() : dropped ? sheet.roster : pageDigest_;
  sheet.platform = std::make_unique<WebPlatform>();
  sheet.form = std::make_unique<FrmMData>(*sheet.platform, [roster = sheet.roster] { return RosterFile(roster); });
  sheet.keeper = std::make_unique<SheetKeeper>(sheet.id, *sheet.form, *sheet.platform, *this, digest, dropped);
  sheet.platform->GetWebWindow()->OnLeaving([this, &sheet] { return Leaving(sheet); });
}

bool Lance::Leaving(Sheet& sheet) {
  if (building_) return true;
  if (sheets_.size() < 2) return false;
  const int index = IndexOf(sheet.id);
  if (sheet.id == shownId_) {
    shownEnded_ = true;
    Attach(index + 1 < static_cast<int>(sheets_.size()) ? index + 1 : index - 1);
  }
  return true;
}

void Lance::Attach(int index) {
  Sheet& sheet = *sheets_[static_cast<std::size_t>(index)];
  if (!sheet.Built()) Build(sheet);
  shownId_ = sheet.id;
  sheet.platform->Attach();
  Notice(!sheet.notice.empty() ? sheet.notice : pageNotice_);
  DrawStrip();
}

void Lance::Show(int index) {
  if (index < 0 || index >= static_cast<int>(sheets_.size())) return;
  if (sheets_[static_cast<std::size_t>(index)]->id == shownId_) return;
  Attach(index);
  KeepOrder();
  rk_page_mark("rk-sheet-shown", 14);
}

void Lance::Step(int step) {
  const int count = static_cast<int>(sheets_.size());
  if (count < 2) return;
  const int index = ((IndexOf(shownId_) + step) % count + count) % count;
  Show(index);
  AnnounceShown();
}

// The key moves the keyboard into the window, the add button keeps it, and
// an ended sheet hands it to a tab the screen reader may not hear arrive:
// the sheet's tab and place are said, as the strip's tab would say them.
void Lance::AnnounceShown() {
  const int index = IndexOf(shownId_);
  if (index < 0) return;
  const Sheet& sheet = *sheets_[static_cast<std::size_t>(index)];
  dom::Announce(sheet.Label() + U"、" + PlaceText(index, static_cast<int>(sheets_.size())));
}

void Lance::Add() {
  Build(Append(nextId_, {}));
  Show(static_cast<int>(sheets_.size()) - 1);
  AnnounceShown();
}

void Lance::OpenDropped() {
  const std::string digest = Taken(rk_lance_dropped_digest());
  Sheet& sheet = Append(nextId_, digest);
  Make(sheet);
  sheet.keeper->StartAfresh();
  Show(static_cast<int>(sheets_.size()) - 1);
}

void Lance::GoUnkept() {
  if (!keeping_) return;
  keeping_ = false;
  for (const auto& sheet : sheets_) {
    if (sheet->keeper) sheet->keeper->StopKeeping();
  }
  pageNotice_ = kUnkeptNotice;
  const int shown = IndexOf(shownId_);
  if (shown >= 0 && sheets_[static_cast<std::size_t>(shown)]->notice.empty()) Notice(pageNotice_);
}

void Lance::LoseRoster() {
  const std::string digest = Taken(rk_lance_lost_roster());
  for (const auto& sheet : sheets_) {
    if (sheet->keeper && sheet->roster == digest) sheet->keeper->LoseRoster();
  }
}

void Lance::KeepSheet(int id, const std::string& text) {
  if (!Keeping()) return;
  const int index = IndexOf(id);
  if (index < 0) return;
  const Sheet& sheet = *sheets_[static_cast<std::size_t>(index)];
  const std::string label = ToUtf8(sheet.Label());
  rk_lance_keep_sheet(id, text.data(), Size(text), label.data(), Size(label), sheet.roster.data(),
                      Size(sheet.roster));
}

void Lance::SheetAnswered(int id, bool ended) {
  const int index = IndexOf(id);
  if (index < 0) return;
  if (!ended) {
    DrawStrip();
    return;
  }
  if (sheets_.size() < 2) {
    // The last sheet: the page ends, and nothing of the lance is kept.
    rk_lance_forget();
    rk_strip_done(0, -1);
    Notice({});
    return;
  }
  if (Keeping()) rk_lance_forget_sheet(id);
  ended_.push_back(std::move(sheets_[static_cast<std::size_t>(index)]));
  sheets_.erase(sheets_.begin() + index);
  KeepOrder();
  DrawStrip();
  // The keyboard is on the tab of the sheet shown in its place; a screen
  // reader hears that tab and its place said, as after the keys that move
  // between sheets.
  if (shownEnded_) {
    shownEnded_ = false;
    AnnounceShown();
  }
  // The ended sheet's window goes once the action that ended it is over.
  emscripten_set_timeout([](void* lance) { static_cast<Lance*>(lance)->RemoveEnded(); }, 0, this);
}

void Lance::RemoveEnded() {
  ended_.clear();
  dom::Flush();
}

void Lance::KeepOrder() {
  if (!Keeping()) return;
  std::vector<int> ids;
  for (const auto& sheet : sheets_) ids.push_back(sheet->id);
  rk_lance_keep_order(ids.data(), static_cast<int>(ids.size()), shownId_);
}

void Lance::DrawStrip() {
  const int count = static_cast<int>(sheets_.size());
  for (int k = 0; k < count; ++k) {
    const std::string label = ToUtf8(sheets_[static_cast<std::size_t>(k)]->Label());
    const std::string place = ToUtf8(PlaceText(k, count));
    rk_strip_tab(k, label.data(), Size(label), place.data(), Size(place));
  }
  rk_strip_done(count, IndexOf(shownId_));
}

}  // namespace rk::web

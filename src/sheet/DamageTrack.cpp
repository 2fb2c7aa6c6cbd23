#include "sheet/DamageTrack.h"

#include <optional>
#include <vector>

#include "mechdata/NumberReading.h"
#include "sheet/Look.h"
#include "sheet/SlotTable.h"

namespace rk {
namespace {

bool IsFacing(int facing) { return facing >= 0 && facing < kFacingCount; }

// Entries "from".."to" as one batch, so a long track is appended at once.
std::vector<Text> NumberEntries(int from, int to) {
  std::vector<Text> entries;
  if (to >= from) entries.reserve(static_cast<std::size_t>(to - from + 1));
  for (int k = from; k <= to; ++k) entries.push_back(DecimalText(k));
  return entries;
}

// What a track shows of the range its position lies in, one row per range.
constexpr Look kEmptyLook{colours::kLightCyan, U""};
constexpr Look kArmourLook{colours::kLightCyan, U"装甲"};
constexpr Look kStructureLook{colours::kLightYellow, U"内部構造"};
constexpr Look kDestroyedLook{colours::kRed, U"破壊"};

}  // namespace

void ShowEmptyTrack(DropDownList& track) { ShowLook(track, kEmptyLook); }

void FillTrackStructure(SheetWindow& w, std::int16_t facing, std::int16_t structure) {
  if (!IsFacing(facing)) return;
  DropDownList& track = *w.cboMData[facing];
  track.Clear();
  // A location without structure still has its "0", the destroyed entry.
  const int s = structure < 0 ? 0 : structure;
  track.AddItems(NumberEntries(0, s));
  track.SetListIndex(track.ListCount() - 1);
}

void AppendTrackArmor(SheetWindow& w, std::int16_t facing, std::int16_t armour) {
  if (!IsFacing(facing)) return;
  DropDownList& track = *w.cboMData[facing];
  track.AddItems(NumberEntries(1, armour));
  track.SetListIndex(track.ListCount() - 1);
}

void DamageTrackClick(SheetWindow& w, std::int16_t index) {
  if (!IsFacing(index)) return;
  DropDownList& track = *w.cboMData[index];
  const int p = track.ListIndex();
  if (p == 0) {
    ShowLook(track, kDestroyedLook);
    return;
  }
  // Structure entries read their own position; armour entries start again
  // at 1 behind them. A track without a position is shown as an empty one,
  // in the armour's colour.
  if (ReadLeadingNumber(track.SelectedText()) != p) {
    ShowLook(track, p < 0 ? kEmptyLook : kArmourLook);
    return;
  }
  // The last track is filled last: while it is empty the sheet is still
  // being built and a torso partner may not have its entries yet.
  if (w.cboMData.back()->ListCount() >= 1) {
    if (const std::optional<int> partnerTrack = TorsoPartner(index)) {
      DropDownList& partner = *w.cboMData[*partnerTrack];
      if (partner.ListCount() > p) partner.SetListIndex(p);
    }
  }
  ShowLook(track, kStructureLook);
}

}  // namespace rk

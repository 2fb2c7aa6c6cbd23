#include "sheet/EquipmentDecoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "mechdata/NumberReading.h"
#include "sheet/AmmoCounter.h"
#include "sheet/EquipmentCodes.h"
#include "sheet/SlotTable.h"

namespace rk {
namespace {

// Counts, tallies and rounds are 16-bit values on the sheet; anything larger
// stops at the largest value instead of wrapping round.
std::int16_t Saturate(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);  // halves to even
  return static_cast<std::int16_t>(std::clamp(rounded, -32768.0, 32767.0));
}

std::int16_t Saturate(long long value) {
  return static_cast<std::int16_t>(std::clamp(value, -32768LL, 32767LL));
}

bool IsFacing(int facing) { return facing >= 0 && facing < kFacingCount; }

// Working state of one decoding; fresh and zero on every call.
struct DecodingState {
  std::array<std::array<std::int16_t, kFacingCount>, kAmmoKindCount> AmmoTally{};
  double mgTotal = 0.0;
  std::array<std::int16_t, kFacingCount> heatSinks{};
  std::array<std::int16_t, kFacingCount> jumpJets{};
  std::array<std::int16_t, kFacingCount> hatchets{};
};

// One triple cut from the front of the equipment text. A field that has no
// value leaves its optional empty.
struct EquipmentEntry {
  std::optional<std::int16_t> code;
  Text amount;
  std::optional<std::int16_t> facing;
};

// Cuts the text before the first comma off `rest`, comma included.
// Returns nothing, and leaves `rest` alone, when there is no comma. `rest`
// is a view, so a long text is cut in time proportional to its length.
std::optional<Text> CutField(TextView& rest) {
  const std::size_t comma = rest.find(U',');
  if (comma == TextView::npos) return std::nullopt;
  Text field(rest.substr(0, comma));
  rest.remove_prefix(comma + 1);
  return field;
}

// Works out the steps of one decoding; touches no control.
class EquipmentPlanner {
 public:
  explicit EquipmentPlanner(TextView equipment) : rest_(equipment) {}

  std::vector<EquipmentStep> Run() && {
    Scan();
    PlaceAmmunition();
    PlaceCounted(state_.heatSinks, U"HS", nullptr);
    PlaceCounted(state_.jumpJets, U"JJ", nullptr);
    PlaceCounted(state_.hatchets, U"Hatchet", U"Hatchet/");
    return std::move(steps_);
  }

 private:
  void Skip(const char32_t* why) { steps_.emplace_back(SkippedEntry{entryNumber_, why}); }

  void Place(int facing, std::int16_t count, const char32_t* slotText, const char32_t* weaponsListText,
             std::optional<AmmoBin> ammo = std::nullopt) {
    steps_.emplace_back(SlotPlacement{static_cast<std::int16_t>(facing), count, slotText, weaponsListText, ammo});
  }

  void Scan() {
    while (rest_.find(U',') != Text::npos) {
      const Text codeText = *CutField(rest_);
      const std::optional<Text> amount = CutField(rest_);
      if (!amount) {
        // A code and an amount with no comma after it: no whole entry is
        // left, so the scan ends as it would at any other leftover text.
        Skip(U"数量の後にカンマがありません");
        return;
      }
      EquipmentEntry entry{ReadWholeNumber(codeText), *amount, std::nullopt};
      if (const std::optional<Text> facing = CutField(rest_)) {
        entry.facing = ReadWholeNumber(*facing);
      } else {
        // The last facing may stand without a comma; what follows its
        // number is ignored. That uses up the text, so the scan ends.
        entry.facing = RoundToInt16(ReadLeadingNumber(rest_));
        rest_ = {};
      }
      Handle(entry);
      ++entryNumber_;
    }
    if (!rest_.empty()) Skip(U"カンマのない余りの文字列です");
  }

  void Handle(const EquipmentEntry& entry) {
    if (!entry.code) return Skip(U"コードが読めません");
    const EquipmentCode* code = FindEquipmentCode(*entry.code);
    if (!code) return Skip(U"不明なコードです");
    if (!entry.facing) return Skip(U"取付位置が読めません");
    const int f = *entry.facing;
    // An item must name where it sits: with no such facing it would land in,
    // and be listed under, whatever location came before it.
    if (!IsFacing(f)) return Skip(U"取付位置が範囲外です");

    switch (code->handling) {
      case EquipmentHandling::PlacedAtOnce:
        Place(f, static_cast<std::int16_t>(code->slots), code->slotText, code->weaponsListText);
        break;
      case EquipmentHandling::Ammunition:
        TallyAmmunition(*entry.code - kFirstAmmoCode, f, entry.amount);
        break;
      case EquipmentHandling::JumpJet:
        Increment(state_.jumpJets[f]);
        break;
      case EquipmentHandling::HeatSink:
        Increment(state_.heatSinks[f]);
        break;
      case EquipmentHandling::Hatchet:
        Increment(state_.hatchets[f]);
        break;
    }
  }

  static void Increment(std::int16_t& count) { count = Saturate(count + 1LL); }

  void TallyAmmunition(int kind, int f, const Text& amount) {
    const double tons = ReadLeadingNumber(amount);
    // Ammunition cannot be taken away: a negative tonnage adds nothing.
    if (tons < 0.0) return Skip(U"弾薬の数量が負です");
    std::int16_t& tally = state_.AmmoTally[kind][f];
    if (kind == kMgAmmoKind) {
      state_.mgTotal += tons;
      // Half a ton, written exactly so, still fills a whole slot.
      if (amount == U"0.5") {
        tally = Saturate(tally + 1LL);
        return;
      }
    }
    tally = Saturate(tally + tons);
  }

  void PlaceAmmunition() {
    int bin = 0;
    for (int k = 0; k < kAmmoKindCount; ++k) {
      for (int f = 0; f < kFacingCount; ++f) {
        const std::int16_t tally = state_.AmmoTally[k][f];
        if (tally == 0) continue;
        const char32_t* slotText =
            k == kMgAmmoKind && state_.mgTotal == 0.5 ? kHalfTonMgSlotText : AmmoKindOf(k).slotText;
        Place(f, tally, slotText, nullptr, AmmoBin{bin++, k, Rounds(k, tally)});
      }
    }
  }

  // Every MG bin shows the rounds of the whole MG tonnage.
  std::int16_t Rounds(int kind, std::int16_t tally) const {
    if (kind == kMgAmmoKind) return Saturate(state_.mgTotal * AmmoKindOf(kMgAmmoKind).roundsPerTon);
    return Saturate(static_cast<long long>(tally) * AmmoKindOf(kind).roundsPerTon);
  }

  void PlaceCounted(const std::array<std::int16_t, kFacingCount>& counts, const char32_t* slotText,
                    const char32_t* weaponsListText) {
    for (int f = 0; f < kFacingCount; ++f) {
      if (counts[f] != 0) Place(f, counts[f], slotText, weaponsListText);
    }
  }

  TextView rest_;  // what is left of the text
  DecodingState state_;
  int entryNumber_ = 0;
  std::vector<EquipmentStep> steps_;
};

// One placement on the window. A bin is shown before its slots are written
// and labelled and filled after, so that its label ends with the location
// just set.
void CarryOut(SheetWindow& w, const SlotPlacement& placement) {
  const bool binShown = placement.ammo && placement.ammo->bin < kAmmoBinCount;
  const std::size_t bin = binShown ? static_cast<std::size_t>(placement.ammo->bin) : 0;
  if (binShown) {
    w.lblWeapon[bin]->SetVisible(true);
    w.cboWeapon[bin]->SetVisible(true);
  }
  SetGBLocation(w, placement.facing);
  PlaceInSlots(w, placement.count, placement.slotText);
  if (placement.weaponsListText) w.lstWeapon->AddItem(placement.weaponsListText + w.sGBName);
  if (binShown) {
    w.lblWeapon[bin]->SetCaption(AmmoKindOf(placement.ammo->kind).labelText + w.sGBName);
    FillAmmoCounter(w, static_cast<std::int16_t>(bin), placement.ammo->rounds);
  }
}

}  // namespace

std::vector<EquipmentStep> PlanEquipment(TextView equipment) { return EquipmentPlanner(equipment).Run(); }

void DecodeEquipment(SheetWindow& w, std::int16_t index) {
  if (index < 0 || index >= kMechTableSize) return;
  ResetNextFreeSlots(w);
  ClearFreeSlots(w);
  // The plan is whole before the first placement raises an event (a
  // counter's Click), so it reads the record's text in place, with no
  // working copy.
  const std::vector<EquipmentStep> steps = PlanEquipment(w.mBase->MechTable[index].sEquipment);
  w.lstWeapon->Clear();
  HideAmmoBins(w, BinEntries::Kept);
  for (const EquipmentStep& step : steps) {
    if (const SlotPlacement* placement = std::get_if<SlotPlacement>(&step)) CarryOut(w, *placement);
  }
}

}  // namespace rk

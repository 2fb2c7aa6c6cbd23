#include "sheet/EquipmentDecoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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
// Returns nothing, and leaves `rest` alone, when there is no comma.
std::optional<Text> CutField(Text& rest) {
  const std::size_t comma = rest.find(U',');
  if (comma == Text::npos) return std::nullopt;
  Text field = rest.substr(0, comma);
  rest.erase(0, comma + 1);
  return field;
}

class EquipmentDecoder {
 public:
  EquipmentDecoder(SheetWindow& w, Text equipment) : w_(w), rest_(std::move(equipment)) {}

  void Run() {
    Scan();
    PlaceAmmunition();
    PlaceCounted(state_.heatSinks, U"HS", nullptr);
    PlaceCounted(state_.jumpJets, U"JJ", nullptr);
    PlaceCounted(state_.hatchets, U"Hatchet", U"Hatchet/");
  }

 private:
  void Skip(const char32_t* why) {
    if (w_.observer) w_.observer->EntrySkipped(entryNumber_, why);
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
        rest_.clear();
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
        SetGBLocation(w_, entry.facing.value());
        PlaceInSlots(w_, static_cast<std::int16_t>(code->slots), code->slotText);
        if (code->weaponsListText) w_.lstWeapon->AddItem(code->weaponsListText + w_.sGBName);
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
        const AmmoKind& kind = AmmoKindOf(k);
        const Text slotText =
            k == kMgAmmoKind && state_.mgTotal == 0.5 ? kHalfTonMgSlotText : kind.slotText;
        if (bin >= kAmmoBinCount) {
          // No seventh bin: the ammunition still takes its slots, so that
          // everything placed after it stays on its own lines.
          SetGBLocation(w_, static_cast<std::int16_t>(f));
          PlaceInSlots(w_, tally, slotText);
          if (w_.observer) w_.observer->BinDropped(k, f, tally);
          continue;
        }
        w_.lblWeapon[bin]->SetVisible(true);
        w_.cboWeapon[bin]->SetVisible(true);
        SetGBLocation(w_, static_cast<std::int16_t>(f));
        PlaceInSlots(w_, tally, slotText);
        w_.lblWeapon[bin]->SetCaption(kind.labelText + w_.sGBName);
        FillAmmoCounter(w_, static_cast<std::int16_t>(bin), Rounds(k, tally));
        ++bin;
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
      if (counts[f] == 0) continue;
      SetGBLocation(w_, static_cast<std::int16_t>(f));
      PlaceInSlots(w_, counts[f], slotText);
      if (weaponsListText) w_.lstWeapon->AddItem(weaponsListText + w_.sGBName);
    }
  }

  SheetWindow& w_;
  Text rest_;
  DecodingState state_;
  int entryNumber_ = 0;
};

}  // namespace

void DecodeEquipment(SheetWindow& w, std::int16_t index) {
  if (index < 0 || index >= kMechTableSize) return;
  ResetNextFreeSlots(w);
  ClearFreeSlots(w);
  Text equipment = w.mBase->MechTable[index].sEquipment;
  w.lstWeapon->Clear();
  for (int i = 0; i < kAmmoBinCount; ++i) {
    w.lblWeapon[i]->SetVisible(false);
    w.cboWeapon[i]->SetVisible(false);
  }
  EquipmentDecoder(w, std::move(equipment)).Run();
}

}  // namespace rk

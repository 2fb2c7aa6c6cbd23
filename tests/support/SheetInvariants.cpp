/*
 * Compares a record sheet's controls with the record it was built from and reports the first
 * mismatch as text; an empty string means that all agreed. BrokenSheetInvariant runs one check per
 * track, then those for ammunition bins, slot lists, hit boxes and number fields, reading the
 * controls and changing nothing. What a slot line should look like comes from templates and item
 * texts built once and kept in static storage. BrokenWhilePlaying drives a sheet through picks and
 * double-clicks and calls the same checker after each action, so it needs in-memory controls.
 */
#include "support/SheetInvariants.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <set>
#include <vector>

#include "console/platform/memory/MemoryPlatform.h"
#include "mechdata/NumberReading.h"
#include "sheet/AmmoCounter.h"
#include "sheet/CriticalHits.h"
#include "sheet/EquipmentCodes.h"
#include "sheet/SlotTable.h"

namespace rk::test {
namespace {

const Text kHitMark = U"致命的命中";

std::string Where(const char* group, int index) {
  return std::string(group) + "(" + std::to_string(index) + ")";
}

// The first position whose entry is not the decimal text of expected(k), or
// -1. A long list may be sampled: its start, its end, and the stretch around
// `seam`, where one run of numbers gives way to the next.
int FirstWrongEntry(const DropDownList& list, const std::function<int(int)>& expected, int seam, bool sample) {
  constexpr int kWhole = 4096;
  constexpr int kEdge = 512;
  const int count = list.ListCount();
  auto wrong = [&](int k) { return list.ItemText(k) != DecimalText(expected(k)); };
  for (int k = 0; k < count; ++k) {
    // For 20000 entries with the seam at 10000, positions 0 to 511, 9488 to 10512 and 19488 to
    // 19999 are compared. Lists of up to 4096 entries are compared whole even when sampling is on.
    const bool kept = !sample || count <= kWhole || k < kEdge || k >= count - kEdge || std::abs(k - seam) <= kEdge;
    if (!kept) {
      // The loop's ++k follows the continue, so k is set one short: in that example 512 jumps to
      // 9487 and the next round tests 9488.
      k = k < seam - kEdge ? seam - kEdge - 1 : count - kEdge - 1;  // on to the next kept stretch
      continue;
    }
    if (wrong(k)) return k;
  }
  return -1;
}

const std::vector<Text>& TemplateOf(int bodyLocation) {
  // Built on first use by running AddSlotTemplate on an empty in-memory list for each body
  // location, so the expected lines follow the sheet's own template. Callers get a reference to
  // the static copy.
  static const std::array<std::vector<Text>, kBodyLocationCount> templates = [] {
    std::array<std::vector<Text>, kBodyLocationCount> out;
    for (int b = 0; b < kBodyLocationCount; ++b) {
      MemoryListBox blank{ControlSpec{}};
      AddSlotTemplate(blank, b);
      out[static_cast<std::size_t>(b)] = blank.Lines();
    }
    return out;
  }();
  return templates[static_cast<std::size_t>(bodyLocation)];
}

// Every text the decoding can write behind a slot prefix.
const std::set<Text>& PlacedTexts() {
  static const std::set<Text> texts = [] {
    std::set<Text> out{kHalfTonMgSlotText, U"HS", U"JJ", U"Hatchet"};
    for (int code = 0; code < kEquipmentCodeCount; ++code) {
      const EquipmentCode* entry = FindEquipmentCode(code);
      if (entry && entry->slotText) out.insert(entry->slotText);
    }
    for (int kind = 0; kind < kAmmoKindCount; ++kind) out.insert(AmmoKindOf(kind).slotText);
    return out;
  }();
  return texts;
}

std::string CheckTrack(const SheetWindow& w, int t, const MechRecord* shown, bool allEntries, bool sample) {
  const DropDownList& track = *w.cboMData[t];
  const int p = track.ListIndex();
  if (!shown) {
    if (track.ListCount() != 0) return Where("cboMData", t) + " holds entries on a blank sheet";
    if (track.BackColor() != colours::kLightCyan) return Where("cboMData", t) + " is not light cyan on a blank sheet";
    if (!track.Description().empty()) return Where("cboMData", t) + " describes a range on a blank sheet";
    return {};
  }
  const int s = shown->iStructure[FacingBodyLocation(t)];
  const int a = shown->iArmor[t];
  const int count = track.ListCount();
  // Structure 3 and armour 6 need 3 + 1 + 6 = 10 entries, the 1 being the "0" entry. Negative
  // counts add nothing, and with structure below zero the "0" itself may be absent, so -2 and 4
  // allow five entries or four.
  if (count != std::max(s, 0) + 1 + std::max(a, 0) && !(s < 0 && count == std::max(a, 0))) {
    return Where("cboMData", t) + " holds " + std::to_string(count) + " entries for structure " +
           std::to_string(s) + " and armour " + std::to_string(a);
  }
  if (p < -1 || p >= count || (p == -1 && count != 0)) {
    return Where("cboMData", t) + " stands at position " + std::to_string(p);
  }
  // The selection rule colours the track by the range of its position, and
  // names the range in the same words for a screen reader.
  Colour colour = colours::kLightCyan;
  Text range = p > 0 ? U"装甲" : U"";
  if (p == 0) {
    colour = colours::kRed;
    range = U"破壊";
  } else if (p > 0 && ReadLeadingNumber(track.ItemText(p)) == p) {
    // An entry that reads as its own position is taken as structure. With structure 3 and armour
    // 6, position 3 reads "3" and is yellow, while position 9 reads "6" and keeps the light cyan
    // of armour.
    colour = colours::kLightYellow;
    range = U"内部構造";
  }
  if (track.BackColor() != colour) return Where("cboMData", t) + " has the wrong colour for position " + std::to_string(p);
  if (track.Description() != range) return Where("cboMData", t) + " describes another range than its colour shows";
  if (!allEntries) return {};

  // Structure "0".."s", then armour "1".."a". A structure count below zero
  // may leave the track without its "0" (then the count tells) or keep it.
  const int top = s < 0 && count == std::max(a, 0) ? -1 : std::max(s, 0);
  // top is the position of the last structure entry: with structure 3, position 3 expects 3 and
  // position 4 expects 1. Where the "0" is missing top is -1, so position 0 expects 1.
  const auto expected = [top](int k) { return k <= top ? k : k - top; };
  if (const int k = FirstWrongEntry(track, expected, top, sample); k >= 0) {
    return Where("cboMData", t) + " entry " + std::to_string(k) + " is not structure 0.." + std::to_string(s) +
           " then armour 1.." + std::to_string(a);
  }
  return {};
}

std::string CheckBins(const SheetWindow& w, const MechRecord* shown, bool allEntries, bool sample) {
  bool hiddenSeen = false;
  for (int i = 0; i < kAmmoBinCount; ++i) {
    const Label& label = *w.lblWeapon[i];
    const DropDownList& counter = *w.cboWeapon[i];
    if (label.Visible() != counter.Visible()) return "label and counter of bin " + std::to_string(i) + " are not shown together";
    // Beyond matching visibility, a hidden bin or a blank sheet is held only to an empty counter;
    // the colour, words and caption rules below are skipped.
    if (!counter.Visible() || !shown) {
      if (counter.ListCount() != 0) return Where("cboWeapon", i) + " holds entries while hidden or on a blank sheet";
      hiddenSeen = hiddenSeen || !counter.Visible();
      continue;
    }
    // Bins are used from bin 0 on.
    if (hiddenSeen) return "bin " + std::to_string(i) + " is shown after a hidden bin";
    if (allEntries && FirstWrongEntry(counter, [](int k) { return k; }, 0, sample) >= 0) {
      return Where("cboWeapon", i) + " holds entries other than 0..n";
    }
    const int p = counter.ListIndex();
    if (p < -1 || p >= counter.ListCount() || (p == -1 && counter.ListCount() != 0)) {
      return Where("cboWeapon", i) + " stands at position " + std::to_string(p);
    }
    const Colour colour = p == 0 ? colours::kRed : colours::kWindowBackground;
    if (counter.BackColor() != colour) return Where("cboWeapon", i) + " has the wrong colour for position " + std::to_string(p);
    // The words go with the colour; an empty counter the rule never coloured
    // has none.
    const Text words = p == 0 ? U"弾切れ" : U"残弾あり";
    if (counter.Description() != words && !(p == -1 && counter.Description().empty())) {
      return Where("cboWeapon", i) + " describes another state than its colour shows";
    }
    if (!label.Caption().starts_with(U"弾薬：")) return Where("lblWeapon", i) + " is shown without an ammunition caption";
  }
  return {};
}

// Holds each slot line against the template line at the same index: the prefix may never change, a
// free line takes only known item texts or a hit mark, and a fixed line changes only by a hit,
// apart from the head's overrun lines.
std::string CheckSlots(const SheetWindow& w, const MechRecord* shown) {
  for (int b = 0; b < kBodyLocationCount; ++b) {
    const ListBox& list = *w.lstBody[b];
    const std::vector<Text>& blank = TemplateOf(b);
    if (list.ListCount() != static_cast<int>(blank.size())) {
      return Where("lstBody", b) + " has " + std::to_string(list.ListCount()) + " lines instead of " +
             std::to_string(blank.size());
    }
    const std::size_t k = static_cast<std::size_t>(SlotPrefixLength(b));
    for (int j = 0; j < list.ListCount(); ++j) {
      const Text line = list.List(j);
      const Text& templ = blank[static_cast<std::size_t>(j)];
      const Text prefix = templ.substr(0, k);
      auto at = [&] { return Where("lstBody", b) + " line " + std::to_string(j); };
      if (!line.starts_with(prefix)) return at() + " lost its prefix";
      const Text content = line.substr(k);
      const bool free = templ.size() == k;
      const bool hit = content == kHitMark;
      if (free) {
        if (!shown && !content.empty()) return at() + " is free on a blank sheet but holds something";
        if (!content.empty() && !hit && !PlacedTexts().contains(content)) return at() + " holds an unknown item";
      } else if (line != templ && !hit) {
        // Only the head's two fixed lines behind its free line can be
        // overrun by a placement, and only on a built sheet.
        const bool overrunHead = shown && b == 0 && j > 3;
        if (!overrunHead) return at() + " is a fixed line that changed";
      }
    }
  }
  return {};
}

// Hit marks on the centre torso's lines of one component.
int MarkedLines(const SheetWindow& w, const Text& component) {
  const std::vector<Text>& blank = TemplateOf(1);
  int marked = 0;
  for (std::size_t j = 0; j < blank.size(); ++j) {
    // A marked line no longer names its component, so the template at the same index tells what
    // stood there. The 4 skips the slot prefix of this list, and substr throws if a line is
    // shorter than that.
    if (blank[j].substr(4) == component && w.lstBody[1]->List(static_cast<int>(j)).substr(4) == kHitMark) ++marked;
  }
  return marked;
}

template <std::size_t N>
std::string CheckedCount(const std::array<CheckBox*, N>& boxes, const char* group, int& count) {
  count = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (!boxes[i]->Checked()) continue;
    // count equals i only while no gap has occurred: with boxes 0 and 2 checked, i is 2 when count
    // is still 1.
    if (static_cast<int>(i) != count) return std::string(group) + " boxes are not checked in index order";
    ++count;
  }
  return {};
}

std::string CheckHits(const SheetWindow& w, const SheetExpectation& e) {
  int engine = 0, gyro = 0, sensors = 0;
  // The braces run all three calls before the loop starts, so the three counts are filled in by
  // the time they are compared below.
  for (const std::string& broken : {CheckedCount(w.chkEngine, "chkEngine", engine),
                                    CheckedCount(w.chkJyro, "chkJyro", gyro),
                                    CheckedCount(w.chkCenser, "chkCenser", sensors)}) {
    if (!broken.empty()) return broken;
  }
  // Engine and gyro lines are fixed lines that nothing but a hit rewrites.
  if (engine != std::min(3, MarkedLines(w, U"エンジン"))) return "engine boxes disagree with the marked engine lines";
  // There are only two gyro boxes, and three for the engine above, so further marked lines leave
  // the count at its cap: four marked gyro lines still mean two boxes.
  if (gyro != std::min(2, MarkedLines(w, U"ジャイロ"))) return "gyro boxes disagree with the marked gyro lines";
  if (w.lstBody[0]->List(1).substr(2) == kHitMark && sensors == 0) return "a marked sensor line checked no sensor box";
  if (e.statusWritten && w.lblStatus->Caption() != StatusText(engine, gyro, sensors)) {
    return "the status text disagrees with the boxes";
  }
  return {};
}

// On a blank sheet only the weapons list is checked; the number fields are not compared, so the
// zeros in the table serve merely to keep a null record from being read.
std::string CheckNumbers(const SheetWindow& w, const MechRecord* shown, bool allEntries) {
  const std::pair<const TextField*, int> fields[] = {
      {w.txtWeight, shown ? shown->iTonnage : 0}, {w.txtMP[0], shown ? shown->iWalkMP : 0},
      {w.txtMP[1], shown ? shown->iRunMP : 0},    {w.txtMP[2], shown ? shown->iJumpMP : 0},
      {w.txtHeat, shown ? shown->iHeatSinks : 0},
  };
  if (!shown) {
    if (w.lstWeapon->ListCount() != 0) return "the weapons list is not empty on a blank sheet";
    return {};
  }
  for (const auto& [field, value] : fields) {
    if (field->GetText() != DecimalText(value)) return "a number field does not show its record's value";
  }
  // Like the entries of tracks and counters, the weapons list changes only
  // when the sheet is built or cleared.
  for (int i = 0; allEntries && i < w.lstWeapon->ListCount(); ++i) {
    const Text line = w.lstWeapon->List(i);
    bool named = false;
    for (int f = 0; f < kFacingCount && !named; ++f) named = line.ends_with(FacingName(f));
    if (!named) return "weapons-list line " + std::to_string(i) + " names no location";
  }
  return {};
}

}  // namespace

std::string BrokenSheetInvariant(const SheetWindow& w, const SheetExpectation& expectation) {
  for (int t = 0; t < kFacingCount; ++t) {
    if (std::string broken = CheckTrack(w, t, expectation.shown, expectation.allEntries, expectation.sampleLongLists); !broken.empty()) return broken;
  }
  // All four checks run before the first result is looked at, so their order decides only which
  // breakage is reported.
  for (const std::string& broken : {CheckBins(w, expectation.shown, expectation.allEntries, expectation.sampleLongLists), CheckSlots(w, expectation.shown),
                                    CheckHits(w, expectation), CheckNumbers(w, expectation.shown, expectation.allEntries)}) {
    if (!broken.empty()) return broken;
  }
  return {};
}

}  // namespace rk::test

namespace rk::test {

std::string BrokenWhilePlaying(SheetWindow& w, SheetExpectation expectation) {
  expectation.allEntries = false;  // picks and double-clicks add no entries
  auto pickAround = [&](DropDownList* control, const std::string& name) -> std::string {
    auto& list = dynamic_cast<MemoryDropDownList&>(*control);
    const int count = list.ListCount();
    // With 10 entries this picks 9, 5, 0 and 9 again, leaving the control on its last entry. An
    // empty list is picked at -1 and 0, both outside it, and the sheet must still hold together.
    for (int p : {count - 1, count / 2, 0, count - 1}) {
      list.PlayerPick(p);
      if (std::string broken = BrokenSheetInvariant(w, expectation); !broken.empty()) {
        return "pick " + std::to_string(p) + " on " + name + ": " + broken;
      }
    }
    return {};
  };
  for (int t = 0; t < kFacingCount; ++t) {
    if (std::string broken = pickAround(w.cboMData[t], Where("cboMData", t)); !broken.empty()) return broken;
  }
  for (int i = 0; i < kAmmoBinCount; ++i) {
    if (std::string broken = pickAround(w.cboWeapon[i], Where("cboWeapon", i)); !broken.empty()) return broken;
  }
  for (int b = 0; b < kBodyLocationCount; ++b) {
    auto& list = dynamic_cast<MemoryListBox&>(*w.lstBody[b]);
    for (int j = 0; j < list.ListCount(); ++j) {
      // Once one double-click has returned true the status text is compared from then on; the flag
      // is set before the check so that this very action is covered.
      if (list.PlayerDoubleClick(j)) expectation.statusWritten = true;
      if (std::string broken = BrokenSheetInvariant(w, expectation); !broken.empty()) {
        return "double-click line " + std::to_string(j) + " of " + Where("lstBody", b) + ": " + broken;
      }
    }
  }
  return {};
}

}  // namespace rk::test

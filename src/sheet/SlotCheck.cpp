/*
 * Replays a mech's equipment plan against a private table of next free lines and turns what does
 * not fit into Japanese problem messages. CheckSlots walks the steps of PlanEquipment in order,
 * reserves lines for each placement and tells Findings, which words the problems and sums jump
 * jets and heat sinks. The order matters: a reservation moves the start of later items in the same
 * location.
 */
#include "sheet/SlotCheck.h"

#include <optional>
#include <utility>
#include <variant>

#include "mechdata/NumberReading.h"
#include "sheet/AmmoCounter.h"
#include "sheet/EquipmentCodes.h"
#include "sheet/EquipmentDecoding.h"
#include "sheet/SlotTable.h"
#include "sheet/SlotTemplates.h"

namespace rk {
namespace {

// A placement carries its slot text but no code, so these codes are looked up to get the text to
// compare with.
constexpr int kJumpJetCode = 29;
constexpr int kHeatSinkCode = 30;

// The template lines of one body location, in order.
std::vector<Text> TemplateLines(int bodyLocation) {
  std::vector<Text> lines;
  for (const SlotTemplateLine& row : kSlotTemplates) {
    if (row.bodyLocation == bodyLocation) lines.emplace_back(row.line);
  }
  return lines;
}

// The run of free lines from a location's first free line on: a line is free
// when the template holds nothing but its prefix.
int LastFreeLine(int bodyLocation) {
  const BodyLocationRow& row = kBodyLocations[bodyLocation];
  const std::vector<Text> lines = TemplateLines(bodyLocation);
  int last = row.firstFreeLine - 1;
  while (last + 1 < row.lines &&
         lines[static_cast<std::size_t>(last + 1)].size() == static_cast<std::size_t>(row.prefixLength)) {
    ++last;
  }
  return last;
}

// The name players know a body location by: that of its front facing.
Text BodyLocationName(int bodyLocation) {
  for (int f = 0; f < kFacingCount; ++f) {
    if (FacingBodyLocation(f) == bodyLocation) return FacingName(f);
  }
  return {};
}

// "2-5" for line 10 of a torso, "4" for line 3 of the head.
Text SlotLabel(int bodyLocation, int line) {
  const Text text = TemplateLines(bodyLocation)[static_cast<std::size_t>(line)];
  // One less than the prefix length drops the colon. The line must exist in the template.
  return text.substr(0, static_cast<std::size_t>(kBodyLocations[bodyLocation].prefixLength - 1));
}

Text Number(long long value) { return DecimalText(value); }

Text OverflowMessage(int b, int first, int count, const Text& name) {
  const BodyLocationRow& row = kBodyLocations[b];
  const std::vector<Text> lines = TemplateLines(b);
  const int lastFree = LastFreeLine(b);
  const Text lastLabel = SlotLabel(b, row.lines - 1);
  const int last = first + count - 1;

  Text overlaid;  // fixed lines the item would write over
  int pastEnd = 0;
  for (int i = first; i <= last; ++i) {
    if (i <= lastFree) continue;
    if (i < row.lines) {
      overlaid += U"「" + lines[static_cast<std::size_t>(i)] + U"」";
    } else {
      ++pastEnd;
    }
  }
  const int excess = last - (first > lastFree ? first - 1 : lastFree);
  Text details;
  if (!overlaid.empty()) details = overlaid + U"に重なります";
  if (pastEnd > 0) {
    if (!details.empty()) details += U"、";
    details += lastLabel + U" の後ろに " + Number(pastEnd) + U" スロットはみ出します";
  }
  // A start past the end of the list has no label of its own, so it is given relative to the last
  // line.
  const Text start = first < row.lines ? SlotLabel(b, first) + U" から" : lastLabel + U" の後ろ";
  Text message = BodyLocationName(b) + U"：「" + name + U"」" + Number(count) + U" スロット（" +
                 start + U"）";
  if (excess < count) message += U"のうち " + Number(excess) + U" スロット";
  return message + U"が空きスロットに入りません（" + details + U"）。";
}

// Hears the plan's steps in order, with the lines each placement takes from
// the same next-free-slot arithmetic the sheet uses.
class Findings {
 public:
  void Placed(const SlotSpan& span, const Text& name) {
    const int b = span.bodyLocation;
    const int first = span.firstLine;
    const int count = span.count;
    // ReserveSlots returns a span for a negative count too; it takes no lines.
    if (count <= 0) return;
    // Counted before the overflow test, so slots that run over still add to the totals.
    if (name == FindEquipmentCode(kJumpJetCode)->slotText) found_.fitted.jumpJets += count;
    if (name == FindEquipmentCode(kHeatSinkCode)->slotText) found_.fitted.heatSinks += count;
    if (static_cast<long long>(first) + count - 1 > LastFreeLine(b)) {
      found_.problems.push_back({RuleBreak::SlotOverflow, OverflowMessage(b, first, count, name)});
    }
  }

  void BinDropped(const AmmoBin& ammo, int facing, int tally) {
    found_.problems.push_back(
        {RuleBreak::SeventhBin, U"弾薬庫は " + Number(kAmmoBinCount) + U" 個までです。" +
                                    Number(ammo.bin + 1) + U" 個目の「" + AmmoKindOf(ammo.kind).labelText +
                                    FacingName(facing) + U"」（" + Number(tally) +
                                    U" スロット）は残弾を数える場所がありません。"});
  }

  void EntrySkipped(const SkippedEntry& skipped) {
    found_.problems.push_back({RuleBreak::Equipment, U"装備の " + Number(skipped.entryNumber + 1) +
                                                         U" 番目の項目：" + skipped.why + U"。"});
  }

  SlotFindings Take() && { return std::move(found_); }

 private:
  SlotFindings found_;
};

}  // namespace

SlotFindings CheckSlots(const MechRecord& mech) {
  Findings findings;
  NextFreeSlots next = FirstFreeSlots();
  for (const EquipmentStep& step : PlanEquipment(mech.sEquipment)) {
    if (const SkippedEntry* skipped = std::get_if<SkippedEntry>(&step)) {
      findings.EntrySkipped(*skipped);
      continue;
    }
    const SlotPlacement& placement = std::get<SlotPlacement>(step);
    const std::optional<SlotSpan> span =
        ReserveSlots(next, FacingBodyLocation(placement.facing), placement.count);
    // A count of 0 gives no span, yet the bin test below still runs. Ammunition past the sixth bin
    // has reserved its lines by then, so later items start where the sheet puts them.
    if (span) findings.Placed(*span, placement.slotText);
    if (placement.ammo && placement.ammo->bin >= kAmmoBinCount) {
      findings.BinDropped(*placement.ammo, placement.facing, placement.count);
    }
  }
  return std::move(findings).Take();
}

}  // namespace rk

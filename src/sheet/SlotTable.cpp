#include "sheet/SlotTable.h"

#include <algorithm>

#include "sheet/SheetWindow.h"
#include "sheet/SlotTemplates.h"

namespace rk {
namespace {

bool IsFacing(int facing) { return facing >= 0 && facing < kFacingCount; }
bool IsBodyLocation(int b) { return b >= 0 && b < kBodyLocationCount; }

// Items are written behind the first four characters of a line whatever the
// location, so a second item in the head keeps "5：セ" of the sensor line.
constexpr std::size_t kPlacementKeep = 4;

// Cuts lines `from`..`last` of `list` to `keep` characters; lines the list
// does not have are left alone.
void CutLines(ListBox& list, int from, int last, std::size_t keep) {
  const int end = std::min(last, list.ListCount() - 1);
  for (int j = std::max(from, 0); j <= end; ++j) {
    const Text line = list.List(j);
    if (line.size() > keep) list.SetList(j, line.substr(0, keep));
  }
}

}  // namespace

Text FacingName(int facing) { return IsFacing(facing) ? Text(kFacings[facing].name) : Text(); }

int FacingBodyLocation(int facing) { return IsFacing(facing) ? kFacings[facing].bodyLocation : 0; }

std::optional<int> TorsoPartner(int facing) {
  if (!IsFacing(facing)) return std::nullopt;
  for (int f = 0; f < kFacingCount; ++f) {
    if (f != facing && kFacings[f].bodyLocation == kFacings[facing].bodyLocation) return f;
  }
  return std::nullopt;
}

int SlotPrefixLength(int bodyLocation) {
  return IsBodyLocation(bodyLocation) ? kBodyLocations[bodyLocation].prefixLength : 0;
}

void AddSlotTemplate(ListBox& list, int bodyLocation) {
  for (const SlotTemplateLine& row : kSlotTemplates) {
    if (row.bodyLocation == bodyLocation) list.AddItem(row.line);
  }
}

void SetGBLocation(SheetWindow& w, std::int16_t facing) {
  if (!IsFacing(facing)) return;
  w.sGBName = kFacings[facing].name;
  w.iGBSlot = static_cast<std::int16_t>(kFacings[facing].bodyLocation);
}

NextFreeSlots FirstFreeSlots() {
  NextFreeSlots first{};
  for (int b = 0; b < kBodyLocationCount; ++b) {
    first[b] = static_cast<std::int16_t>(kBodyLocations[b].firstFreeLine);
  }
  return first;
}

std::optional<SlotSpan> ReserveSlots(NextFreeSlots& next, int bodyLocation, std::int16_t count) {
  const int n = count;
  if (!IsBodyLocation(bodyLocation) || n == 0) return std::nullopt;
  std::int16_t& line = next[bodyLocation];
  const SlotSpan span{bodyLocation, line, n};
  if (n > 0) line = static_cast<std::int16_t>(std::min(span.firstLine + n, 32767));
  return span;
}

void ResetNextFreeSlots(SheetWindow& w) { w.mBase->NextFreeSlot = FirstFreeSlots(); }

void ClearFreeSlots(SheetWindow& w) {
  // The head has one free line between fixed ones: only that line is cut.
  CutLines(*w.lstBody[0], 3, 3, 2);
  for (int b = 1; b < kBodyLocationCount; ++b) {
    const BodyLocationRow& row = kBodyLocations[b];
    CutLines(*w.lstBody[b], w.mBase->NextFreeSlot[b], row.lines - 1,
             static_cast<std::size_t>(row.prefixLength));
  }
}

void PlaceInSlots(SheetWindow& w, std::int16_t count, const Text& name) {
  const std::optional<SlotSpan> span = ReserveSlots(w.mBase->NextFreeSlot, w.iGBSlot, count);
  if (!span || span->count < 0) return;

  // Nothing guards a location's capacity: the lines that exist take the
  // item, and the ones past the end of the list are simply not there.
  ListBox& list = *w.lstBody[span->bodyLocation];
  const int last = std::min(span->firstLine + span->count - 1, list.ListCount() - 1);
  for (int i = std::max(span->firstLine, 0); i <= last; ++i) {
    list.SetList(i, list.List(i).substr(0, kPlacementKeep) + name);
  }
}

}  // namespace rk

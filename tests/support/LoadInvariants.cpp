/*
 * Parses the bytes, checks each line's result by itself, then loads the same parse into a fresh
 * table and two paired lists on an in-memory platform. The first loop counts the lines that gave a
 * record, and that count is what the result, the lists, the table and the messages are then held
 * against. The checks stop at the first that fails and return its text.
 */
#include "support/LoadInvariants.h"

#include <memory>

#include "console/form/SelectorPairing.h"
#include "console/platform/memory/MemoryPlatform.h"
#include "mechdata/LoadMechData.h"
#include "mechdata/NumberReading.h"

namespace rk::test {
namespace {

// A message box taller than this would not fit the screen.
constexpr std::size_t kMessageLinesAtMost = 13;
constexpr std::size_t kMessageCharactersAtMost = 2000;

// Both the read-back check and the empty-entry check rest on this comparison, so a field left out
// here could differ unnoticed.
bool SameRecord(const MechRecord& a, const MechRecord& b) {
  return a.sCode == b.sCode && a.sName == b.sName && a.iTonnage == b.iTonnage && a.iHeatSinks == b.iHeatSinks &&
         a.iWalkMP == b.iWalkMP && a.iRunMP == b.iRunMP && a.iJumpMP == b.iJumpMP && a.iStructure == b.iStructure &&
         a.iArmor == b.iArmor && a.sEquipment == b.sEquipment;
}

bool IsEmptyRecord(const MechRecord& r) { return SameRecord(r, MechRecord{}); }

// The line that stores `r`, in file order, framed by double quotes.
Text LineOf(const MechRecord& r) {
  Text line = U"\"" + r.sCode + U"," + r.sName;
  // The order is that of the file, with iHeatSinks after the three movement values; swapping two
  // numbers here would make good records fail to read back.
  const std::int16_t numbers[] = {r.iTonnage, r.iWalkMP, r.iRunMP, r.iJumpMP, r.iHeatSinks};
  for (std::int16_t n : numbers) line += U"," + DecimalText(n);
  for (std::int16_t n : r.iStructure) line += U"," + DecimalText(n);
  for (std::int16_t n : r.iArmor) line += U"," + DecimalText(n);
  return line + U"," + r.sEquipment + U"\"";
}

ControlSpec Named(const char* name) {
  ControlSpec spec;
  spec.name = name;
  return spec;
}

}  // namespace

std::string BrokenLoadInvariant(std::string_view bytes) {
  MechDataFile file{DataFileStatus::Read, ParseMechDataBytes(bytes)};
  std::size_t good = 0;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    const DataFileLine& line = file.lines[i];
    if (line.lineNumber != static_cast<int>(i) + 1) return "line numbers do not count the lines";
    // Exactly one of the two may be present: a record with LineFault::None passes, as does no
    // record with any other fault.
    if (line.parsed.record.has_value() != (line.parsed.problem.fault == LineFault::None)) {
      return "line " + std::to_string(i + 1) + " has a record and a fault, or neither";
    }
    if (line.parsed.record) {
      ++good;
      // Records are compared, not text, so a line spelt differently from what LineOf writes still
      // passes when its values survive.
      const ParsedMechLine again = ParseMechLine(LineOf(*line.parsed.record));
      if (!again.record || !SameRecord(*again.record, *line.parsed.record)) {
        return "the record of line " + std::to_string(i + 1) + " does not read back from its own line";
      }
    }
  }
  // Has to come before the loops below, which index MechTable up to good - 1 without a bounds
  // check.
  if (good > kMechTableSize) return "more records than the table holds";

  MemoryPlatform platform;
  auto& cboCode = static_cast<MemoryDropDownList&>(platform.CreateDropDownList(Named("cboCode")));
  auto& cboName = static_cast<MemoryDropDownList&>(platform.CreateDropDownList(Named("cboName")));
  BindSelectorPairing(cboCode, cboName);
  const auto mBase = std::make_unique<MBase>();
  // The platform was made for this call, so the messages counted further down come from this load
  // alone.
  const std::int16_t result = FillMechData(file, *mBase, cboCode, cboName, platform);

  const int n = static_cast<int>(good);
  // Three good lines call for result 0, three items and position 0; no good line calls for result
  // -1, empty lists and position -1.
  if (result != (good == 0 ? -1 : 0)) return "result " + std::to_string(result) + " for " + std::to_string(good) + " good lines";
  if (cboCode.ListCount() != n || cboName.ListCount() != n) return "the lists do not hold one item per good line";
  const int position = good == 0 ? -1 : 0;
  if (cboCode.ListIndex() != position || cboName.ListIndex() != position) return "the lists do not stand at the first mech";
  for (int k = 0; k < n; ++k) {
    const MechRecord& r = mBase->MechTable[static_cast<std::size_t>(k)];
    if (cboCode.ItemText(k) != r.sCode || cboName.ItemText(k) != r.sName) return "list item " + std::to_string(k) + " is not its mech";
  }
  for (std::size_t k = good; k < mBase->MechTable.size(); ++k) {
    if (!IsEmptyRecord(mBase->MechTable[k])) return "table entry " + std::to_string(k) + " was written without a line";
  }
  for (std::int16_t entry : mBase->NextFreeSlot) {
    if (entry != 0) return "loading wrote into the next-free-slot table";
  }

  // A file without lines is not all good, so it too must give one message.
  const bool allGood = !file.lines.empty() && good == file.lines.size();
  if (platform.Messages().size() != (allGood ? 0u : 1u)) return "not exactly one message for a file with a problem";
  if (!allGood) {
    const Text& message = platform.Messages()[0];
    // Counts line breaks plus one, so text with two breaks has three lines; at + 2 steps over the
    // pair just found.
    std::size_t lines = 1;
    for (std::size_t at = message.find(U"\r\n"); at != Text::npos; at = message.find(U"\r\n", at + 2)) ++lines;
    if (lines > kMessageLinesAtMost || message.size() > kMessageCharactersAtMost) {
      return "the message box has " + std::to_string(lines) + " lines and " + std::to_string(message.size()) +
             " characters";
    }
  }
  return {};
}

}  // namespace rk::test

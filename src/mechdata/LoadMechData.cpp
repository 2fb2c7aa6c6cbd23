/*
 * Copies the good lines of a parsed data file into the mech table and both selectors, reports any
 * problem in one message, then selects the first mech; reading is a separate step, so files from
 * elsewhere fill the same way.
 */
#include "mechdata/LoadMechData.h"

#include <vector>

#include "mechdata/DataFileMessage.h"

namespace rk {

DataFileReader FolderDataFile(const std::string& programFolder) {
  return [path = MechDataPath(programFolder)] { return ReadMechDataFile(path); };
}

// A missing file reads as DataFileStatus::Missing, whose message FillMechData shows.
std::int16_t LoadMechData(const std::string& programFolder, MBase& mBase, DropDownList& cboCode,
                          DropDownList& cboName, Platform& platform) {
  return FillMechData(FolderDataFile(programFolder)(), mBase, cboCode, cboName, platform);
}

std::int16_t FillMechData(const MechDataFile& file, MBase& mBase, DropDownList& cboCode,
                          DropDownList& cboName, Platform& platform) {
  std::vector<Text> codes;
  std::vector<Text> names;
  std::size_t k = 0;
  for (const DataFileLine& line : file.lines) {
    if (!line.parsed.record || k >= mBase.MechTable.size()) continue;
    mBase.MechTable[k] = *line.parsed.record;
    codes.push_back(line.parsed.record->sCode);
    names.push_back(line.parsed.record->sName);
    ++k;
  }

  const Text message = DataFileMessage(file);
  if (!message.empty()) platform.ShowStopMessage(message);
  if (k == 0) return -1;

  // Both lists are filled before either selection, because selecting a code also moves cboName,
  // which must hold its names by then.
  cboCode.AddItems(codes);
  cboName.AddItems(names);
  // Through the code/name pairing the first selection already moves cboName.
  cboCode.SetListIndex(0);
  cboName.SetListIndex(0);
  return 0;
}

}  // namespace rk

#pragma once
// Reads KOVA.txt from the program's folder into the mech table and the two
// selectors.

#include <cstdint>
#include <functional>
#include <string>

#include "console/platform/Platform.h"
#include "mechdata/MechDataFile.h"
#include "mechdata/MechRecord.h"

namespace rk {

// The whole data file, read when the window loads: KOVA.txt from a folder,
// or bytes that a host of the program hands over.
using DataFileReader = std::function<MechDataFile()>;

// Reads KOVA.txt in `programFolder` each time it is called.
DataFileReader FolderDataFile(const std::string& programFolder);

// Returns 0 when the file was read, -1 when it is missing (after showing the
// missing-file message through `platform`). Appends each mech's code to
// `cboCode` and name to `cboName` in file order, then selects position 0 in
// both.
//
// A file that will not open or read, or has no good line, also gives -1 with
// its message and empty lists. Bad lines are skipped, so the good ones keep
// table index = list position, and are listed in one message box.
std::int16_t LoadMechData(const std::string& programFolder, MBase& mBase, DropDownList& cboCode,
                          DropDownList& cboName, Platform& platform);

// The same, from a file already read: the step after the file services.
std::int16_t FillMechData(const MechDataFile& file, MBase& mBase, DropDownList& cboCode,
                          DropDownList& cboName, Platform& platform);

}  // namespace rk

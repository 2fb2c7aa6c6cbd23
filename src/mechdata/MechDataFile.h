#pragma once
// The whole data file, read once: every line with its number and either the
// mech it holds or what is wrong with it. The program loads the good lines;
// a roster checker can report on all of them.

#include <string>
#include <string_view>
#include <vector>

#include "mechdata/MechLine.h"

namespace rk {

enum class DataFileStatus {
  Read,        // every byte was read; `lines` holds the file
  Missing,     // no ordinary file at the path (a directory does not count)
  CannotOpen,  // there is a file, but it would not open for reading
  CannotRead,  // it opened, but reading it failed part way
};

struct DataFileLine {
  int lineNumber = 0;  // 1-based, as an editor counts
  ParsedMechLine parsed;
};

struct MechDataFile {
  DataFileStatus status = DataFileStatus::Missing;
  std::vector<DataFileLine> lines;
};

// The folder, exactly one "/", then "KOVA.txt".
std::string MechDataPath(const std::string& programFolder);

// True when an ordinary file (or a link to one) stands at `path`.
bool MechDataFileExists(const std::string& path);

// Decodes and parses the file's bytes. Good lines after the table's 201st
// mech are marked LineFault::BeyondTable and keep no record.
std::vector<DataFileLine> ParseMechDataBytes(std::string_view bytes);

// Opens the file read-only, reads it to its end in one go and closes it.
MechDataFile ReadMechDataFile(const std::string& path);

}  // namespace rk

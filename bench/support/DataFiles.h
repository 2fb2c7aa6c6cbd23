#pragma once
// Data files for the benchmarks: the shipped roster, and a full table made
// from its lines.

#include <string>

#include "support/ScratchFolder.h"

namespace rk::bench {

// The folder holding the shipped KOVA.txt.
std::string RosterFolder();

// A KOVA.txt of `lineCount` lines in a fresh temporary folder, taking the
// shipped roster's lines in turn; the folder goes with the object.
class FullDataFile {
 public:
  explicit FullDataFile(int lineCount);

  const std::string& Folder() const { return folder_; }

 private:
  test::ScratchFolder scratch_;
  std::string folder_ = scratch_.Path().string();
};

}  // namespace rk::bench

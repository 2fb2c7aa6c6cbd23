#pragma once
// Data files for the benchmarks: the shipped roster, and a full table made
// from its lines.

#include <string>

namespace rk::bench {

// The folder holding the shipped KOVA.txt.
std::string RosterFolder();

// A KOVA.txt of `lineCount` lines in a fresh temporary folder, taking the
// shipped roster's lines in turn; the folder goes with the object.
class FullDataFile {
 public:
  explicit FullDataFile(int lineCount);
  ~FullDataFile();
  FullDataFile(const FullDataFile&) = delete;
  FullDataFile& operator=(const FullDataFile&) = delete;

  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

}  // namespace rk::bench

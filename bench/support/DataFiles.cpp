#include "support/DataFiles.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace rk::bench {
namespace {

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::string RosterFolder() { return RK_SOURCE_DIR "/data"; }

FullDataFile::FullDataFile(int lineCount) {
  const std::vector<std::string> roster = ReadLines(RosterFolder() + "/KOVA.txt");
  if (roster.empty()) throw std::runtime_error("the shipped roster is empty");

  // The lines keep their bytes as shipped, so the file reads exactly as the
  // roster does, only longer.
  std::string bytes;
  for (int k = 0; k < lineCount; ++k) bytes += roster[static_cast<std::size_t>(k) % roster.size()] + "\r\n";
  scratch_.WriteKova(bytes);
}

}  // namespace rk::bench

#include "mechdata/MechDataFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "mechdata/DataFileText.h"

namespace rk {
namespace {

struct FileCloser {
  // unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string MechDataPath(const std::string& programFolder) {
  std::string path = programFolder;
  if (!path.ends_with('/')) path += '/';
  return path + "KOVA.txt";
}

bool MechDataFileExists(const std::string& path) {
  // The C library's own stat: std::filesystem would bring its path parsing
  // into the start-up, pages of code for this one question.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<DataFileLine> ParseMechDataBytes(std::string_view bytes) {
  const Text text = DecodeDataFileBytes(bytes);
  const std::vector<TextView> texts = SplitDataFileLines(text);
  std::vector<DataFileLine> lines;
  lines.reserve(texts.size());
  int loaded = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    DataFileLine line{static_cast<int>(i) + 1, ParseMechLine(texts[i])};
    if (line.parsed.record) {
      if (loaded < kMechTableSize) {
        ++loaded;
      } else {
        line.parsed.record.reset();
        line.parsed.problem.fault = LineFault::BeyondTable;
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

MechDataFile ReadMechDataFile(const std::string& path) {
  MechDataFile file;
  if (!MechDataFileExists(path)) return file;

  const std::unique_ptr<std::FILE, FileCloser> stream(std::fopen(path.c_str(), "rb"));
  if (!stream) {
    file.status = DataFileStatus::CannotOpen;
    return file;
  }
  std::string bytes;
  char buffer[16384];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, stream.get())) > 0) bytes.append(buffer, got);
  // fread returns 0 both at the end and on an error; only ferror tells them apart.
  if (std::ferror(stream.get())) {
    // A roster read in part would drop mechs without a word: load none, say why.
    file.status = DataFileStatus::CannotRead;
    return file;
  }
  file.status = DataFileStatus::Read;
  file.lines = ParseMechDataBytes(bytes);
  return file;
}

}  // namespace rk

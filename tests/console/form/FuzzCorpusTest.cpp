// The fuzzers' seed corpora, and every input they ever broke the program
// with, replayed through the same checks on each test run, so CI keeps them
// fixed without clang or libFuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/LoadInvariants.h"
#include "support/ScratchFolder.h"
#include "support/SheetSession.h"

namespace rk {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> CorpusFiles(const std::string& target) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(RK_SOURCE_DIR) / "fuzz" / "corpus" / target)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

TEST(FuzzCorpus, DataFilesKeepTheLoadInvariants) {
  const std::vector<fs::path> files = CorpusFiles("mechdata_file");
  ASSERT_FALSE(files.empty());
  for (const fs::path& file : files) {
    EXPECT_EQ(test::BrokenLoadInvariant(test::ReadBytes(file)), "") << file.filename();
  }
}

TEST(FuzzCorpus, GamesKeepTheSheetInvariants) {
  const std::vector<fs::path> files = CorpusFiles("sheet_session");
  ASSERT_FALSE(files.empty());
  test::ScratchFolder folder;
  for (const fs::path& file : files) {
    EXPECT_EQ(test::PlaySheetScript(test::ReadBytes(file), folder), "") << file.filename();
  }
}

}  // namespace
}  // namespace rk

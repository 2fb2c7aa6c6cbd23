#pragma once
// A scratch program folder and a loader run against it, for the data file
// tests: the mech table, both selectors (paired as the window pairs them) and
// the messages shown.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "console/SelectorPairing.h"
#include "console/memory/MemoryPlatform.h"
#include "mechdata/LoadMechData.h"

namespace rk::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rk-mechdata-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(KovaPath(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return path_.string(); }
  std::filesystem::path KovaPath() const { return path_ / "KOVA.txt"; }
  void WriteKova(const std::string& bytes) const {
    std::ofstream(KovaPath(), std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

inline ControlSpec Named(const std::string& name) {
  ControlSpec spec;
  spec.name = name;
  return spec;
}

struct LoadRun {
  MemoryPlatform platform;
  std::unique_ptr<MBase> mBase = std::make_unique<MBase>();
  MemoryDropDownList& cboCode = static_cast<MemoryDropDownList&>(
      platform.CreateDropDownList(Named("cboCode")));
  MemoryDropDownList& cboName = static_cast<MemoryDropDownList&>(
      platform.CreateDropDownList(Named("cboName")));
  std::int16_t result = 0;

  LoadRun() { BindSelectorPairing(cboCode, cboName); }
  explicit LoadRun(const std::string& folder) : LoadRun() { Load(folder); }

  void Load(const std::string& folder) {
    result = LoadMechData(folder, *mBase, cboCode, cboName, platform);
  }
};

}  // namespace rk::testing

#pragma once
// A loader run against a scratch program folder, for the data file
// tests: the mech table, both selectors (paired as the window pairs them) and
// the messages shown.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/form/SelectorPairing.h"
#include "console/platform/memory/MemoryPlatform.h"
#include "mechdata/LoadMechData.h"

namespace rk::testing {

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

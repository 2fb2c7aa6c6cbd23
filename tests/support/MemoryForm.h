#pragma once
// The real window form on in-memory controls, reading KOVA.txt from a given
// folder, with the checks that hold of the whole window at every moment: the
// lock caption and the enabled state agree, the two selectors stand together,
// and the sheet keeps its invariants for the mech it shows.

#include <string>

#include "console/form/FrmMData.h"
#include "console/platform/memory/MemoryPlatform.h"

namespace rk::test {

class MemoryForm {
 public:
  explicit MemoryForm(const std::string& folder);

  SheetWindow& W() { return form_.Sheet(); }
  MemoryPlatform& P() { return platform_; }
  FrmMData& Form() { return form_; }
  MemoryPushButton& Select() { return *cmdSelect_; }
  MemoryPushButton& End() { return *cmdEnd_; }
  MemoryDropDownList& Code() { return *cboCode_; }
  MemoryDropDownList& Name() { return *cboName_; }
  // Whether the status label has been written (by Load or a double-click).
  bool& StatusWritten() { return statusWritten_; }
  // Whether Check may sample long lists (see SheetExpectation).
  bool& SampleLongLists() { return sampleLongLists_; }

  // Empty when every check holds, else the first broken one. `allEntries`
  // as in SheetExpectation.
  std::string Check(bool allEntries = true);

 private:
  MemoryPlatform platform_;
  FrmMData form_;
  MemoryDropDownList* cboCode_ = nullptr;
  MemoryDropDownList* cboName_ = nullptr;
  MemoryPushButton* cmdSelect_ = nullptr;
  MemoryPushButton* cmdEnd_ = nullptr;
  bool statusWritten_ = false;
  bool sampleLongLists_ = false;
};

}  // namespace rk::test

#pragma once
// A record sheet on any window platform, wired as the window wires it: the
// tracks, counters and slot lists answer their events, the slot lists hold
// their templates and the bins start hidden. The benchmarks run the sheet's
// procedures on it without the rest of the form.

#include <memory>
#include <string>

#include "console/platform/Platform.h"
#include "mechdata/MechRecord.h"
#include "sheet/SheetWindow.h"

namespace rk::bench {

class SheetOnPlatform {
 public:
  explicit SheetOnPlatform(Platform& platform);

  SheetWindow& Sheet() { return w_; }
  MBase& Base() { return *mBase_; }
  Window& Form() { return *window_; }
  DropDownList& Codes() { return *cboCode_; }
  DropDownList& Names() { return *w_.cboName; }

  // Reads folder/KOVA.txt into the table and the two selectors; returns the
  // number of mechs listed, 0 when the file could not be read.
  int LoadRoster(const std::string& folder);

 private:
  Platform& platform_;
  std::unique_ptr<MBase> mBase_ = std::make_unique<MBase>();
  SheetWindow w_;
  Window* window_ = nullptr;
  DropDownList* cboCode_ = nullptr;
};

}  // namespace rk::bench

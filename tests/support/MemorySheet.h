#pragma once
// A record sheet on in-memory controls, wired as the window wires it: the
// tracks, counters and slot lists answer their events, the slot lists hold
// their templates and the bins are hidden as after start-up. Dump() gives the
// whole sheet as readable text, so a failed comparison shows a line diff.

#include <memory>
#include <string>

#include "console/platform/memory/MemoryPlatform.h"
#include "mechdata/MechRecord.h"
#include "sheet/SheetWindow.h"

namespace rk::test {

class MemorySheet {
 public:
  MemorySheet();

  SheetWindow& Window() { return w_; }
  MBase& Base() { return *mBase_; }

  // Stores `mech` as the next record of the table, lists its name, and
  // returns its index.
  int AddMech(const MechRecord& mech);
  // Moves cboName, as the paired selectors do before "選択".
  void SelectMech(int index);

  MemoryDropDownList& Track(int facing) const;
  MemoryDropDownList& Counter(int bin) const;
  MemoryLabel& BinLabel(int bin) const;
  MemoryListBox& Slots(int bodyLocation) const;
  MemoryListBox& Weapons() const;
  MemoryTextField& Field(const std::string& name) const;
  MemoryCheckBox& Box(const std::string& name) const;
  MemoryLabel& Status() const;

  // The whole sheet, control by control.
  std::string Dump() const;
  std::string DumpTrack(int facing) const;
  std::string DumpBin(int bin) const;
  std::string DumpSlots(int bodyLocation) const;
  std::string DumpBoxes() const;
  // Slot lines that differ from the blank sheet, one "b:line:text" per
  // line; what a decoding wrote, in short.
  std::string ChangedSlotLines() const;
  // The weapons list and the visible bins, in short.
  std::string DumpWeaponsAndBins() const;

 private:
  template <typename T>
  T& Get(const std::string& name) const;

  MemoryPlatform platform_;
  std::unique_ptr<MBase> mBase_ = std::make_unique<MBase>();
  SheetWindow w_;
  int mechCount_ = 0;
};

// "(3)" after a control group's name.
std::string Indexed(const std::string& group, int index);

}  // namespace rk::test

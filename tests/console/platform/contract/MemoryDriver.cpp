/*
 * Plays the player's part on the in-memory platform by calling each control's own Player method
 * directly, with no window or input events in between. Tests create controls through the abstract
 * Platform, so an action first casts the control back to its in-memory class; the casts are to
 * references, so a control from another platform throws std::bad_cast instead of being ignored.
 */
#include "console/platform/memory/MemoryPlatform.h"
#include "console/platform/contract/PlayerDriver.h"

namespace rk::test {
namespace {

class MemoryDriver final : public PlayerDriver {
 public:
  Platform& GetPlatform() override { return platform_; }
  void Pick(DropDownList& list, int index) override {
    dynamic_cast<MemoryDropDownList&>(list).PlayerPick(index);
  }
  void DoubleClick(ListBox& list, int index) override {
    dynamic_cast<MemoryListBox&>(list).PlayerDoubleClick(index);
  }
  void PressReturn(ListBox& list, int index) override {
    dynamic_cast<MemoryListBox&>(list).PlayerPressReturn(index);
  }
  void Click(CheckBox& box) override { dynamic_cast<MemoryCheckBox&>(box).PlayerClick(); }
  void Click(PushButton& button) override { dynamic_cast<MemoryPushButton&>(button).PlayerClick(); }
  void Type(TextField& field, const std::string& keys) override {
    dynamic_cast<MemoryTextField&>(field).PlayerType(FromUtf8(keys));
  }
  Text SpokenName(Control& control) override {
    return dynamic_cast<MemoryAccessible&>(control).AccessibleName();
  }
  // Read through the public interface: here the spoken description and the one the program reads
  // back are the same value.
  Text SpokenDescription(Control& control) override { return control.Description(); }
  bool ScreenReaderListens() override { return true; }
  std::vector<Text> Announced() override { return platform_.Spoken(); }
  std::vector<Text> StopMessagesSeen() override { return platform_.Messages(); }

 private:
  MemoryPlatform platform_;
};

}  // namespace

std::unique_ptr<PlayerDriver> MakeMemoryDriver() { return std::make_unique<MemoryDriver>(); }

}  // namespace rk::test

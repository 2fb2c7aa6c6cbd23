#pragma once
// The program's only window: builds every control from the layout, keeps
// the module mBase and the part of the window the record sheet works on, and
// binds each event to its rule.

#include <map>
#include <stdexcept>
#include <string>

#include "console/platform/Platform.h"
#include "mechdata/LoadMechData.h"
#include "mechdata/MechRecord.h"
#include "sheet/SheetWindow.h"

namespace rk {

class FrmMData {
 public:
  // `programFolder` is where KOVA.txt is looked for.
  FrmMData(Platform& platform, const std::string& programFolder);
  // `readDataFile` gives the data file each time the window loads.
  FrmMData(Platform& platform, DataFileReader readDataFile);
  FrmMData(const FrmMData&) = delete;
  FrmMData& operator=(const FrmMData&) = delete;

  // Raises Load, then shows the window.
  void Show();

  Window& GetWindow() { return *window_; }
  Platform& GetPlatform() { return platform_; }
  SheetWindow& Sheet() { return w_; }
  const MBase& Module() const { return mBase_; }
  // The control of that object name, such as "lstBody(5)"; nullptr when the
  // window has none.
  Control* Find(const std::string& name) const;
  // The control of that name and kind, which the window is built to have:
  // a miss is a build fault, and throws.
  template <typename T>
  T& Get(const std::string& name) const;

 private:
  void BuildControls();
  void TieLabels();
  void SetTabOrder();
  void FillSheetWindow();
  void BindEvents();
  void Load();

  Platform& platform_;
  DataFileReader readDataFile_;
  MBase mBase_;
  SheetWindow w_;
  Window* window_ = nullptr;
  DropDownList* cboCode_ = nullptr;
  PushButton* cmdSelect_ = nullptr;
  PushButton* cmdEnd_ = nullptr;
  std::map<std::string, Control*> controls_;
};

template <typename T>
T& FrmMData::Get(const std::string& name) const {
  T* control = dynamic_cast<T*>(Find(name));
  if (!control) throw std::logic_error("frmMData has no control " + name);
  return *control;
}

}  // namespace rk

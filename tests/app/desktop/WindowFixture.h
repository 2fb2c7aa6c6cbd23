#pragma once
// The real window frmMData on Qt widgets, shown offscreen with a roster of
// two mechs, and the player's hands on it by object name.

#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>

#include "console/form/FrmMData.h"
#include "console/platform/qt/QtInput.h"
#include "console/platform/qt/QtPlatform.h"
#include "support/ScratchFolder.h"

namespace rk::test {

// A program folder holding the roster of two mechs, removed with the object.
class RosterFolder : public ScratchFolder {
 public:
  RosterFolder();
};

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;

  template <typename W>
  W* Widget(const std::string& name) {
    W* widget = window_->findChild<W*>(QString::fromStdString(name));
    if (!widget) ADD_FAILURE() << "no widget " << name;
    return widget;
  }

  // The player's actions; each fails the test when the control does not take it.
  void Pick(const std::string& name, int index);
  void DoubleClick(const std::string& name, int line);
  void Press(const std::string& name);

  // The colour covering most of a control, as the grabbed window shows it.
  QColor ShownColour(const std::string& name);

  QuickDoubleClick quick_;
  RosterFolder folder_;
  QtPlatform platform_;
  FrmMData form_{platform_, folder_.Path().string()};
  QWidget* window_ = nullptr;
};

}  // namespace rk::test

#pragma once
// Which face the window's texts are in: a Japanese gothic one, and in a run
// held to one face (RK_EXPECT_FONT names it), exactly that one.

#include <QString>

namespace rk::test {

// The laid-out face, or an installed sans-serif face that writes Japanese,
// never a Mincho.
bool IsJapaneseGothic(const QString& family);

// The family the run is held to; empty when the system's fonts decide.
QString ExpectedFamily();

}  // namespace rk::test

// Widget tests need one QApplication for the whole run; Qt Test's input
// functions then drive real widgets on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include <iostream>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // A run that starts a screen reader's buses is there to hear what offscreen
  // cannot: a case that skips there has not been run at all.
  const int skipped = ::testing::UnitTest::GetInstance()->skipped_test_count();
  if (result == 0 && skipped > 0 && !qEnvironmentVariableIsEmpty("RK_NO_SKIPPING")) {
    std::cerr << skipped << " test(s) skipped where RK_NO_SKIPPING asks every test to run\n";
    return 1;
  }
  return result;
}

// Runs the tests on the page and tells the runner outside the browser how
// they ended; the page stays open for it to read.
#include <emscripten.h>
#include <gtest/gtest.h>

EM_JS(void, rk_test_done, (int result), { window.rkTestResult = result; });

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  rk_test_done(result);
  return result;
}

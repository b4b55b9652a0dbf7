// Starts the program as its entry routine does, on the offscreen platform,
// up to the point where the event loop would run; the tests then act as the
// event loop's users.

#include <gtest/gtest.h>

#include "tests/support/program_boot.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  test_support::StartProgram(argv[0]);
  const int result = RUN_ALL_TESTS();
  test_support::StopProgram();
  return result;
}

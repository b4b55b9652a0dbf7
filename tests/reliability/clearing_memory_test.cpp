// Clearing near the memory limit: a fresh drawing must not need the old and
// the new picture at once, or a click, a symmetry key or a resize ends the
// program when memory is short.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/program_fixture.h"

namespace {

// The process's peak resident memory since the last reset, in bytes.
long long PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  return -1;
}

// Starts a new peak at what is resident now.
bool ResetPeakResidentMemory() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFreedMemoryIsHeldBack = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kFreedMemoryIsHeldBack = true;
#else
constexpr bool kFreedMemoryIsHeldBack = false;
#endif
#else
constexpr bool kFreedMemoryIsHeldBack = false;
#endif

TEST(ClearingMemory, ANewPictureDoesNotNeedTheOldOnesMemoryToo) {
  if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address sanitizer holds freed memory back in its quarantine";
  // 64 MB a picture: far above the size from which freed pictures go straight
  // back to the system.
  constexpr int kSide = 4000;
  constexpr long long kPictureBytes = 4LL * kSide * kSide;
  const auto window = test_support::FreshMainWindow();
  test_support::ResizeContent(*window, kSide, kSide);
  ASSERT_EQ(Window1TestAccess::Buffer(*window)->Width(), kSide);

  ASSERT_TRUE(ResetPeakResidentMemory());
  const long long before = PeakResidentBytes();
  window->InitializeBuffer();
  const long long rise = PeakResidentBytes() - before;

  ASSERT_EQ(Window1TestAccess::Buffer(*window)->Width(), kSide);
  EXPECT_LT(rise, kPictureBytes / 2) << "the clear held two pictures at once";
  test_support::FreshMainWindow();
}

}  // namespace

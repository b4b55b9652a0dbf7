// Clearing near the memory limit: a fresh drawing must not need the old and
// the new picture at once, or a click, a symmetry key or a resize ends the
// program when memory is short (as under "ulimit -v").

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "tests/support/program_fixture.h"

namespace {

// The process's address space in use now, in bytes.
long long AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) return std::stoll(line.substr(7)) * 1024;
  return -1;
}

// Limits the process's address space for as long as it lives.
class AddressSpaceLimit {
 public:
  explicit AddressSpaceLimit(long long bytes) {
    getrlimit(RLIMIT_AS, &saved_);
    const rlimit limit{static_cast<rlim_t>(bytes), saved_.rlim_max};
    applied_ = setrlimit(RLIMIT_AS, &limit) == 0;
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &saved_); }
  bool Applied() const { return applied_; }

 private:
  rlimit saved_{};
  bool applied_ = false;
};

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

TEST(ClearingMemory, ANewPictureFitsWhereTheOldOneWas) {
  if (kFreedMemoryIsHeldBack) GTEST_SKIP() << "the address sanitizer holds freed memory back in its quarantine";
  // 64 MB a picture: far above the size from which freed memory goes
  // straight back to the system.
  constexpr int kSide = 4000;
  constexpr long long kPictureBytes = 4LL * kSide * kSide;
  const auto window = test_support::FreshMainWindow();
  test_support::ResizeContent(*window, kSide, kSide);
  ASSERT_EQ(Window1TestAccess::Buffer(*window)->Width(), kSide);

  {
    // Room for what the process holds now and half a picture more.
    AddressSpaceLimit limit(AddressSpaceInUse() + kPictureBytes / 2);
    ASSERT_TRUE(limit.Applied());
    EXPECT_NO_THROW(window->InitializeBuffer()) << "the clear needed two pictures at once";
  }
  ASSERT_NE(Window1TestAccess::Buffer(*window), nullptr);
  EXPECT_EQ(Window1TestAccess::Buffer(*window)->Width(), kSide);
  test_support::FreshMainWindow();
}

}  // namespace

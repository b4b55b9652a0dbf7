// What writing over a file in place does to it, step by step: the file keeps
// its length and bytes until one write carries the whole picture; then it is
// cut to the picture's length and flushed. A crash can damage the file only
// during that one write. Each step on the file is watched by standing in
// for the C library's calls that change a file.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/backend/toolkit.h"
#include "tests/save/save_support.h"
#include "tests/support/files.h"
#include "tests/support/program_fixture.h"

namespace {

struct Step {
  std::string call;
  std::string contentBefore;  // the file's whole content just before the call
  off_t offset = 0;
  std::size_t bytes = 0;
};

struct Watch {
  std::string path;
  std::vector<Step> steps;
};

Watch* watch = nullptr;

std::string PathOf(int handle) {
  char link[PATH_MAX]{};
  const std::string fd = "/proc/self/fd/" + std::to_string(handle);
  const ssize_t length = readlink(fd.c_str(), link, sizeof link - 1);
  return length > 0 ? std::string(link, static_cast<std::size_t>(length)) : std::string();
}

// Read afresh by its name: the handle being watched is open for writing only.
std::string ContentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Record(const char* call, int handle, off_t offset = 0, std::size_t bytes = 0) {
  if (!watch || PathOf(handle) != watch->path) return;
  watch->steps.push_back({call, ContentOf(watch->path), offset, bytes});
}

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t pwrite(int handle, const void* data, size_t bytes, off_t offset) {
  Record("write", handle, offset, bytes);
  static const auto real = Real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return real(handle, data, bytes, offset);
}

ssize_t write(int handle, const void* data, size_t bytes) {
  Record("write", handle, lseek(handle, 0, SEEK_CUR), bytes);
  static const auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  return real(handle, data, bytes);
}

int fallocate(int handle, int mode, off_t offset, off_t length) {
  Record((mode & FALLOC_FL_KEEP_SIZE) ? "reserve" : "reserve and lengthen", handle, offset,
         static_cast<std::size_t>(length));
  static const auto real = Real<int (*)(int, int, off_t, off_t)>("fallocate");
  return real(handle, mode, offset, length);
}

int ftruncate(int handle, off_t length) {
  Record("cut", handle, length);
  static const auto real = Real<int (*)(int, off_t)>("ftruncate");
  return real(handle, length);
}

int fsync(int handle) {
  Record("flush", handle);
  static const auto real = Real<int (*)(int)>("fsync");
  return real(handle);
}

}  // extern "C"

namespace {

struct Overwrite {
  const char* name;
  std::size_t oldLength, newLength;
  std::vector<std::string> calls;  // the calls on the file after the one write
};

class InPlaceWrite : public ::testing::TestWithParam<Overwrite> {};

TEST_P(InPlaceWrite, TheFileIsUntouchedUntilOneWriteOfTheWholePictureThenCutAndFlushed) {
  const Overwrite& c = GetParam();
  const test_support::TemporaryFolder folder;
  const std::string path = folder.File("drawing.png");
  const std::string old(c.oldLength, 'o');
  test_support::WriteBytes(path, old);
  std::vector<std::uint8_t> picture(c.newLength);
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>('a' + i % 26);

  Watch watching{path, {}};
  watch = &watching;
  framework::backend::FileServices().OverwriteInPlace(path, picture);
  watch = nullptr;

  std::vector<std::string> afterWrite;
  int writes = 0;
  for (const Step& step : watching.steps) {
    if (writes == 0) {
      EXPECT_TRUE(step.contentBefore == old) << step.call << " came after the file had changed";
    }
    if (step.call == "write") {
      ++writes;
      EXPECT_EQ(step.offset, 0);
      EXPECT_EQ(step.bytes, picture.size()) << "the picture in more than one write";
    } else if (writes > 0) {
      afterWrite.push_back(step.call);
    } else {
      EXPECT_EQ(step.call, "reserve") << "a step before the write that changes the file";
    }
  }
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(afterWrite, c.calls);
  EXPECT_EQ(save_test::FileBytes(path), std::string(picture.begin(), picture.end()));
}

INSTANTIATE_TEST_SUITE_P(Files, InPlaceWrite,
                         ::testing::Values(Overwrite{"Longer", 200, 50000, {"flush"}},
                                           Overwrite{"Shorter", 80000, 50000, {"cut", "flush"}},
                                           Overwrite{"SameLength", 50000, 50000, {"flush"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

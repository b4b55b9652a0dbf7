// A broken donate picture file never breaks the About window: it opens with
// an empty viewer and everything else filled in.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "framework/desktop_image_viewer.h"
#include "framework/desktop_label.h"
#include "framework/testing.h"
#include "tests/info/info_fixture.h"
#include "tests/support/program_fixture.h"

namespace {

// The bytes of a blue PNG of that size, as the framework writes it.
std::string PngBytes(int width, int height) {
  const test_support::TemporaryFolder folder;
  const std::string path = folder.File("blue.png");
  test_support::WritePng(path, width, height, info_test::kBlue);
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void PutBigEndian(std::string& bytes, int at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

std::uint32_t Crc32(const char* data, int length) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (int i = 0; i < length; ++i) {
    crc ^= static_cast<std::uint8_t>(data[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A well-formed PNG whose header claims the given size; its pixels hold far
// fewer rows than that.
std::string PngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
  std::string bytes = PngBytes(8, 8);
  PutBigEndian(bytes, 16, width);
  PutBigEndian(bytes, 20, height);
  PutBigEndian(bytes, 29, Crc32(bytes.data() + 12, 17));  // over "IHDR" and its 13 bytes
  return bytes;
}

struct BadFile {
  const char* name;
  std::function<std::string()> content;  // nullptr: no file at all
};

// The most memory the process held so far; 0 where the platform does not
// tell.
long PeakResidentKilobytes() {
#ifdef _WIN32
  return 0;
#else
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
#endif
}

class BadDonatePicture : public info_test::InformationWindowsTest,
                         public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadDonatePicture, AboutWindowOpensWithAnEmptyViewer) {
  const BadFile& bad = GetParam();
  if (bad.content) test_support::WriteBytes(PicturePath(), bad.content());
  const long peakBefore = PeakResidentKilobytes();
  const auto messagesBefore = test_support::MessageLog().size();

  auto about = winAbout::ImplicitInstance();
  about->Show(nullptr);
  test_support::ProcessEvents();

  EXPECT_TRUE(about->Visible());
  EXPECT_FALSE(about->imgDonate()->Image());
  EXPECT_EQ(about->lblVersionNumber()->Text(), "1.0.1");
  EXPECT_FALSE(about->lblProgramName()->Text().empty());
  EXPECT_EQ(test_support::MessageLog().size(), messagesBefore) << "nothing failed";
  // A decoder that believed the header would have needed gigabytes.
  EXPECT_LT(PeakResidentKilobytes() - peakBefore, 256 * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDonatePicture,
    ::testing::Values(BadFile{"Missing", nullptr}, BadFile{"Empty", [] { return std::string(); }},
                      BadFile{"Truncated", [] { return PngBytes(380, 210).substr(0, 200); }},
                      BadFile{"NotAPicture", [] { return std::string("GIF? no, just a text file\n"); }},
                      BadFile{"EnormousHeader", [] { return PngHeaderClaiming(30000, 30000); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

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

#include "framework/controls/desktop_image_viewer.h"
#include "framework/controls/desktop_label.h"
#include "framework/testing/testing.h"
#include "tests/info/info_fixture.h"
#include "tests/support/png_builder.h"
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

std::string Text(const test_support::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A well-formed PNG whose header claims the given size; its pixels hold far
// fewer rows than that.
std::string PngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
  const std::string picture = PngBytes(8, 8);
  return Text(test_support::PngStart(width, height, 8, 6)) + picture.substr(33);
}

// A 4 × 2 RGB picture whose image data zlib refuses: its stream is damaged
// as `damage` says.
std::string PngWithStream(const std::function<void(test_support::Bytes&)>& damage) {
  test_support::Bytes stream = test_support::ZlibStream(test_support::Bytes(2 * (1 + 4 * 3), 0));
  damage(stream);
  test_support::Bytes file = test_support::PngStart(4, 2, 8, 2);
  test_support::PutChunk(file, "IDAT", stream);
  test_support::PutChunk(file, "IEND", {});
  return Text(file);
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
                      BadFile{"EnormousHeader", [] { return PngHeaderClaiming(30000, 30000); }},
                      BadFile{"WrongAdler32", [] { return PngWithStream([](auto& stream) { stream.back() ^= 1; }); }},
                      BadFile{"IncompleteHuffmanTable",
                              [] {
                                return PngWithStream([](auto& stream) {
                                  stream = {0x78, 0x01, 0x05, 0xc0, 0x81, 0x00, 0x00, 0x00, 0x00, 0x80,
                                            0x20, 0xb6, 0xfc, 0xa5, 0x1a, 0x01, 0x01, 0x89, 0x00, 0xc4};
                                });
                              }},
                      BadFile{"WrongImageDataCrc",
                              [] {
                                std::string file = PngWithStream([](auto&) {});
                                file[file.size() - 13] ^= 1;  // the image data's check sum
                                return file;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

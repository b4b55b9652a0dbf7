// A broken donate picture file never breaks the About window: it opens with
// an empty viewer and everything else filled in.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <functional>

#include "framework/desktop_image_viewer.h"
#include "framework/desktop_label.h"
#include "framework/testing.h"
#include "tests/info/info_fixture.h"
#include "tests/support/program_fixture.h"

namespace {

QByteArray PngBytes(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

void PutBigEndian(QByteArray& bytes, int at, quint32 value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

quint32 Crc32(const char* data, int length) {
  quint32 crc = 0xFFFFFFFFu;
  for (int i = 0; i < length; ++i) {
    crc ^= static_cast<quint8>(data[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A well-formed PNG whose header claims the given size; its pixels hold far
// fewer rows than that.
QByteArray PngHeaderClaiming(quint32 width, quint32 height) {
  QByteArray bytes = PngBytes(8, 8);
  PutBigEndian(bytes, 16, width);
  PutBigEndian(bytes, 20, height);
  PutBigEndian(bytes, 29, Crc32(bytes.constData() + 12, 17));  // over "IHDR" and its 13 bytes
  return bytes;
}

struct BadFile {
  const char* name;
  std::function<QByteArray()> content;  // nullptr: no file at all
};

long PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class BadDonatePicture : public info_test::InformationWindowsTest,
                         public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadDonatePicture, AboutWindowOpensWithAnEmptyViewer) {
  const BadFile& bad = GetParam();
  if (bad.content) {
    QFile file(QString::fromStdString(PicturePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bad.content());
  }
  const long peakBefore = PeakResidentKilobytes();
  const int failuresBefore = framework::testing::UnhandledExceptionCount();

  auto about = winAbout::ImplicitInstance();
  about->Show(nullptr);
  test_support::ProcessEvents();

  EXPECT_TRUE(about->Visible());
  EXPECT_FALSE(about->imgDonate()->Image());
  EXPECT_EQ(about->lblVersionNumber()->Text(), "1.0.1");
  EXPECT_FALSE(about->lblProgramName()->Text().empty());
  EXPECT_EQ(framework::testing::UnhandledExceptionCount(), failuresBefore);
  // A decoder that believed the header would have needed gigabytes.
  EXPECT_LT(PeakResidentKilobytes() - peakBefore, 256 * 1024);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDonatePicture,
    ::testing::Values(BadFile{"Missing", nullptr}, BadFile{"Empty", [] { return QByteArray(); }},
                      BadFile{"Truncated", [] { return PngBytes(380, 210).left(200); }},
                      BadFile{"NotAPicture", [] { return QByteArray("GIF? no, just a text file\n"); }},
                      BadFile{"EnormousHeader", [] { return PngHeaderClaiming(30000, 30000); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

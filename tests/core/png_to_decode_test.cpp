// The core reads a PNG as careful decoders do: the header first, the chunks
// as a stream, the image data through zlib into no more than the rows, and
// hands the backend's decoder a file that ends at the last row.

#include "framework/pictures/png/png_to_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/backend/toolkit.h"
#include "framework/pictures/picture.h"
#include "framework/pictures/picture_files.h"
#include "tests/support/byte_sources.h"
#include "tests/support/deep_png.h"
#include "tests/support/png_builder.h"

namespace {

using test_support::Bytes;
using test_support::CountingSource;
using test_support::PngStart;
using test_support::PutBigEndian;
using test_support::PutChunk;
using test_support::ZlibStream;

constexpr framework::PictureLimits kLimits{framework::Picture::kMaximumSide, framework::Picture::kMaximumLoadedPixels};
constexpr std::uint64_t kKiB = 1024, kMiB = 1024 * 1024;

// Rows of a picture, each with the filter byte 0 and bytes from the random
// source, 0 to `most`.
Bytes Rows(std::uint32_t rowCount, std::size_t rowBytes, unsigned most, unsigned seed) {
  std::mt19937 random(seed);
  Bytes rows;
  for (std::uint32_t y = 0; y < rowCount; ++y) {
    rows.push_back(0);
    for (std::size_t x = 1; x < rowBytes; ++x) rows.push_back(static_cast<std::uint8_t>(random() % (most + 1)));
  }
  return rows;
}

Bytes End() {
  Bytes end;
  PutChunk(end, "IEND", {});
  return end;
}

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes Chunk(const char* type, const Bytes& data) {
  Bytes chunk;
  PutChunk(chunk, type, data);
  return chunk;
}

// A 64 × 64 RGBA picture of noise, as an encoder writes it.
Bytes SmallPicture() {
  return Joined({PngStart(64, 64, 8, 6), Chunk("IDAT", ZlibStream(Rows(64, 1 + 64 * 4, 255, 7))), End()});
}

// The head of a chunk whose data follows as a pattern.
Bytes ChunkHead(const char* type, std::uint32_t length) {
  Bytes head;
  PutBigEndian(head, length);
  head.insert(head.end(), type, type + 4);
  return head;
}

std::uint64_t StoredFileSize(std::uint64_t rowBytes) { return rowBytes + (rowBytes / 65535 + 1) * 17 + 128; }

struct ReadCase {
  const char* name;
  std::function<CountingSource()> file;
  bool shown;
  std::uint64_t mostRead;       // of the file's bytes
  std::uint64_t mostDecoded;    // bytes handed to the decoder
};

// What each file costs is what its picture's rows need, whatever stands
// before, between or after the image data.
const ReadCase kReadCases[] = {
    {"AllZeroDeepPictureRunningOnByOneByte",
     [] { return CountingSource(test_support::DeepPng(4096, 4096, {0, 0, 0, 0}, 1)); }, true, 2 * kMiB,
     StoredFileSize(4096 * (1 + 4096 * 8))},
    {"RunOnFarPastTheLastRow", [] { return CountingSource(test_support::RunOnPng(64, 64, 0x20C040, 256 * kMiB)); },
     true, 200 * kKiB, StoredFileSize(64 * (1 + 64 * 4))},
    {"MillionsOfChunksAfterTheEnd",
     [] { return CountingSource(SmallPicture(), Chunk("prIv", {}), 23'800'000); }, true, 200 * kKiB,
     StoredFileSize(64 * (1 + 64 * 4))},
    {"HugeHeaderBeforeNoise",
     [] {
       return CountingSource(Joined({PngStart(30000, 30000, 8, 6), ChunkHead("IDAT", 0x7FFFFFFF)}),
                             Rows(1, 4096, 255, 3), 260 * 256);
     },
     false, 64 * kKiB, 0},
    {"MillionsOfChunksBeforeTheImageData",
     [] {
       const Bytes picture = SmallPicture();
       return CountingSource(Bytes(picture.begin(), picture.begin() + 33), Chunk("prIv", {}), 23'800'000);
     },
     false, 1001 * 12 + 64 * kKiB, 0},
    {"HugeTextBeforeTheImageData",
     [] {
       const Bytes picture = SmallPicture();
       Bytes file(picture.begin(), picture.begin() + 33);
       const Bytes text = ChunkHead("tEXt", 32 * kMiB);
       file.insert(file.end(), text.begin(), text.end());
       file.resize(file.size() + 32 * kMiB + 4, 'x');
       file.insert(file.end(), picture.begin() + 33, picture.end());
       return CountingSource(std::move(file));
     },
     true, 200 * kKiB, StoredFileSize(64 * (1 + 64 * 4))},
    {"ImageDataThatGivesNothingMorePastTheRows",
     [] {
       // The rows, stored, then empty stored blocks for ever.
       const Bytes rows = Rows(64, 1 + 64 * 4, 255, 9);
       Bytes stream{0x78, 0x01, 0x00, static_cast<std::uint8_t>(rows.size()), static_cast<std::uint8_t>(rows.size() >> 8),
                    static_cast<std::uint8_t>(~rows.size()), static_cast<std::uint8_t>(~rows.size() >> 8)};
       stream.insert(stream.end(), rows.begin(), rows.end());
       Bytes start = Joined({PngStart(64, 64, 8, 6), ChunkHead("IDAT", 0x7FFFFFFF), stream});
       return CountingSource(std::move(start), Bytes{0x00, 0x00, 0x00, 0xFF, 0xFF}, 50'000'000);
     },
     false, 200 * kKiB, 0},
};

class ReadingAPicture : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingAPicture, CostsWhatItsRowsNeed) {
  CountingSource file = GetParam().file();
  const auto png = framework::ReadPngToDecode(file, kLimits);
  EXPECT_EQ(png.has_value(), GetParam().shown);
  EXPECT_LE(file.BytesRead(), GetParam().mostRead);
  if (!png) return;
  EXPECT_LE(png->File().size(), GetParam().mostDecoded);
  const auto picture = framework::backend::PictureServices().DecodePNG(*png);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), png->Width());
  EXPECT_EQ(picture->Height(), png->Height());
}

INSTANTIATE_TEST_SUITE_P(Files, ReadingAPicture, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A small picture of every colour type, depth and interlacing.
struct Format {
  const char* name;
  std::uint8_t colourType, depth, interlace;
  std::size_t rowBytes;  // of the 13 × 7 picture, with the filter bytes
};

// A 13 × 7 PNG of the format whose image data is the rows and then `runOn`
// bytes more, in two chunks as encoders often split it. Every byte of the
// rows is 0 to 4: a filter every decoder knows, and a pixel value any
// palette of 16 colours has.
Bytes FormatPng(const Format& format, std::size_t runOn) {
  Bytes data = Rows(1, format.rowBytes, 4, format.colourType * 100 + format.depth * 10 + format.interlace);
  data.resize(data.size() + runOn, 0);
  const Bytes stream = ZlibStream(data);
  Bytes file = PngStart(13, 7, format.depth, format.colourType, format.interlace);
  if (format.colourType == 3) {
    Bytes palette;
    for (int i = 0; i < 16 * 3; ++i) palette.push_back(static_cast<std::uint8_t>(i * 5));
    PutChunk(file, "PLTE", palette);
  }
  const auto half = static_cast<std::ptrdiff_t>(stream.size() / 2);
  PutChunk(file, "IDAT", Bytes(stream.begin(), stream.begin() + half));
  PutChunk(file, "IDAT", Bytes(stream.begin() + half, stream.end()));
  PutChunk(file, "IEND", {});
  return file;
}

std::vector<std::uint32_t> Decoded(const Bytes& file) {
  CountingSource source(file);
  const auto picture = framework::LoadPicture(source);
  if (!picture) return {};
  return {picture->Pixels(), picture->Pixels() + picture->Width() * picture->Height()};
}

// The file as it is, handed to the decoder without the core's reading.
std::vector<std::uint32_t> DecodedAsItIs(const Bytes& file) {
  const framework::PngToDecode png(*framework::ReadPngHeader(std::span(file).subspan(16, 13), kLimits),
                                   framework::PngBytes(file.begin(), file.end()));
  const auto picture = framework::backend::PictureServices().DecodePNG(png);
  if (!picture) return {};
  return {picture->Pixels(), picture->Pixels() + picture->Width() * picture->Height()};
}

class EveryFormat : public ::testing::TestWithParam<Format> {};

TEST_P(EveryFormat, GivesThePictureTheFileHoldsAndNothingPastItsRows) {
  const Bytes exact = FormatPng(GetParam(), 0);
  const auto expected = DecodedAsItIs(exact);
  ASSERT_EQ(expected.size(), 13u * 7u);
  EXPECT_TRUE(Decoded(exact) == expected);
  EXPECT_TRUE(Decoded(FormatPng(GetParam(), 5000)) == expected);
}

// Rows of 13 pixels: 1 + the bytes of 13 pixels; the seven passes of an
// interlaced 13 × 7 picture are 2×1, 2×1, 4×1, 3×2, 7×2, 6×4 and 13×3 pixels.
INSTANTIATE_TEST_SUITE_P(
    Formats, EveryFormat,
    ::testing::Values(Format{"Grey1", 0, 1, 0, 7 * (1 + 2)}, Format{"Grey16", 0, 16, 0, 7 * (1 + 26)},
                      Format{"Rgb8", 2, 8, 0, 7 * (1 + 39)}, Format{"Palette4", 3, 4, 0, 7 * (1 + 7)},
                      Format{"GreyAlpha8", 4, 8, 0, 7 * (1 + 26)}, Format{"Rgba16", 6, 16, 0, 7 * (1 + 104)},
                      Format{"Rgb8Interlaced", 2, 8, 1,
                             (1 + 6) + (1 + 6) + (1 + 12) + 2 * (1 + 9) + 2 * (1 + 21) + 4 * (1 + 18) + 3 * (1 + 39)},
                      Format{"Palette4Interlaced", 3, 4, 1,
                             (1 + 1) + (1 + 1) + (1 + 2) + 2 * (1 + 2) + 2 * (1 + 4) + 4 * (1 + 3) + 3 * (1 + 7)}),
    [](const auto& info) { return std::string(info.param.name); });

Bytes SmallRows() { return Rows(2, 1 + 4 * 3, 255, 11); }

// A stream that runs on is cut where the block in which the rows end
// begins, at whichever bit of a byte that is.
TEST(RunOnStream, IsCutAtAnyBitOfTheBlockInWhichTheRowsEnd) {
  const Format rgb{"Rgb8", 2, 8, 0, 7 * (1 + 39)};
  const auto expected = DecodedAsItIs(FormatPng(rgb, 0));
  ASSERT_EQ(expected.size(), 13u * 7u);
  Bytes data = Rows(1, rgb.rowBytes, 4, 2 * 100 + 8 * 10);
  data.resize(data.size() + 3000, 7);
  for (std::size_t blockBytes = 5; blockBytes < 90; blockBytes += 3) {
    Bytes file = PngStart(13, 7, 8, 2);
    PutChunk(file, "IDAT", test_support::ZlibStreamInBlocks(data, blockBytes));
    PutChunk(file, "IEND", {});
    EXPECT_TRUE(Decoded(file) == expected) << blockBytes << " bytes a block";
  }
}

// A 4 × 2 RGB picture whose file is damaged as `damage` says.
Bytes Damaged(const std::function<void(Bytes& stream, Bytes& file)>& damage) {
  Bytes stream = ZlibStream(SmallRows());
  Bytes file = PngStart(4, 2, 8, 2);
  damage(stream, file);
  if (!stream.empty()) PutChunk(file, "IDAT", stream);
  PutChunk(file, "IEND", {});
  return file;
}

struct Refusal {
  const char* name;
  std::function<Bytes()> file;
};

const Refusal kRefusals[] = {
    {"WrongAdler32", [] { return Damaged([](Bytes& stream, Bytes&) { stream.back() ^= 1; }); }},
    // zlib: "invalid distances set"
    {"IncompleteHuffmanTable",
     [] {
       return Damaged([](Bytes& stream, Bytes&) {
         stream = {0x78, 0x01, 0x05, 0xc0, 0x81, 0x00, 0x00, 0x00, 0x00, 0x80,
                   0x20, 0xb6, 0xfc, 0xa5, 0x1a, 0x01, 0x01, 0x89, 0x00, 0xc4};
       });
     }},
    {"WrongImageDataCrc",
     [] {
       Bytes file = Damaged([](Bytes&, Bytes&) {});
       file[file.size() - 13] ^= 1;  // the image data's check sum, before the end chunk
       return file;
     }},
    {"WrongImageDataCrcOfAStreamRunningOn",
     [] {
       Bytes file = Damaged([](Bytes& stream, Bytes&) {
         Bytes runOn = SmallRows();
         runOn.resize(runOn.size() + 1000, 0);
         stream = ZlibStream(runOn);
       });
       file[file.size() - 13] ^= 1;
       return file;
     }},
    {"WrongHeaderCrc", [] { return Damaged([](Bytes&, Bytes& file) { file[29] ^= 1; }); }},
    {"StreamEndingBeforeTheLastRow", [] { return Damaged([](Bytes& stream, Bytes&) { stream = ZlibStream(Bytes(20, 0)); }); }},
    {"StreamCutShortAfterTheRows", [] { return Damaged([](Bytes& stream, Bytes&) { stream.resize(stream.size() - 4); }); }},
    {"NoImageData", [] { return Damaged([](Bytes& stream, Bytes&) { stream.clear(); }); }},
    {"UnknownCriticalChunk", [] { return Damaged([](Bytes&, Bytes& file) { PutChunk(file, "CRIT", {1, 2}); }); }},
    {"BadColourType",
     [] {
       Bytes file = Damaged([](Bytes&, Bytes&) {});
       return Joined({PngStart(4, 2, 8, 5), Bytes(file.begin() + 33, file.end())});
     }},
    {"PaletteColoursWithoutPalette",
     [] {
       Bytes file = Damaged([](Bytes&, Bytes&) {});
       return Joined({PngStart(4, 2, 8, 3), Bytes(file.begin() + 33, file.end())});
     }},
    {"NotAPng", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}; }},
};

class DamagedFile : public ::testing::TestWithParam<Refusal> {};

// By the core, or by the decoder where the core hands the file on as it is.
TEST_P(DamagedFile, GivesNoPicture) { EXPECT_TRUE(Decoded(GetParam().file()).empty()); }

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UndamagedFile, GivesItsPicture) { EXPECT_EQ(Decoded(Damaged([](Bytes&, Bytes&) {})).size(), 8u); }

}  // namespace

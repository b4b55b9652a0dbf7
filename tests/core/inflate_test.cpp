// The core's bounded inflater against zlib's own compressor: every stream
// zlib makes inflates to its bytes, never to more than the limit, and a
// stream cut short is known for broken.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

#include "framework/inflate.h"

namespace {

using framework::Inflated;

// Bytes that compress somewhat: runs and repeats among random ones.
std::vector<std::uint8_t> Sample(std::size_t size) {
  // Seeding with the size makes each case's sample the same on every run.
  std::mt19937 random(static_cast<std::uint32_t>(size));
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < size) {
    // Each run is random bytes, the constant 7, or copies of the byte at the current midpoint (1
    // while the vector is empty), so incompressible stretches mix with repeats.
    const auto kind = random() % 3;
    const std::size_t run = 1 + random() % 300;
    for (std::size_t i = 0; i < run && bytes.size() < size; ++i)
      bytes.push_back(kind == 0   ? static_cast<std::uint8_t>(random())
                      : kind == 1 ? std::uint8_t{7}
                                  : bytes.empty() ? std::uint8_t{1} : bytes[bytes.size() / 2]);
  }
  return bytes;
}

std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& bytes, int level) {
  // compressBound gives room for the worst case; the vector is then cut to the length compress2
  // writes back.
  uLongf length = compressBound(bytes.size());
  std::vector<std::uint8_t> stream(length);
  EXPECT_EQ(compress2(stream.data(), &length, bytes.data(), bytes.size(), level), Z_OK);
  stream.resize(length);
  return stream;
}

struct Case {
  std::size_t size;
  int level;  // 0 stores, 1 and 9 compress with dynamic or fixed codes
};

class InflateAtMost : public ::testing::TestWithParam<Case> {};

TEST_P(InflateAtMost, GivesZlibsBytesAndStopsAtTheLimit) {
  const auto bytes = Sample(GetParam().size);
  const auto stream = Compressed(bytes, GetParam().level);

  // A limit equal to the true size lets everything through, and the stream's end is reported.
  const Inflated whole = framework::InflateAtMost(stream, bytes.size());
  EXPECT_EQ(whole.ending, Inflated::Ending::StreamEnded);
  EXPECT_TRUE(whole.bytes == bytes);

  // With a third of the size as the limit, exactly that many bytes come back, matching the start
  // of the data, and the ending says the stream goes on rather than that it is broken.
  const Inflated cut = framework::InflateAtMost(stream, bytes.size() / 3);
  EXPECT_EQ(cut.ending, Inflated::Ending::RunsOn);
  EXPECT_TRUE(std::equal(cut.bytes.begin(), cut.bytes.end(), bytes.begin()));
  EXPECT_EQ(cut.bytes.size(), bytes.size() / 3);

  // Half the stream can never reach its end, so it is reported broken even though the limit would
  // allow the whole output.
  const Inflated shortened =
      framework::InflateAtMost(std::span(stream).first(stream.size() / 2), bytes.size());
  EXPECT_EQ(shortened.ending, Inflated::Ending::Broken);
}

// The name joins size and level, as in 300000_level9.
INSTANTIATE_TEST_SUITE_P(Streams, InflateAtMost,
                         ::testing::Values(Case{1000, 0}, Case{200000, 0}, Case{1000, 1}, Case{300000, 1},
                                           Case{5000, 6}, Case{300000, 9}, Case{10, 9}),
                         [](const auto& info) {
                           return std::to_string(info.param.size) + "_level" + std::to_string(info.param.level);
                         });

// Four bytes that do not start a zlib stream, and an empty input, both end as broken.
TEST(InflateAtMostRefuses, StreamsThatAreNotZlib) {
  const std::vector<std::uint8_t> notZlib{0x12, 0x34, 0x56, 0x78};
  EXPECT_EQ(framework::InflateAtMost(notZlib, 100).ending, Inflated::Ending::Broken);
  EXPECT_EQ(framework::InflateAtMost({}, 100).ending, Inflated::Ending::Broken);
}

}  // namespace

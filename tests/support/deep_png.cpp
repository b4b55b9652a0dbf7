/*
 * Builds PNG files by hand. Each row is a Sub-filtered first pixel followed by zero bytes. One
 * fixed-code deflate block encodes each row as a few literals and many distance-1 copies, so even
 * a large image makes a small file. ZlibImageData drives FixedBlock, which drives BitWriter, while
 * it keeps an Adler-32 of the uncompressed bytes. PngFile wraps the stream in IDAT and IEND
 * chunks, and the Write functions save the result.
 */
#include "tests/support/deep_png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <span>
#include <stdexcept>
#include <vector>

namespace test_support {
namespace {

// Deflate's bit stream: values least significant bit first, Huffman codes
// most significant bit first.
class BitWriter {
 public:
  void Bits(std::uint32_t value, int count) {
    // Values go out least significant bit first: Bits(1, 2) sends 1 then 0.
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1u);
  }
  void Code(std::uint32_t code, int length) {
    // Codes go out most significant bit first: Code(0x30, 8) for literal 0 sends 0,0,1,1,0,0,0,0.
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1u);
  }
  std::vector<std::uint8_t> Finish() {
    // A partial last byte is sent with its unused high bits left as zero.
    if (used_) bytes_.push_back(current_);
    return std::move(bytes_);
  }

 private:
  void Bit(std::uint32_t bit) {
    // used_ counts the bits already in current_, so each new bit lands just above them.
    current_ = static_cast<std::uint8_t>(current_ | bit << used_);
    if (++used_ == 8) {
      bytes_.push_back(current_);
      current_ = 0;
      used_ = 0;
    }
  }
  std::vector<std::uint8_t> bytes_;
  std::uint8_t current_ = 0;
  int used_ = 0;
};

// One block with deflate's fixed codes, holding literals and copies of the
// byte before (distance 1).
class FixedBlock {
 public:
  FixedBlock() {
    bits_.Bits(1, 1);  // the last block
    bits_.Bits(1, 2);  // fixed codes
  }
  void Literal(std::uint8_t value) {
    // Literals 0 to 143 take 8-bit codes from 0x30, and 144 to 255 take 9-bit codes from 0x190;
    // for example, 200 becomes 0x190 + 56 = 0x1C8 over 9 bits.
    if (value < 144)
      bits_.Code(0x30u + value, 8);
    else
      bits_.Code(0x190u + value - 144u, 9);
  }
  // The last byte again `count` more times.
  void Repeat(std::uint64_t count) {
    // Length 258 has the 8-bit code 0xC5 and length 3 the 7-bit code 1, neither with extra bits; a
    // count of 700 gives two 258-copies (516), then 61 three-copies (183), then one literal.
    for (; count >= 258; count -= 258) Copy(0xC5, 8);  // length 258
    for (; count >= 3; count -= 3) Copy(0x01, 7);      // length 3
    // Fewer than three bytes left cannot be a copy, because no copy is shorter than 3.
    for (; count > 0; --count) Literal(last_);
  }
  // The trailing literals of Repeat send last_, so last_ must equal the byte that was written
  // last, the one the copies repeat.
  void Remember(std::uint8_t value) { last_ = value; }
  std::vector<std::uint8_t> Finish() {
    bits_.Code(0, 7);  // end of block
    return bits_.Finish();
  }

 private:
  void Copy(std::uint32_t code, int length) {
    bits_.Code(code, length);
    bits_.Code(0, 5);  // distance 1
  }
  BitWriter bits_;
  std::uint8_t last_ = 0;
};

// zlib's Adler-32 carried on over `count` zero bytes.
uLong AdlerOfZeros(uLong adler, std::uint64_t count) {
  // The count is fed in 1 MiB chunks because adler32 takes a uInt length; 3 MiB + 5 goes as three
  // full chunks, then 5 bytes.
  static const std::vector<std::uint8_t> zeros(1 << 20, 0);
  for (; count > 0; count -= std::min<std::uint64_t>(count, zeros.size()))
    adler = adler32(adler, zeros.data(), static_cast<uInt>(std::min<std::uint64_t>(count, zeros.size())));
  return adler;
}

// The image data: every row filtered by "Sub", so that after its first
// pixel a row holds only zeros; then, past the last row, `runOn` zeros more.
std::vector<std::uint8_t> ZlibImageData(std::uint32_t height, std::span<const std::uint8_t> rowStart,
                                        std::uint32_t zerosPerRow, std::uint64_t runOn = 0) {
  FixedBlock block;
  // adler32(0, nullptr, 0) gives zlib's starting value; the checksum must cover every uncompressed
  // byte, run-on zeros included, for the trailer to match.
  uLong adler = adler32(0, nullptr, 0);  // of the uncompressed rows
  auto zeros = [&](std::uint64_t n) {
    if (n == 0) return;
    // The first zero goes as a literal, so the distance-1 copies have a zero to copy; a run of one
    // is just this literal, since Repeat(0) emits nothing.
    block.Literal(0);
    block.Remember(0);
    block.Repeat(n - 1);
    adler = AdlerOfZeros(adler, n);
  };
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint8_t byte : rowStart) block.Literal(byte);
    adler = adler32(adler, rowStart.data(), static_cast<uInt>(rowStart.size()));
    // Sub adds to each byte the one a pixel earlier, so zeros repeat the first pixel across the
    // whole row.
    zeros(zerosPerRow);
  }
  zeros(runOn);
  // 0x7801 = 30721 = 31 × 991, and the zlib header check needs a multiple of 31.
  std::vector<std::uint8_t> data = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  const std::vector<std::uint8_t> deflated = block.Finish();
  data.insert(data.end(), deflated.begin(), deflated.end());
  PutBigEndian(data, static_cast<std::uint32_t>(adler));
  return data;
}

std::vector<std::uint8_t> PngFile(std::uint32_t width, std::uint32_t height, std::uint8_t depth,
                                  const std::vector<std::uint8_t>& imageData) {
  if (width == 0 || height == 0) throw std::invalid_argument("a PNG has at least one pixel");
  std::vector<std::uint8_t> file = PngStart(width, height, depth, 6);  // RGBA
  PutChunk(file, "IDAT", imageData);
  PutChunk(file, "IEND", {});
  return file;
}

void Write(const std::string& path, const std::vector<std::uint8_t>& file) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // The check comes after the write, so a file that could not be opened also throws.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

Bytes DeepPng(std::uint32_t width, std::uint32_t height, DeepColour colour, std::uint64_t runOn) {
  const std::array<std::uint8_t, 9> rowStart = {
      1,  // the Sub filter
      static_cast<std::uint8_t>(colour.red >> 8),   static_cast<std::uint8_t>(colour.red),
      static_cast<std::uint8_t>(colour.green >> 8), static_cast<std::uint8_t>(colour.green),
      static_cast<std::uint8_t>(colour.blue >> 8),  static_cast<std::uint8_t>(colour.blue),
      static_cast<std::uint8_t>(colour.alpha >> 8), static_cast<std::uint8_t>(colour.alpha)};
  // The 9 bytes are the filter and one big-endian 16-bit RGBA pixel; width 4 gives 24 zeros, a row
  // of 1 + 4 × 8 = 33 bytes.
  return PngFile(width, height, 16, ZlibImageData(height, rowStart, (width - 1) * 8, runOn));
}

Bytes RunOnPng(std::uint32_t width, std::uint32_t height, std::uint32_t rgb, std::uint64_t runOn) {
  const std::array<std::uint8_t, 5> rowStart = {1, static_cast<std::uint8_t>(rgb >> 16),
                                                static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
                                                0xFF};
  // Alpha 0xFF makes the pixel opaque; width 4 gives (4 − 1) × 4 = 12 zeros after the first pixel.
  return PngFile(width, height, 8, ZlibImageData(height, rowStart, (width - 1) * 4, runOn));
}

void WriteDeepPng(const std::string& path, std::uint32_t width, std::uint32_t height, DeepColour colour) {
  Write(path, DeepPng(width, height, colour, 0));
}

void WriteRunOnPng(const std::string& path, std::uint32_t width, std::uint32_t height, std::uint32_t rgb,
                   std::uint64_t runOn) {
  Write(path, RunOnPng(width, height, rgb, runOn));
}

}  // namespace test_support

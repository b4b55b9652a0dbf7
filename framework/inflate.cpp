/*
 * Inflates a zlib stream into a byte vector, stopping at a byte limit. InflateAtMost runs an
 * Inflater, which checks the two-byte header and then reads deflate blocks through one BitReader
 * until the block marked last. Every output byte goes through Put. Fixed and dynamic blocks build
 * their Huffman codes and share Symbols, which decodes literals and back-references against all
 * output so far. Broken input and reaching the limit are signalled by two private exception types
 * caught only in InflateAtMost, so bytes produced before either are kept.
 */
#include "framework/inflate.h"

#include <array>

namespace framework {
namespace {

// Thrown when input runs out or breaks a deflate rule; becomes Ending::Broken.
struct BrokenStream {};
// Thrown by Put when one more byte would pass the limit; becomes Ending::RunsOn.
struct LimitPassed {};

constexpr int kLongestCode = 15;

// Deflate's bits: read least significant first, a byte at a time.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Pulls whole bytes in above the bits already held, then takes the lowest count bits; a count of
  // 0 returns 0 and reads nothing. With the counts used here, at most 16, fewer than 24 bits are
  // ever buffered.
  std::uint32_t Bits(int count) {
    while (held_ < count) {
      if (next_ >= bytes_.size()) throw BrokenStream{};
      buffer_ |= std::uint32_t{bytes_[next_++]} << held_;
      held_ += 8;
    }
    const std::uint32_t value = buffer_ & ((1u << count) - 1);
    buffer_ >>= count;
    held_ -= count;
    return value;
  }
  // Drops the bits left in the current byte; fewer than 8 are ever held.
  void SkipToByte() {
    buffer_ = 0;
    held_ = 0;
  }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Bits(8)); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
  std::uint32_t buffer_ = 0;
  int held_ = 0;
};

// A canonical Huffman code: how many codes of each length, and the symbols
// in code order.
struct Code {
  // count[n] is the number of symbols whose code is n bits long; count[0] counts unused symbols.
  std::array<std::uint16_t, kLongestCode + 1> count{};
  // Sized for the largest alphabet, the 288 fixed literal/length symbols.
  std::array<std::uint16_t, 288> symbol{};
};

// Builds the code from each symbol's length; false for a set of lengths that
// names more codes than there are, or leaves codes unused (allowed only for
// a code of one symbol).
bool Build(Code& code, std::span<const std::uint8_t> lengths) {
  code.count.fill(0);
  for (std::uint8_t length : lengths) ++code.count[length];
  if (code.count[0] == lengths.size()) return true;  // no codes: nothing can be decoded with it
  // left is how many codes of the current length are still free: it doubles with each length and
  // drops by one per code used, so below zero the lengths name too many codes.
  int left = 1;
  for (int length = 1; length <= kLongestCode; ++length) {
    left = left * 2 - code.count[length];
    if (left < 0) return false;
  }
  std::array<std::uint16_t, kLongestCode + 1> offset{};
  // offset[n] is where symbols of length n start in symbol, which sorts symbols by length and,
  // within a length, by value.
  for (int length = 1; length < kLongestCode; ++length) offset[length + 1] = offset[length] + code.count[length];
  for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol)
    if (lengths[symbol] != 0) code.symbol[offset[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
  return left == 0 || lengths.size() - code.count[0] == 1;
}

// Reads a code one bit at a time; first is the first code of the current length and index the
// position of that length's symbols. For lengths A=2, B=1, C=3, D=3: bit 0 gives B; bits 1 then 0
// give value 2 with first 2, so symbol[1], which is A.
int Decode(BitReader& bits, const Code& code) {
  int value = 0, first = 0, index = 0;
  for (int length = 1; length <= kLongestCode; ++length) {
    value |= static_cast<int>(bits.Bits(1));
    const int count = code.count[length];
    if (value - first < count) return code.symbol[index + value - first];
    index += count;
    first = (first + count) << 1;
    value <<= 1;
  }
  throw BrokenStream{};
}

// Base lengths and extra-bit counts for symbols 257 to 285, indexed by symbol minus 257; symbol
// 266 is index 9, so 13 plus one extra bit gives 13 or 14.
constexpr std::array<std::uint16_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase{1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                                      33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                                      1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class Inflater {
 public:
  Inflater(std::span<const std::uint8_t> stream, std::size_t limit) : bits_(stream), limit_(limit) {}

  std::vector<std::uint8_t>& Output() { return out_; }

  void Run() {
    // Method 8, window field at most 7, both bytes read as a big-endian number divisible by 31,
    // and no preset dictionary.
    const std::uint32_t method = bits_.Byte(), flags = bits_.Byte();
    if ((method & 0x0F) != 8 || (method >> 4) > 7 || (method << 8 | flags) % 31 != 0 || (flags & 0x20) != 0)
      throw BrokenStream{};
    for (bool last = false; !last;) {
      last = bits_.Bits(1) == 1;
      switch (bits_.Bits(2)) {
        case 0:
          Stored();
          break;
        case 1:
          Fixed();
          break;
        case 2:
          Dynamic();
          break;
        default:
          throw BrokenStream{};
      }
    }
  }

 private:
  // Throws before the byte that would exceed limit, so a run-on stream leaves exactly limit bytes.
  void Put(std::uint8_t byte) {
    if (out_.size() == limit_) throw LimitPassed{};
    out_.push_back(byte);
  }

  void Stored() {
    // The two 16-bit fields start on a byte boundary; the second must be the one's complement of
    // the length, so length 5 needs 0xFFFA.
    bits_.SkipToByte();
    const std::uint32_t length = bits_.Bits(16), check = bits_.Bits(16);
    if ((length ^ 0xFFFFu) != check) throw BrokenStream{};
    for (std::uint32_t i = 0; i < length; ++i) Put(bits_.Byte());
  }

  void Fixed() {
    std::array<std::uint8_t, 288> lengths{};
    for (int symbol = 0; symbol < 288; ++symbol)
      lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    std::array<std::uint8_t, 30> distances{};
    distances.fill(5);
    Build(literals_, lengths);
    Build(distances_, distances);
    Symbols();
  }

  void Dynamic() {
    // Each count is stored less its minimum, so 5 bits give 257 to 288 literal lengths.
    const std::size_t literalCount = bits_.Bits(5) + 257, distanceCount = bits_.Bits(5) + 1;
    const std::size_t lengthCodeCount = bits_.Bits(4) + 4;
    if (literalCount > 286 || distanceCount > 30) throw BrokenStream{};
    // Code-length-code lengths arrive in this order; those not sent stay 0.
    constexpr std::array<std::uint8_t, 19> kOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    std::array<std::uint8_t, 19> lengthLengths{};
    for (std::size_t i = 0; i < lengthCodeCount; ++i) lengthLengths[kOrder[i]] = static_cast<std::uint8_t>(bits_.Bits(3));
    Code lengthCode;
    if (!Build(lengthCode, lengthLengths)) throw BrokenStream{};
    std::array<std::uint8_t, 286 + 30> lengths{};
    // Literal and distance lengths form one run, so a repeat may cross from one into the other.
    for (std::size_t i = 0; i < literalCount + distanceCount;) {
      const int symbol = Decode(bits_, lengthCode);
      if (symbol < 16) {
        lengths[i++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      std::uint8_t value = 0;
      std::uint32_t repeat = 0;
      // 16 repeats the previous length 3 to 6 times; 17 writes 3 to 10 zeros and 18 writes 11 to
      // 138.
      if (symbol == 16) {
        if (i == 0) throw BrokenStream{};
        value = lengths[i - 1];
        repeat = 3 + bits_.Bits(2);
      } else {
        repeat = symbol == 17 ? 3 + bits_.Bits(3) : 11 + bits_.Bits(7);
      }
      if (i + repeat > literalCount + distanceCount) throw BrokenStream{};
      for (; repeat > 0; --repeat) lengths[i++] = value;
    }
    if (lengths[256] == 0) throw BrokenStream{};  // a block must be able to end
    // An all-zero distance code still builds, and any later distance symbol then fails in Decode.
    if (!Build(literals_, std::span(lengths).first(literalCount)) ||
        !Build(distances_, std::span(lengths).subspan(literalCount, distanceCount)))
      throw BrokenStream{};
    Symbols();
  }

  void Symbols() {
    for (;;) {
      const int symbol = Decode(bits_, literals_);
      if (symbol < 256) {
        Put(static_cast<std::uint8_t>(symbol));
        continue;
      }
      if (symbol == 256) return;
      const std::size_t lengthIndex = static_cast<std::size_t>(symbol - 257);
      // Symbols 286 and 287 exist only in the fixed code and are refused here.
      if (lengthIndex >= kLengthBase.size()) throw BrokenStream{};
      const std::uint32_t length = kLengthBase[lengthIndex] + bits_.Bits(kLengthExtra[lengthIndex]);
      const std::size_t distanceIndex = static_cast<std::size_t>(Decode(bits_, distances_));
      if (distanceIndex >= kDistanceBase.size()) throw BrokenStream{};
      const std::size_t distance = kDistanceBase[distanceIndex] + bits_.Bits(kDistanceExtra[distanceIndex]);
      if (distance > out_.size()) throw BrokenStream{};
      // One byte at a time lets a reference overlap its own output: after 'a', distance 1 and
      // length 4 give 'aaaa'.
      for (std::uint32_t i = 0; i < length; ++i) Put(out_[out_.size() - distance]);
    }
  }

  BitReader bits_;
  std::size_t limit_;
  std::vector<std::uint8_t> out_;
  Code literals_, distances_;
};

}  // namespace

// Bytes put before an exception stay in the output and are returned with the ending that stopped
// the run.
Inflated InflateAtMost(std::span<const std::uint8_t> zlibStream, std::size_t limit) {
  Inflater inflater(zlibStream, limit);
  Inflated::Ending ending = Inflated::Ending::StreamEnded;
  try {
    inflater.Run();
  } catch (const BrokenStream&) {
    ending = Inflated::Ending::Broken;
  } catch (const LimitPassed&) {
    ending = Inflated::Ending::RunsOn;
  }
  return {std::move(inflater.Output()), ending};
}

}  // namespace framework

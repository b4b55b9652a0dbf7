#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework {

// Texts are UTF-8; these helpers count in characters (code points), never in
// bytes, so that a name with accents or an emoji is cut between characters.

// The number of characters in the text.
std::int64_t Length(std::string_view text);

// The part of the text that starts at character `start` (counted from 1) and
// is `length` characters long, or shorter where the text ends first. A start
// past the end or a length of 0 or less gives "". A start below 1 raises
// OutOfBoundsException.
std::string Mid(std::string_view text, std::int64_t start, std::int64_t length);

// The platform's line end: "\r\n" on Windows, "\n" elsewhere. Written after a
// text, `text + EndOfLine`, it appends the line end.
struct EndOfLineType {
  std::string_view Native() const {
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
  }
  operator std::string() const { return std::string(Native()); }
};
inline constexpr EndOfLineType EndOfLine{};

inline std::string operator+(std::string left, EndOfLineType lineEnd) {
  left += lineEnd.Native();
  return left;
}

// Percent-encodes every byte of the text except the unreserved characters of
// an address (letters, digits, "-", ".", "_", "~"), for use inside a query.
std::string EncodeURLComponent(std::string_view text);

}  // namespace framework

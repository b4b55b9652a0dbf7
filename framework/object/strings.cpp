#include "framework/object/strings.h"

#include "framework/object/exceptions.h"

namespace framework {
namespace {

// A byte that continues a UTF-8 sequence rather than starting a character.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The byte offset at which the character with this zero-based index starts,
// or the text's size when the text is shorter.
std::size_t OffsetOfCharacter(std::string_view text, std::int64_t index) {
  std::size_t offset = 0;
  for (std::int64_t seen = 0; offset < text.size(); ++offset) {
    if (IsContinuation(text[offset])) continue;
    if (seen++ == index) return offset;
  }
  return text.size();
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::int64_t Length(std::string_view text) {
  std::int64_t count = 0;
  for (char byte : text)
    if (!IsContinuation(byte)) ++count;
  return count;
}

std::string Mid(std::string_view text, std::int64_t start, std::int64_t length) {
  if (start < 1) throw OutOfBoundsException("Mid: start " + std::to_string(start) + " is below 1");
  if (length <= 0) return "";
  const std::size_t from = OffsetOfCharacter(text, start - 1);
  const std::size_t to = OffsetOfCharacter(text.substr(from), length);
  return std::string(text.substr(from, to));
}

std::string EncodeURLComponent(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    if (IsUnreserved(c)) {
      encoded += byte;
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

}  // namespace framework

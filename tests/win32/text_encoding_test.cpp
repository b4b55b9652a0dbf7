/*
 * Tests the UTF-8/UTF-16 conversions Widen and Narrow together with the path conversions
 * PathFromUtf8 and Utf8FromPath. Every valid sample must round-trip unchanged, and malformed input
 * in either direction must throw InvalidArgumentException. A file created through a UTF-8 name
 * must appear on disk under the expected UTF-16 name.
 */
#include "framework/win32/text_encoding.h"

#include <gtest/gtest.h>

#include <fstream>

#include "framework/object/exceptions.h"
#include "framework/object/utf8_path.h"
#include "tests/support/temporary_folder.h"

namespace {

using framework::win32::Narrow;
using framework::PathFromUtf8;
using framework::Utf8FromPath;
using framework::win32::Widen;

struct TextCase {
  const char* label;
  std::string utf8;
  std::wstring utf16;
};

// The rows cover the edge cases of conversion: nothing at all, one-, two- and three-byte
// sequences, a four-byte sequence that must become a surrogate pair, and an embedded nul. That
// last row is built with explicit lengths so the literal is not cut at the nul and the conversion
// must carry it through.
const TextCase kTexts[] = {
    {"empty", "", L""},
    {"ascii", "Tessaly Prismelle.png", L"Tessaly Prismelle.png"},
    {"accents", "\xC3\xA9t\xC3\xA9 na\xC3\xAFve", L"\u00E9t\u00E9 na\u00EFve"},
    {"cjk", "\xE6\x8F\x8F\xE7\x94\xBB", L"\u63CF\u753B"},
    {"outside the basic plane", "\xF0\x9F\x8E\xA8!", L"\xD83C\xDFA8!"},
    {"embedded nul", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
};

TEST(TextEncoding, ConvertsBothWaysWithoutLoss) {
  for (const TextCase& c : kTexts) {
    EXPECT_EQ(Widen(c.utf8), c.utf16) << c.label;
    EXPECT_EQ(Narrow(c.utf16), c.utf8) << c.label;
  }
}

// Invalid text is refused, by the texts' conversion and the paths' alike:
// mended with U+FFFD, a file name would name another file.
TEST(TextEncoding, InvalidUtf8IsRefusedForTextsAndPaths) {
  const std::string kInvalid[] = {
      "a\xFF" "b",     // a byte that never starts a character
      "a\xC3",         // a sequence cut short
      "\xC0\xAF",      // an overlong "/"
      "\xED\xA0\x80",  // a surrogate written as UTF-8
  };
  for (const std::string& text : kInvalid) {
    EXPECT_THROW(Widen(text), framework::InvalidArgumentException) << ::testing::PrintToString(text);
    EXPECT_THROW(PathFromUtf8(text), framework::InvalidArgumentException) << ::testing::PrintToString(text);
  }
}

TEST(TextEncoding, LoneSurrogatesAreRefusedForTextsAndPaths) {
  // A high surrogate followed by a plain letter, a low surrogate on its own, and a high surrogate
  // at the very end each lack their partner.
  const std::wstring kInvalid[] = {L"a\xD800" L"b", L"\xDC00", L"b\xD83C"};
  for (const std::wstring& text : kInvalid) {
    EXPECT_THROW(Narrow(text), framework::InvalidArgumentException);
    EXPECT_THROW(Utf8FromPath(text), framework::InvalidArgumentException);
  }
}

TEST(TextEncoding, PathsAreReadAsUtf8NotInTheAnsiCodePage) {
  const std::string name = "\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xA8.txt";  // "été 🎨.txt"
  EXPECT_EQ(PathFromUtf8(name).native(), L"\u00E9t\u00E9 \xD83C\xDFA8.txt");
  EXPECT_EQ(Utf8FromPath(PathFromUtf8(name)), name);
}

TEST(TextEncoding, AFileNamedInUtf8IsTheFileWindowsSees) {
  test_support::TemporaryFolder folder(test_support::kNameBeyondAscii);
  const std::string path = folder.File("\u63CF\u753B \U0001F3A8.txt");
  // The temporary ofstream is flushed and closed at the end of this statement, so the file exists
  // before the folder is listed.
  std::ofstream(PathFromUtf8(path)) << "x";
  ASSERT_EQ(folder.Entries().size(), 1u);
  EXPECT_EQ(folder.Entries().front().native(), L"\u63CF\u753B \xD83C\xDFA8.txt");
}

}  // namespace

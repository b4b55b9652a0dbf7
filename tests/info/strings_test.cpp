// The framework's string helpers count in characters, and the donation
// address carries its button identifier URL-encoded.

#include <gtest/gtest.h>

#include "framework/object/exceptions.h"
#include "framework/object/strings.h"
#include "info/build_settings.h"
#include "info/web_addresses.h"

namespace {

// Length counts code points rather than UTF-8 bytes: the two-byte "é" counts once, and the
// four-byte character, the space and the x count as three.
TEST(Strings, LengthCountsCharactersNotBytes) {
  EXPECT_EQ(framework::Length(""), 0);
  EXPECT_EQ(framework::Length("abc"), 3);
  EXPECT_EQ(framework::Length("é"), 1);
  EXPECT_EQ(framework::Length("\u2696\uFE0F"), 2) << "a symbol and its variation selector";
  EXPECT_EQ(framework::Length("\U0001F4C4 x"), 3);
}

// One Mid call: the text, a start counted from 1, a length in characters, and the text it should
// return.
struct MidCase {
  const char* text;
  std::int64_t start, length;
  const char* expected;
};

// "Tessaly.exe" from 1 for 7 gives "Tessaly". A length running past the end stops at the end, so
// "abc" from 2 for 10 gives "bc". A start past the end, a zero or negative length, or an empty
// text gives "".
const MidCase kMidCases[] = {
    {"Tessaly.exe", 1, 7, "Tessaly"},   {"héllo", 2, 3, "éll"},         {"a\U0001F310b", 2, 1, "\U0001F310"},
    {"abc", 2, 10, "bc"},               {"abc", 4, 1, ""},              {"abc", 1, 0, ""},
    {"abc", 1, -3, ""},                 {"", 1, 2, ""},
};

class MidTest : public ::testing::TestWithParam<MidCase> {};

// Cuts are counted in characters, so "héllo" from 2 for 3 returns the whole two-byte "é" and "a🌐b"
// from 2 for 1 returns the whole four-byte middle character.
TEST_P(MidTest, CutsBetweenCharacters) {
  const auto& c = GetParam();
  EXPECT_EQ(framework::Mid(c.text, c.start, c.length), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MidTest, ::testing::ValuesIn(kMidCases));

// Counting starts at 1, so start 0 lies before the text and throws instead of returning "".
TEST(Strings, MidRefusesAStartBeforeTheFirstCharacter) {
  EXPECT_THROW(framework::Mid("abc", 0, 1), framework::OutOfBoundsException);
}

TEST(Strings, EndOfLineAppendsThePlatformLineEnd) {
  const std::string line = std::string("a") + framework::EndOfLine;
#ifdef _WIN32
  EXPECT_EQ(line, "a\r\n");
#else
  EXPECT_EQ(line, "a\n");
#endif
}

// Letters, digits and - . _ ~ pass unchanged. Every other byte becomes % and two uppercase hex
// digits, so the UTF-8 "é" becomes two escapes.
TEST(Strings, EncodeURLComponentKeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(framework::EncodeURLComponent("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(framework::EncodeURLComponent("a b&c=d/e?f#g"), "a%20b%26c%3Dd%2Fe%3Ff%23g");
  EXPECT_EQ(framework::EncodeURLComponent("é"), "%C3%A9");
}

TEST(WebAddresses, SiteIsHttpOnTheWebDomain) {
  EXPECT_EQ(WebSiteAddress(), "http://" + std::string(build_settings::kWebDomain));
}

// The button identifier is encoded like any query value, so the expected address is built with
// EncodeURLComponent rather than written out.
TEST(WebAddresses, DonationPageQueriesTheEncodedButtonIdentifier) {
  EXPECT_EQ(DonationPageAddress(), "https://" + std::string(build_settings::kDonateHost) +
                                       "/donate/?hosted_button_id=" +
                                       framework::EncodeURLComponent(build_settings::kDonateButtonId));
}

}  // namespace

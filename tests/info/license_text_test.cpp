// The licence text's rules and the program-name rule it shares with the
// About window.

#include <filesystem>

#include "framework/object/strings.h"
#include "framework/testing/testing.h"
#include "info/build_settings.h"
#include "info/license_text.h"
#include "info/program_name.h"
#include "tests/info/info_fixture.h"
#include "tests/support/program_boot.h"
#include "tests/support/program_fixture.h"

namespace {

using info_test::InformationWindowsTest;

const std::string kLineEnd = framework::EndOfLine;

// Splits on every kLineEnd and always keeps the piece after the last one, so n line ends give n+1
// lines. Text with line ends between "a", "" and "b" gives three lines, and an empty text gives
// one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Steps by kLineEnd.size(), so a line end of more than one character is skipped whole.
  for (std::size_t end; (end = text.find(kLineEnd, start)) != std::string::npos; start = end + kLineEnd.size())
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

TEST(LicenseText, HasTwentyTwoLinesAndNoLineEndAtEitherEnd) {
  const std::string text = LicenseAgreementText("Tessaly Prismelle");
  EXPECT_EQ(SplitLines(text).size(), 22u) << "21 line ends";
  EXPECT_FALSE(text.starts_with(kLineEnd));
  EXPECT_FALSE(text.ends_with(kLineEnd));
}

TEST(LicenseText, EmptyLinesStandWhereTheTableHasThem) {
  const auto lines = SplitLines(LicenseAgreementText("Tessaly Prismelle"));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // i is zero-based, so each test adds one to compare it with the one-based line numbers 2, 5,
    // 7, 9, 15 and 18.
    const bool shouldBeEmpty = i + 1 == 2 || i + 1 == 5 || i + 1 == 7 || i + 1 == 9 || i + 1 == 15 || i + 1 == 18;
    EXPECT_EQ(lines[i].empty(), shouldBeEmpty) << "line " << i + 1;
    EXPECT_FALSE(lines[i].ends_with(" ")) << "trailing space on line " << i + 1;
  }
}

struct SymbolLine {
  int line;
  const char* start;  // the symbol, its variation selector if any, and a space
};

const SymbolLine kSymbolLines[] = {
    {1, "\U0001F4C4 "},        {8, "\U0001F4A1 "},  {10, "\u2696\uFE0F "}, {16, "\u26A0\uFE0F "},
    {19, "\U0001F4AC "},       {21, "\U0001F310 "}, {22, "\u2709\uFE0F "},
};

TEST(LicenseText, SymbolLinesBeginWithTheirExactCodePoints) {
  const auto lines = SplitLines(LicenseAgreementText("Tessaly Prismelle"));
  for (const auto& [line, start] : kSymbolLines) {
    const std::string& text = lines[line - 1];
    EXPECT_TRUE(text.starts_with(start)) << "line " << line;
    EXPECT_GT(text.size(), std::string_view(start).size()) << "line " << line << " has words after its symbol";
    // The character right after the one space must not be a second space.
    EXPECT_NE(text[std::string_view(start).size()], ' ') << "one space after the symbol on line " << line;
    const bool selector = text.find("\uFE0F") != std::string::npos;
    EXPECT_EQ(selector, line == 10 || line == 16 || line == 22) << "line " << line;
  }
  EXPECT_EQ(lines[9], "\u2696\uFE0F Terms of Use");
  EXPECT_EQ(lines[15], "\u26A0\uFE0F Disclaimer");
  EXPECT_EQ(lines[18], "\U0001F4AC Contact");
  EXPECT_EQ(lines[20], "\U0001F310 " + std::string(build_settings::kWebDomain));
  EXPECT_EQ(lines[21], "\u2709\uFE0F " + std::string(build_settings::kContactEmail));
}

TEST(LicenseText, NamesTheProgramAuthorAndTerms) {
  const auto lines = SplitLines(LicenseAgreementText("Tessaly Prismelle"));
  EXPECT_EQ(lines[2], "Software Title: Tessaly Prismelle");
  EXPECT_EQ(lines[3], "Author: " + std::string(build_settings::kAuthorName));
  for (int line = 11; line <= 14; ++line) EXPECT_TRUE(lines[line - 1].starts_with(" - ")) << "line " << line;
  EXPECT_NE(lines[16].find("\"as-is\""), std::string::npos) << "the disclaimer quotes \"as-is\" in ASCII";
  EXPECT_TRUE(lines[19].ends_with(":"));
}

TEST(LicenseText, AnEmptyProgramNameLeavesTheTitleLinesSpace) {
  EXPECT_EQ(SplitLines(LicenseAgreementText(""))[2], "Software Title: ");
}

struct NameCase {
  const char* displayName;
  const char* programName;
};

// The last four characters are dropped whatever they are, counted as code points. The é takes two
// UTF-8 bytes and the emoji four, yet each counts once, and names of four characters or fewer give
// an empty name.
const NameCase kNameCases[] = {
    {"Tessaly Prismelle.exe", "Tessaly Prismelle"},
    {"abcd", ""},                      // exactly four characters
    {"Tessaly Prismelle", "Tessaly Prism"},  // no extension: four characters go all the same
    {"Prismellé.exe", "Prismellé"},     // counted in characters, not bytes
    {"Prisme\U0001F308.exe", "Prisme\U0001F308"},
    {"ab", ""},
};

class ProgramNameRule : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProgramNameRule, DropsTheLastFourCharacters) {
  EXPECT_EQ(ProgramNameFrom(GetParam().displayName), GetParam().programName);
}

INSTANTIATE_TEST_SUITE_P(DisplayNames, ProgramNameRule, ::testing::ValuesIn(kNameCases));

TEST(ProgramName, ComesFromTheRunningExecutable) {
  const std::string executable = std::filesystem::path(test_support::ProgramPath()).filename().string();
  // This cuts four bytes. It agrees with ProgramNameFrom only while the executable's last four
  // characters are single bytes, as in ".exe".
  EXPECT_EQ(ProgramName(), executable.substr(0, executable.size() - 4));
}

class LicenceWindowText : public InformationWindowsTest {};

// Taking the implicit instance is enough here; no Show is needed before the text is checked.
TEST_F(LicenceWindowText, OpeningFillsTheTextAreaWithTheLicence) {
  auto window = winLicense::ImplicitInstance();
  EXPECT_EQ(window->txtLicense()->Text(), LicenseAgreementText(ProgramName()));
}

}  // namespace

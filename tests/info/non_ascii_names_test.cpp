// Folders and executables named with letters beyond ASCII: the donate picture
// is found beside the program, and the program name keeps its letters whole.

#include <filesystem>
#include <string>

#include "framework/files/folder_item.h"
#include "framework/testing/testing.h"
#include "framework/object/utf8_path.h"
#include "info/program_name.h"
#include "tests/info/info_fixture.h"

namespace {

struct NonAsciiName {
  const char* label;
  const char* name;
};

const NonAsciiName kNames[] = {
    {"accents", "Jos\u00E9 na\u00EFve"},
    {"Polish", "Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105"},
    {"CJK", "\u63CF\u753B\u30D7\u30ED"},
    {"emoji", "Art \U0001F3A8"},
    {"mixed", "\u00E4\u0142"},
};

void PrintTo(const NonAsciiName& name, std::ostream* out) { *out << name.name; }

std::string LabelOf(const ::testing::TestParamInfo<NonAsciiName>& info) { return info.param.label; }

class NonAsciiNamesTest : public info_test::InformationWindowsTest,
                          public ::testing::WithParamInterface<NonAsciiName> {
 protected:
  // A folder of that name inside the test's folder, as a UTF-8 path.
  std::string MakeFolder() const {
    const std::string folder = folder_.File(GetParam().name);
    std::filesystem::create_directory(framework::PathFromUtf8(folder));
    return folder;
  }
};

TEST_P(NonAsciiNamesTest, TheDonatePictureIsFoundInTheProgramsFolder) {
  const std::string folder = MakeFolder();
  test_support::WritePng(framework::Utf8FromPath(framework::PathFromUtf8(folder) / "DonatePayPal.png"), 38, 21,
                         info_test::kBlue);
  framework::testing::UseApplicationResourceFolder(folder);
  const auto shown = winAbout::ImplicitInstance()->imgDonate()->Image();
  ASSERT_TRUE(shown) << "no donate picture in " << folder;
  EXPECT_EQ(info_test::PixelOf(*shown, 95, 52), info_test::kBlue);
}

// The executable's display name, and the program name shown in the About
// and licence windows: the display name less its last four characters.
TEST_P(NonAsciiNamesTest, TheProgramNameKeepsEveryLetter) {
  const std::string programName = std::string("Prismelle-") + GetParam().name;
  const auto executable = framework::FolderItem(MakeFolder()).Child(programName + ".exe");
  EXPECT_EQ(executable->DisplayName(), programName + ".exe");
  EXPECT_EQ(executable->Parent()->DisplayName(), GetParam().name);
  EXPECT_EQ(ProgramNameFrom(executable->DisplayName()), programName);
}

INSTANTIATE_TEST_SUITE_P(Names, NonAsciiNamesTest, ::testing::ValuesIn(kNames), LabelOf);

}  // namespace

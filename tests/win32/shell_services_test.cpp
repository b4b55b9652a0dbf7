/*
 * Checks that IsOpenableAddress accepts only absolute addresses and that DesktopFolder names an
 * existing directory.
 */
#include "framework/win32/shell_services.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/object/utf8_path.h"

namespace {

using framework::win32::IsOpenableAddress;

TEST(ShellServices, OnlyAbsoluteAddressesAreOpened) {
  struct Case {
    const char* url;
    bool openable;
  };
  // Refused rows cover a local path, a bare program name, an empty text, a scheme with nothing
  // after it, a scheme starting with a digit, and a space or newline in an otherwise valid
  // address.
  const Case cases[] = {
      {"http://example.org", true},
      {"https://www.paypal.com/donate/?hosted_button_id=ABC", true},
      {"mailto:someone@example.org", true},
      {"C:\\Windows\\System32\\calc.exe", false},
      {"calc.exe", false},
      {"", false},
      {"https:", false},
      {"1http://example.org", false},
      {"http://example.org/a b", false},
      {"http://example.org/\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableAddress(c.url), c.openable) << c.url;
}

TEST(ShellServices, TheDesktopFolderIsAFolder) {
  const std::string desktop = framework::win32::DesktopFolder();
  ASSERT_FALSE(desktop.empty());
  EXPECT_TRUE(std::filesystem::is_directory(framework::PathFromUtf8(desktop))) << desktop;
}

}  // namespace

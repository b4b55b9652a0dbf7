#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/object/class_table.h"
#include "framework/layout/layout_record.h"
#include "info/win_about.h"
#include "info/win_license.h"
#include "tests/support/files.h"

// Reaches what the information windows keep private.
struct InfoWindowsTestAccess {
  static framework::Ref<framework::DesktopLabel> LblLink(winAbout& w) { return w.lblLink(); }
  static bool IsEventImplemented(const winAbout& w, const std::string& e) { return w.IsEventImplemented(e); }
  static bool IsEventImplemented(const winLicense& w, const std::string& e) { return w.IsEventImplemented(e); }
};

namespace info_test {

inline constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

// The property names of a record's entries in stored order, read the way the
// layout record applier reads them: each value's width from the declared
// type of the property in the target class.
std::vector<std::string> EntryNames(framework::LayoutRecordBytes record, const framework::ClassTable& target);

// How many open windows were made from the class.
int OpenWindowsOf(const framework::ClassTable& table);

// Closes every open About and licence window and lets the toolkit settle.
void CloseInformationWindows();

// Every address System.GotoURL opened since the fixture began.
std::vector<std::string>& OpenedURLs();

// A folder of its own for the application's picture files, with the donate
// picture accessor forgotten, so each test starts as a fresh process would.
class InformationWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a PNG of one colour (0xRRGGBB) into the picture folder.
  void WriteDonatePicture(int width, int height, std::uint32_t rgb = kRed);
  std::string PicturePath() const;

  test_support::TemporaryFolder folder_;
};

// The colour of a pixel of the picture, 0xRRGGBB; transparency aside.
std::uint32_t PixelOf(const framework::Picture& picture, int x, int y);

}  // namespace info_test

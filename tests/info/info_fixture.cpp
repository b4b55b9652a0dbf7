/*
 * Helpers shared by the information-window tests: a decoder that lists a layout record's entry
 * names, counters and closers over the toolkit's open windows, a process-wide list of opened
 * addresses, and a fixture that gives each test its own resource folder. SetUp clears windows and
 * state before a test, and TearDown undoes them after it.
 */
#include "tests/info/info_fixture.h"

#include "framework/controls/desktop_window.h"
#include "framework/testing/testing.h"
#include "info/donate_paypal.h"
#include "tests/support/program_fixture.h"

namespace info_test {

std::vector<std::string> EntryNames(framework::LayoutRecordBytes record, const framework::ClassTable& target) {
  std::vector<std::string> names;
  std::size_t offset = 0;
  // Reads width bytes at the current offset, least significant first, so the bytes 05 00 00 00
  // give 5.
  auto little = [&](std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = (value << 8) | record[offset + i];
    return value;
  };
  while (offset < record.size()) {
    std::size_t space = offset;
    while (record[space] != 0x20) ++space;
    std::string name(reinterpret_cast<const char*>(record.data() + offset), space - offset);
    const framework::PropertyRow* row = target.FindProperty(name);
    if (!row) throw std::logic_error("no property " + name);
    // Moves past the space before the switch, so little() below reads the value's own first bytes.
    offset = space + 1;
    switch (row->type) {
      case framework::PropertyType::Boolean:
      case framework::PropertyType::FontUnit: offset += 1; break;
      case framework::PropertyType::Single: offset += 4; break;
      case framework::PropertyType::Int64:
      case framework::PropertyType::Double: offset += 8; break;
      // A string is a 4-byte length followed by its bytes, so a length of 5 makes the value 9
      // bytes long.
      case framework::PropertyType::String: offset += 4 + little(4); break;
    }
    names.push_back(std::move(name));
  }
  // A last value wider than the bytes left pushes offset past the end and stops the loop, so only
  // an exact end is accepted.
  if (offset != record.size()) throw std::logic_error("record ends inside a value");
  return names;
}

// Matches by the address of the class table, not by any name.
int OpenWindowsOf(const framework::ClassTable& table) {
  int count = 0;
  for (const auto& window : framework::OpenWindows())
    if (&window->ClassInfo() == &table) ++count;
  return count;
}

void CloseInformationWindows() {
  for (const auto& window : framework::OpenWindows())
    if (&window->ClassInfo() == &winAbout::Lookup() || &window->ClassInfo() == &winLicense::Lookup())
      window->Close();
  // Lets the closes take effect before the caller goes on.
  test_support::ProcessEvents();
}

std::vector<std::string>& OpenedURLs() {
  // One list serves the whole process, and SetUp empties it for each test.
  static std::vector<std::string> opened;
  return opened;
}

void InformationWindowsTest::SetUp() {
  CloseInformationWindows();
  framework::testing::UseApplicationResourceFolder(folder_.Path().string());
  framework::testing::RecordOpenedURLs([](const std::string& url) { OpenedURLs().push_back(url); });
  // Emptied after the recorder is installed, so the list starts each test blank.
  OpenedURLs().clear();
  DonatePayPalState() = {};
}

void InformationWindowsTest::TearDown() {
  CloseInformationWindows();
  DonatePayPalState() = {};
  framework::testing::UseApplicationResourceFolder("");
}

void InformationWindowsTest::WriteDonatePicture(int width, int height, std::uint32_t rgb) {
  test_support::WritePng(PicturePath(), width, height, rgb);
}

std::string InformationWindowsTest::PicturePath() const {
  return folder_.File("DonatePayPal.png");
}

// Keeps the low 24 bits, so 0x80FF0000 gives 0xFF0000.
std::uint32_t PixelOf(const framework::Picture& picture, int x, int y) { return picture.Pixel(x, y) & 0xFFFFFF; }

}  // namespace info_test

// The real save dialog and message box, answered from another thread: while
// either is up, the program's windows take no input, and a save dialog that
// ends without a file, for whatever reason, saves nothing and fails nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "drawing/window1.h"
#include "framework/testing/testing.h"
#include "framework/win32/shell_services.h"
#include "framework/win32/testing_win32.h"
#include "info/win_about.h"

namespace {

// How long the answering thread waits for a dialog before it gives up; after that the test reports
// that none showed.
constexpr ULONGLONG kDialogTimeLimitMs = 30000;

// The dialog the thread shows: a visible dialog-class window of its own.
HWND DialogOf(DWORD thread) {
  // EnumThreadWindows visits the thread's top-level windows. The callback stops at the first
  // visible window of class #32770, the system dialog class, by returning FALSE.
  HWND found = nullptr;
  EnumThreadWindows(
      thread,
      [](HWND window, LPARAM result) {
        wchar_t className[16]{};
        GetClassNameW(window, className, 16);
        if (!IsWindowVisible(window) || lstrcmpW(className, L"#32770") != 0) return TRUE;
        *reinterpret_cast<HWND*>(result) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// How the dialog ends, besides the user's choice.
enum class Ending { Cancelled, QuitMessage };

struct EndingCase {
  const char* label;
  Ending ending;
};

// Lets googletest print a case by its label.
void PrintTo(const EndingCase& ending, std::ostream* out) { *out << ending.label; }

// Waits for the dialog, notes whether any of the program's windows would
// take input while it is up, then ends it.
class DialogAnswerer {
 public:
  // Keeps the ID of the calling thread, the one that will show the dialog, and starts the
  // answering thread last so that every field is set before Answer runs.
  DialogAnswerer(std::vector<HWND> programWindows, Ending ending)
      : thread_(GetCurrentThreadId()), windows_(std::move(programWindows)), ending_(ending) {
    answerer_ = std::thread([this] { Answer(); });
  }
  // Leaving the scope joins the answering thread.
  ~DialogAnswerer() { answerer_.join(); }

  bool DialogShowed() const { return shown_; }
  bool AnyWindowTookInput() const { return anyEnabled_; }

 private:
  void Answer() {
    const ULONGLONG deadline = GetTickCount64() + kDialogTimeLimitMs;
    HWND dialog = nullptr;
    while (!(dialog = DialogOf(thread_)) && GetTickCount64() < deadline) Sleep(10);
    if (!dialog) return;
    // Both flags are set before the dialog is ended, so the test thread sees them once its
    // blocking call returns.
    shown_ = true;
    // A modal dialog disables the windows it owns; any program window still enabled here could
    // take input.
    for (HWND window : windows_) anyEnabled_ = anyEnabled_ || IsWindowEnabled(window);
    // Cancelled presses the dialog's Cancel button; the other ending posts WM_QUIT to the showing
    // thread's queue, where the dialog's own message loop meets it.
    if (ending_ == Ending::Cancelled)
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    else
      PostThreadMessageW(thread_, WM_QUIT, 0, 0);
  }

  DWORD thread_;
  std::vector<HWND> windows_;
  Ending ending_;
  std::atomic<bool> shown_ = false, anyEnabled_ = false;
  std::thread answerer_;
};

class SaveDialogModality : public ::testing::TestWithParam<EndingCase> {
 protected:
  // A quit request left from an earlier test is dropped, and anything the framework would show in
  // a message box is collected in messages.
  void SetUp() override {
    framework::testing::ForgetQuitRequest();
    framework::testing::RecordMessageBoxes([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override {
    MSG quit;
    // Removes any WM_QUIT still queued, so it cannot end a later test's dialog or loop.
    while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    framework::testing::ForgetQuitRequest();
    // Later message boxes go nowhere, because messages goes away with the fixture.
    framework::testing::RecordMessageBoxes([](const std::string&) {});
  }

  // What a failure would have shown.
  std::vector<std::string> messages;
};

TEST_P(SaveDialogModality, TheProgramsWindowsTakeNoInputAndNothingFails) {
  auto main = Window1::ImplicitInstance();
  ASSERT_TRUE(framework::testing::WaitUntilShown(*main));
  // The About window is opened so that a second program window is checked as well.
  ASSERT_TRUE(framework::testing::ChooseMenuItem(*main, "HelpAbout"));
  auto about = winAbout::ImplicitInstance();
  ASSERT_TRUE(framework::testing::WaitUntilShown(*about));
  const std::vector<HWND> windows = {framework::testing::HandleOf(*main), framework::testing::HandleOf(*about)};
  {
    DialogAnswerer answerer(windows, GetParam().ending);
    ASSERT_TRUE(framework::testing::ChooseMenuItem(*main, "FileSaveasPNG"));
    EXPECT_TRUE(answerer.DialogShowed()) << "no save dialog showed";
    EXPECT_FALSE(answerer.AnyWindowTookInput()) << "a window of the program took input under the dialog";
  }
  // messages.front() is evaluated only when the check fails, that is, only when messages is not
  // empty.
  EXPECT_TRUE(messages.empty()) << messages.front();
  // Once the dialog has ended, every window must be enabled again.
  for (HWND window : windows) EXPECT_TRUE(IsWindowEnabled(window)) << "a window stayed disabled";
  about->Close();
}

TEST(MessageBoxModality, TheProgramsWindowsTakeNoInputUntilItIsAnswered) {
  auto main = Window1::ImplicitInstance();
  ASSERT_TRUE(framework::testing::WaitUntilShown(*main));
  const HWND window = framework::testing::HandleOf(*main);
  {
    DialogAnswerer answerer({window}, Ending::Cancelled);
    // Blocks this thread until the answering thread presses Cancel.
    framework::win32::ShowMessageBox("Could not save file: the disk is full", "Tessaly Prismelle");
    EXPECT_TRUE(answerer.DialogShowed()) << "no message box showed";
    EXPECT_FALSE(answerer.AnyWindowTookInput()) << "the main window took input under the message box";
  }
  EXPECT_TRUE(IsWindowEnabled(window));
}

// The save test runs once for each ending; the label names each instance.
const EndingCase kEndings[] = {{"Cancelled", Ending::Cancelled}, {"EndedByAQuitMessage", Ending::QuitMessage}};

INSTANTIATE_TEST_SUITE_P(Endings, SaveDialogModality, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

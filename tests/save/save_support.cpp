/*
 * Helpers for the save tests. The constructor installs a save-dialog answerer that records each
 * dialog's initial folder, suggested name and filter, and answers with a FolderItem for the chosen
 * path, or nullptr while the path is empty. The menu and pointer helpers process pending events
 * after acting, so the program has reacted before the test checks anything. The readers turn a
 * PNG, a file's bytes or a folder's names back into values a test can compare.
 */
#include "tests/save/save_support.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/pictures/picture_files.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace save_test {

SaveDialogAnswers::SaveDialogAnswers() {
  // The answerer captures `this`, so the object must stay alive for as long as a save dialog can
  // be shown.
  framework::testing::AnswerSaveDialogs([this](const framework::SaveFileDialog& dialog) {
    const auto folder = dialog.InitialFolder();
    // A dialog with no initial folder is recorded with an empty folder string.
    seen_.push_back({folder ? folder->NativePath() : "", dialog.SuggestedFileName(), dialog.Filter()});
    return answer_.empty() ? nullptr : std::make_shared<framework::FolderItem>(answer_);
  });
}

void ChooseSaveAsPNG(Window1& window) {
  // ASSERT_TRUE inside a void helper returns only from the helper, and a failed menu choice skips
  // the event processing.
  ASSERT_TRUE(framework::testing::ChooseMenuItem(window, "FileSaveasPNG"));
  test_support::ProcessEvents();
}

void MoveAlong(Window1& window, const std::vector<test_support::Position>& points) {
  for (const test_support::Position& point : points)
    framework::testing::MovePointer(*window.CanvasPrismelle(), point.x, point.y);
  // Events are processed once, after all the moves, not after each point.
  test_support::ProcessEvents();
}

void DrawSomeStrokes(Window1& window) {
  MoveAlong(window, {{420, 300}, {440, 330}, {460, 360}, {470, 400}, {450, 440}});
}

test_support::Image ReadPNG(const std::string& path) {
  const auto picture = framework::LoadPictureFile(path);
  return picture ? test_support::Image(*picture) : test_support::Image();
}

bool SamePixels(const test_support::Image& a, const test_support::Image& b) { return a == b; }

std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A missing file reads nothing, so the result is an empty string.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> FolderListing(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code overload turns a missing folder into an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  // The directory's own order is unspecified, so the names are sorted to give tests a fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace save_test

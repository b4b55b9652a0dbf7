#pragma once

// Shared steps of the save tests: answering the save dialog, drawing with
// the real pointer events, reading files and folders back.

#include <string>
#include <vector>

#include "drawing/window1.h"
#include "tests/support/pixels.h"

namespace save_test {

// What a save dialog was set up with when it was shown.
struct DialogSeen {
  std::string initialFolder;
  std::string suggestedFileName;
  std::string filter;
};

// Answers every save dialog with the path chosen last (an empty path
// cancels) and remembers what each dialog asked.
class SaveDialogAnswers {
 public:
  SaveDialogAnswers();
  void Choose(const std::string& path) { answer_ = path; }
  void Cancel() { answer_.clear(); }
  const std::vector<DialogSeen>& Seen() const { return seen_; }

 private:
  std::string answer_;
  std::vector<DialogSeen> seen_;
};

// Chooses File > Save as PNG through the window's real menu.
void ChooseSaveAsPNG(Window1& window);

// Moves the pointer over the canvas through the points, no button held.
void MoveAlong(Window1& window, const std::vector<test_support::Position>& points);
// A stroke across the canvas's right half, away from the centre.
void DrawSomeStrokes(Window1& window);

// The PNG file's pixels, read by the framework's own decoder; an empty
// image (0 x 0) when it is missing or not a picture.
test_support::Image ReadPNG(const std::string& path);
// True when both images have the same size and the same colours.
bool SamePixels(const test_support::Image& a, const test_support::Image& b);
std::string FileBytes(const std::string& path);
// The names in a folder, sorted; hidden ones included.
std::vector<std::string> FolderListing(const std::string& folder);

}  // namespace save_test

// The main window's events through the backend's real input: symmetry keys,
// a mouse press on the canvas, dragging, resizing and closing.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/drawing/main_window_fixture.h"

namespace {

// Builds the title the window is expected to show for a symmetry count. For example, 9 gives
// "Tessaly Prismelle (Symmetry: 9)". The key test compares the window's title with it after every
// key.
std::string TitleFor(std::int64_t count) { return "Tessaly Prismelle (Symmetry: " + std::to_string(count) + ")"; }

// One symmetry-key case: a readable name that also becomes the test name, the key pressed, and the
// count before and after the press. When before and after are equal, the key must change nothing
// at all.
struct KeyCase {
  const char* what;
  char key;
  std::int64_t before, after;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class SymmetryKey : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SymmetryKey, ChangesTheCountClearsAndRetitlesOrChangesNothing) {
  const KeyCase& c = GetParam();
  // The count is set directly and UpdateTitle is called, so the title already matches the preset
  // count before the key arrives. The test then only sees what the key itself changes.
  Window1TestAccess::SetSymmetryCount(*window, c.before);
  window->UpdateTitle();
  // The stroke leaves ink in the buffer and 160 as the last x. A clear, or a forgotten previous
  // point, can then be told apart from no change.
  Stroke(100, 100, 160, 140);
  const auto drawnBuffer = Window1TestAccess::Buffer(*window);
  const test_support::Image drawn = Buffer();
  const double hue = Window1TestAccess::CurrentHue(*window);
  // Paints are counted before the key, so a rise shows a repaint made while PressKey was handling
  // the key.
  const int paintsBefore = Paints();

  framework::testing::PressKey(*window, std::string(1, c.key));

  const bool changed = c.before != c.after;
  EXPECT_EQ(Window1TestAccess::SymmetryCount(*window), c.after);
  EXPECT_EQ(window->Title(), TitleFor(c.after));
  // The hue stays the same whether or not the count changes.
  EXPECT_EQ(Window1TestAccess::CurrentHue(*window), hue);
  // A real change, such as 8 to 9, must replace the buffer with an all opaque black one, forget
  // the previous point (LastX -1) and repaint. A key with no effect keeps the same buffer, its
  // pixels and LastX 160.
  if (changed) {
    EXPECT_NE(Window1TestAccess::Buffer(*window), drawnBuffer);
    EXPECT_TRUE(AllOpaqueBlack(Buffer()));
    EXPECT_EQ(Window1TestAccess::LastX(*window), -1);
    EXPECT_GT(Paints(), paintsBefore) << "repainted at once";
  } else {
    EXPECT_EQ(Window1TestAccess::Buffer(*window), drawnBuffer);
    EXPECT_EQ(Buffer(), drawn);
    EXPECT_EQ(Window1TestAccess::LastX(*window), 160);
  }
}

// '+' and '=' raise the count by one, and '-' and '_' lower it by one. 2 goes down to 1, but 1
// stays 1 for both lowering keys. 999 goes up to 1000. A letter, a digit, '*' and space leave 8
// alone. The generator names each case by its what field.
INSTANTIATE_TEST_SUITE_P(Keys, SymmetryKey,
                         ::testing::Values(KeyCase{"Plus", '+', 8, 9}, KeyCase{"Equals", '=', 8, 9},
                                           KeyCase{"Minus", '-', 8, 7}, KeyCase{"Underscore", '_', 8, 7},
                                           KeyCase{"MinusToOne", '-', 2, 1}, KeyCase{"MinusAtOne", '-', 1, 1},
                                           KeyCase{"UnderscoreAtOne", '_', 1, 1},
                                           KeyCase{"PlusTo1000", '+', 999, 1000}, KeyCase{"Letter", 'a', 8, 8},
                                           KeyCase{"Digit", '5', 8, 8}, KeyCase{"Asterisk", '*', 8, 8},
                                           KeyCase{"Space", ' ', 8, 8}),
                         [](const auto& info) { return std::string(info.param.what); });

class CanvasMouse : public MainWindowTest {
 protected:
  // The canvas the mouse tests send pointer events to.
  framework::Ref<framework::DesktopCanvas> Canvas() const { return window->CanvasPrismelle(); }
};

// The first move only gives a starting point. The second draws from (200,200) to (230,215), so ink
// appears and LastX follows the latest move.
TEST_F(CanvasMouse, MovementThroughTheToolkitDraws) {
  framework::testing::MovePointer(*Canvas(), 200, 200);
  framework::testing::MovePointer(*Canvas(), 230, 215);
  EXPECT_EQ(Window1TestAccess::LastX(*window), 230);
  EXPECT_FALSE(AllOpaqueBlack(Buffer()));
}

TEST_F(CanvasMouse, PressClearsRepaintsAtOnceAndRecordsNoPoint) {
  Stroke(100, 100, 160, 140);
  const auto drawnBuffer = Window1TestAccess::Buffer(*window);
  const double hue = Window1TestAccess::CurrentHue(*window);
  const int paintsBefore = Paints();

  framework::testing::PressPointer(*Canvas(), 300, 250);
  // This is checked before the release, so the repaint must come from the press itself.
  EXPECT_GT(Paints(), paintsBefore) << "repainted at once";
  framework::testing::ReleasePointer(*Canvas(), 300, 250);

  EXPECT_NE(Window1TestAccess::Buffer(*window), drawnBuffer);
  EXPECT_TRUE(AllOpaqueBlack(Buffer()));
  // A press leaves no previous point, so the next move starts a fresh stroke.
  EXPECT_EQ(Window1TestAccess::LastX(*window), -1);
  EXPECT_EQ(Window1TestAccess::CurrentHue(*window), hue);
  test_support::ProcessEvents();
  // (130,120) is the midpoint of the earlier stroke from (100,100) to (160,140). After the event
  // loop runs, the screen itself, not only the buffer, must show it black.
  EXPECT_EQ(test_support::GrabCanvas(*window).Pixel(130, 120), test_support::Opaque(0, 0, 0));
}

// The label covers the canvas's top-left 121 by 78 pixels, so (20,20) falls on the label. The
// stroke at (300,300) is still cleared, so a press on the label reaches the canvas.
TEST_F(CanvasMouse, PressOnTheLabelReachesTheCanvas) {
  Stroke(300, 300, 340, 330);
  const auto label = window->LabelInstructions();
  framework::testing::PressPointer(*label, 20, 20);
  framework::testing::ReleasePointer(*label, 20, 20);
  test_support::ProcessEvents();
  EXPECT_TRUE(AllOpaqueBlack(Buffer()));
  EXPECT_EQ(Window1TestAccess::LastX(*window), -1);
}

// A second press with no release before it must clear again. Clearing does not wait for a release
// to arrive first.
TEST_F(CanvasMouse, PressAfterAReleaseThatNeverArrivedStillClears) {
  framework::testing::PressPointer(*Canvas(), 200, 200);
  // The release went to whoever grabbed the pointer meanwhile, never here.
  Stroke(300, 300, 340, 330);
  framework::testing::PressPointer(*Canvas(), 100, 100);
  EXPECT_EQ(Window1TestAccess::LastX(*window), -1);
  EXPECT_TRUE(AllOpaqueBlack(Buffer()));
}

TEST_F(CanvasMouse, DraggingWithTheButtonHeldDoesNotDraw) {
  framework::testing::PressPointer(*Canvas(), 200, 200);
  // Moves with the button held (the last argument true) step 10 pixels in x and 5 in y up to
  // (250,225). None of them sets LastX, which the press left at -1.
  for (int i = 1; i <= 5; ++i) framework::testing::MovePointer(*Canvas(), 200 + 10 * i, 200 + 5 * i, true);
  EXPECT_EQ(Window1TestAccess::LastX(*window), -1) << "the drag reaches no handler";
  EXPECT_TRUE(AllOpaqueBlack(Buffer()));
  framework::testing::ReleasePointer(*Canvas(), 250, 225);
  framework::testing::MovePointer(*Canvas(), 260, 230);
  EXPECT_EQ(Window1TestAccess::LastX(*window), 260) << "after the release, movement draws again";
}

struct SizeCase {
  int width, height;
};

// Prints a size as, for example, "700x500".
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class WindowResize : public MainWindowTest, public ::testing::WithParamInterface<SizeCase> {};

// A resize clears the drawing like a press does, and the new buffer takes the canvas's new size.
TEST_P(WindowResize, ClearsToABufferOfTheNewSize) {
  Stroke(100, 100, 160, 140);
  const double hue = Window1TestAccess::CurrentHue(*window);
  // 601 by 401 tries odd sizes, 64 by 64 the minimum content size, and 300 by 600 a shape taller
  // than wide.
  test_support::ResizeContent(*window, GetParam().width, GetParam().height);
  const auto canvas = window->CanvasPrismelle();
  EXPECT_EQ(canvas->Width(), GetParam().width);
  EXPECT_EQ(canvas->Height(), GetParam().height);
  const test_support::Image buffer = Buffer();
  EXPECT_EQ(buffer.Width(), GetParam().width);
  EXPECT_EQ(buffer.Height(), GetParam().height);
  EXPECT_TRUE(AllOpaqueBlack(buffer));
  EXPECT_EQ(Window1TestAccess::LastX(*window), -1);
  EXPECT_EQ(Window1TestAccess::CurrentHue(*window), hue);
  const auto label = window->LabelInstructions();
  // The label keeps 121 by 78 at the origin while the canvas follows the window. In the layout
  // records only the canvas is locked right and bottom.
  EXPECT_EQ((std::array{label->Left(), label->Top(), label->Width(), label->Height()}),
            (std::array<std::int64_t, 4>{0, 0, 121, 78}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowResize,
                         ::testing::Values(SizeCase{700, 500}, SizeCase{601, 401}, SizeCase{64, 64},
                                           SizeCase{300, 600}),
                         [](const auto& info) {
                           // Each size must give a distinct test name, such as "601x401".
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

struct CloseCase {
  const char* what;
  // A plain function pointer, so every case's lambda must capture nothing.
  void (*close)(Window1&);
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }

class ClosingMainWindow : public MainWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingMainWindow, QuitsWithExitCodeZero) {
  // -1 means no quit has been requested yet. This holds from case to case only because each case
  // ends with ForgetQuitRequest.
  EXPECT_EQ(framework::testing::RequestedExitCode(), -1);
  GetParam().close(*window);
  // Lets the close work through the event loop before the exit request is checked.
  test_support::ProcessEvents();
  EXPECT_EQ(framework::testing::RequestedExitCode(), 0);
  // After closing, the implicit instance under "Window1.Window1" is gone, and no window carries
  // the old title.
  EXPECT_EQ(framework::DesktopWindow::ImplicitInstance("Window1.Window1"), nullptr);
  EXPECT_EQ(framework::testing::WindowTitled(window->Title()), nullptr);
  // Clears the recorded request so the next case again starts from -1.
  framework::testing::ForgetQuitRequest();
}

// There are three ways to close: calling Close, the user's close button, and the "FileQuit" menu
// item. ChooseMenuItem must report that it chose the item.
INSTANTIATE_TEST_SUITE_P(
    Roads, ClosingMainWindow,
    ::testing::Values(CloseCase{"Close", [](Window1& w) { w.Close(); }},
                      CloseCase{"CloseButton", [](Window1& w) { framework::testing::CloseByUser(w); }},
                      CloseCase{"FileExit",
                                [](Window1& w) { EXPECT_TRUE(framework::testing::ChooseMenuItem(w, "FileQuit")); }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

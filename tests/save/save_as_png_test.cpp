// File > Save as PNG with the dialog answered: what is asked, what is written.

#include <filesystem>
#include <string>
#include <vector>

#include "framework/files/special_folder.h"
#include "framework/testing/testing.h"
#include "tests/support/files.h"
#include "tests/save/save_support.h"
#include "tests/support/program_fixture.h"

namespace {

using save_test::ChooseSaveAsPNG;
using save_test::FolderListing;
using save_test::ReadPNG;
using test_support::ImageOf;

// Returns false at the first pixel that is not opaque black. An image with no pixels returns true,
// so callers check the size first where that matters.
bool AllOpaqueBlack(const test_support::Image& image) {
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.Pixel(x, y) != test_support::Opaque(0, 0, 0)) return false;
  return true;
}

class SaveAsPNG : public ::testing::Test {
 protected:
  // Each test starts from a fresh main window with the message log emptied, so only messages from
  // its own steps are counted.
  void SetUp() override {
    window = test_support::FreshMainWindow();
    test_support::MessageLog().clear();
  }

  std::string PathOf(const std::string& name) const { return folder.File(name); }
  std::string Folder() const { return folder.Path().string(); }
  test_support::Image Buffer() const { return ImageOf(*Window1TestAccess::Buffer(*window)); }

  test_support::TemporaryFolder folder;
  save_test::SaveDialogAnswers dialogs;
  framework::Ref<Window1> window;
};

TEST_F(SaveAsPNG, DialogStartsOnTheDesktopWithTheSuggestedNameAndThePNGFilter) {
  // Cancelling keeps the test to what the dialog was asked: one dialog, opening on the desktop
  // folder, with the suggested name and the PNG filter.
  dialogs.Cancel();
  ChooseSaveAsPNG(*window);
  ASSERT_EQ(dialogs.Seen().size(), 1u);
  EXPECT_EQ(dialogs.Seen()[0].initialFolder, framework::SpecialFolder::Desktop()->NativePath());
  EXPECT_EQ(dialogs.Seen()[0].suggestedFileName, "Tessaly Prismelle.png");
  EXPECT_EQ(dialogs.Seen()[0].filter, "image/png");
}

TEST_F(SaveAsPNG, CancelWritesNothingShowsNothingAndKeepsTheDrawing) {
  save_test::DrawSomeStrokes(*window);
  // The buffer is copied before the cancelled save, so any change to the drawing shows as a pixel
  // difference.
  const test_support::Image before = Buffer();
  dialogs.Cancel();
  ChooseSaveAsPNG(*window);
  EXPECT_TRUE(FolderListing(Folder()).empty());
  EXPECT_TRUE(test_support::MessageLog().empty());
  EXPECT_TRUE(save_test::SamePixels(Buffer(), before));
}

TEST_F(SaveAsPNG, JustClearedCanvasSavesAnAllBlackPictureOfTheCanvasSize) {
  test_support::ResizeContent(*window, 537, 411);
  save_test::DrawSomeStrokes(*window);
  // A press and release at (300, 200) after the strokes must leave the canvas all black, and the
  // saved picture must match the 537 by 411 canvas.
  framework::testing::PressPointer(*window->CanvasPrismelle(), 300, 200);
  framework::testing::ReleasePointer(*window->CanvasPrismelle(), 300, 200);
  test_support::ProcessEvents();
  dialogs.Choose(PathOf("cleared.png"));
  ChooseSaveAsPNG(*window);

  const test_support::Image saved = ReadPNG(PathOf("cleared.png"));
  ASSERT_GT(saved.Width(), 0) << "no PNG written";
  EXPECT_EQ(saved.Width(), window->CanvasPrismelle()->Width());
  EXPECT_EQ(saved.Height(), window->CanvasPrismelle()->Height());
  // The size is also checked against the numbers given to ResizeContent, so a canvas that did not
  // take the new size fails too.
  EXPECT_EQ(saved.Width(), 537);
  EXPECT_EQ(saved.Height(), 411);
  EXPECT_TRUE(AllOpaqueBlack(saved));
  EXPECT_TRUE(test_support::MessageLog().empty());
}

TEST_F(SaveAsPNG, CanvasOf600By600SavesItsBufferPixelForPixel) {
  test_support::ResizeContent(*window, 600, 600);
  save_test::DrawSomeStrokes(*window);
  dialogs.Choose(PathOf("drawing.png"));
  ChooseSaveAsPNG(*window);

  const test_support::Image saved = ReadPNG(PathOf("drawing.png"));
  EXPECT_EQ(saved.Width(), 600);
  EXPECT_EQ(saved.Height(), 600);
  // A buffer left without the strokes would be all black and match an all-black file, so this
  // check comes before the pixel comparison.
  EXPECT_FALSE(AllOpaqueBlack(saved)) << "the strokes are missing";
  EXPECT_TRUE(save_test::SamePixels(saved, Buffer()));
}

TEST_F(SaveAsPNG, SavingTwiceToOneNameRewritesTheFile) {
  dialogs.Choose(PathOf("twice.png"));
  ChooseSaveAsPNG(*window);
  ASSERT_TRUE(save_test::SamePixels(ReadPNG(PathOf("twice.png")), Buffer()));

  save_test::DrawSomeStrokes(*window);
  // The second save gets no new answer yet writes twice.png again and shows a second dialog, so
  // the answer given by Choose stands for later dialogs.
  ChooseSaveAsPNG(*window);
  EXPECT_FALSE(AllOpaqueBlack(ReadPNG(PathOf("twice.png"))));
  EXPECT_TRUE(save_test::SamePixels(ReadPNG(PathOf("twice.png")), Buffer()));
  EXPECT_EQ(FolderListing(Folder()), std::vector<std::string>{"twice.png"});
  EXPECT_EQ(dialogs.Seen().size(), 2u);
}

// The temporary file a save writes first has a name of its own, so a name
// as long as the file system allows is saved, and saved over, like any other.
TEST_F(SaveAsPNG, NamesUpToTheLongestAreSavedAndSavedOver) {
  // Each length is that of the whole name: 255 gives 251 c's and .png. Each round saves, draws,
  // saves over the same name, and removes the file so the next round's listing holds only its own
  // name.
  for (const std::size_t length : {243u, 244u, 255u}) {
    const std::string name = std::string(length - 4, 'c') + ".png";
    dialogs.Choose(PathOf(name));
    ChooseSaveAsPNG(*window);
    save_test::DrawSomeStrokes(*window);
    ChooseSaveAsPNG(*window);
    EXPECT_TRUE(test_support::MessageLog().empty()) << test_support::MessageLog().front();
    EXPECT_TRUE(save_test::SamePixels(ReadPNG(PathOf(name)), Buffer())) << length;
    EXPECT_EQ(FolderListing(Folder()), std::vector<std::string>{name}) << length;
    std::filesystem::remove(PathOf(name));
  }
}

TEST_F(SaveAsPNG, SavingKeepsThePreviousPointSoTheNextMoveJoinsIt) {
  test_support::ResizeContent(*window, 600, 600);
  save_test::MoveAlong(*window, {{420, 300}, {440, 330}});
  dialogs.Choose(PathOf("kept.png"));
  ChooseSaveAsPNG(*window);
  // The save must not reset the last point, which is still (440, 330) from the moves before it.
  EXPECT_EQ(Window1TestAccess::LastX(*window), 440);
  EXPECT_EQ(Window1TestAccess::LastY(*window), 330);

  // (500, 330) is black before and lies on the line from (440, 330) to (560, 330), so it changes
  // only if the next move starts from the kept point.
  ASSERT_EQ(Buffer().Pixel(500, 330), test_support::Opaque(0, 0, 0));
  save_test::MoveAlong(*window, {{560, 330}});
  EXPECT_NE(Buffer().Pixel(500, 330), test_support::Opaque(0, 0, 0))
      << "the move after saving did not join the last point";
}

TEST_F(SaveAsPNG, CanvasWithoutAreaWritesNothingAndShowsNothing) {
  // A width of 0 leaves the window with no buffer. The dialog is still shown once, but no file is
  // written and no message is shown.
  window->CanvasPrismelle()->SetWidth(0);
  window->InitializeBuffer();
  ASSERT_EQ(Window1TestAccess::Buffer(*window), nullptr);
  dialogs.Choose(PathOf("nothing.png"));
  ChooseSaveAsPNG(*window);
  EXPECT_EQ(dialogs.Seen().size(), 1u);
  EXPECT_TRUE(FolderListing(Folder()).empty());
  EXPECT_TRUE(test_support::MessageLog().empty());
}

}  // namespace

// The Qt widgets behind the information windows: the text area's scroll
// bars, frame and palette, the bevel button's font and focus policy, the
// link label taking the mouse, the labels' pixel sizes and the windows'
// content widgets.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTextEdit>

#include "framework/qt/testing_qt.h"
#include "tests/info/info_fixture.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::testing::WidgetOf;

// Each test works on the implicit instances of the information windows.
class InformationWindowWidgets : public info_test::InformationWindowsTest {};

TEST_F(InformationWindowWidgets, LicenceTextAreaAndButton) {
  auto window = winLicense::ImplicitInstance();
  auto* text = static_cast<QTextEdit*>(WidgetOf(*window->txtLicense()));
  // The licence text stays editable. Only the vertical scroll bar may appear, when needed; a
  // horizontal one never does.
  EXPECT_FALSE(text->isReadOnly());
  EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_NE(text->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(text->font().pixelSize(), 14);
  EXPECT_EQ(text->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_EQ(text->palette().color(QPalette::Base), QColor(Qt::white));

  QWidget* button = WidgetOf(*window->btnOK());
  EXPECT_TRUE(button->font().bold());
  EXPECT_EQ(button->font().pixelSize(), 15);
  EXPECT_EQ(button->font().families().value(0), "Consolas");
  // The button takes focus when clicked but is skipped when tabbing.
  EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus) << "AllowTabStop False";
  EXPECT_TRUE(button->focusPolicy() & Qt::ClickFocus) << "AllowFocus True";
}

TEST_F(InformationWindowWidgets, AboutLabelsButtonsAndImage) {
  auto window = winAbout::ImplicitInstance();
  for (auto button : {window->Button1(), window->btnLicense()}) EXPECT_TRUE(WidgetOf(*button)->font().bold());
  QWidget* link = WidgetOf(*InfoWindowsTestAccess::LblLink(*window));
  EXPECT_TRUE(link->font().underline());
  // The link label must not let mouse events pass to the widget below, so it can react to clicks
  // itself.
  EXPECT_FALSE(link->testAttribute(Qt::WA_TransparentForMouseEvents)) << "the link takes the mouse itself";
  EXPECT_EQ(WidgetOf(*window->lblProgramName())->font().pixelSize(), 20);
  EXPECT_EQ(WidgetOf(*window->lblVersionNumber())->font().pixelSize(), 16);
  // The donation image must be reachable with the Tab key.
  EXPECT_TRUE(WidgetOf(*window->imgDonate())->focusPolicy() & Qt::TabFocus);
}

// About is shown and the licence instance made before events are processed, so layout has settled.
// The central widgets must then have exactly the recorded content sizes.
TEST_F(InformationWindowWidgets, ContentWidgetsTakeTheRecordedSizes) {
  auto about = winAbout::ImplicitInstance();
  about->Show(nullptr);
  auto license = winLicense::ImplicitInstance();
  test_support::ProcessEvents();
  EXPECT_EQ(WidgetOf(*about)->centralWidget()->size(), QSize(234, 398));
  EXPECT_EQ(WidgetOf(*license)->centralWidget()->size(), QSize(600, 576));
}

}  // namespace

// Window1's class table and its implicit instance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/window1.h"
#include "framework/object/weak_ref.h"
#include "tests/drawing/main_window_fixture.h"

namespace {

// The table must list these names in this exact order after the base's entries: the test compares
// whole vectors, so both order and count matter.
const char* const kOwnVirtuals[] = {
    "Window1.Layout",
    "Window1.CreateControls",
    "Window1._CreateControls0",
    "Window1.CanvasPrismelle",
    "Window1.LabelInstructions",
    "Window1.CanvasPrismelle_MouseDown",
    "Window1.CanvasPrismelle_MouseMove",
    "Window1.CanvasPrismelle_Paint",
    "Window1.HelpMenu",
    "Window1.HelpLicenseAgreement",
    "Window1.HelpAbout",
    "Window1.EditMenu",
    "Window1.EditSelectAll",
    "Window1.EditSeparator2",
    "Window1.EditClear",
    "Window1.EditPaste",
    "Window1.EditCopy",
    "Window1.EditCut",
    "Window1.EditSeparator1",
    "Window1.EditUndo",
    "Window1.FileMenu",
    "Window1.FileQuit",
    "Window1.FileSaveasPNG",
    "Window1.AddMenuHandlers",
    "Window1.Event_Closing",
    "Window1.Event_KeyDown",
    "Window1.Event_Resized",
    "Window1.Event_Opening",
    "Window1._HelpAbout_Action",
    "Window1._HelpLicenseAgreement_Action",
    "Window1._FileSaveasPNG_Action",
    "Window1.UpdateTitle",
    "Window1.InitializeBuffer",
    "Window1.SaveBufferAsPNG",
};

// The expected list is the base's virtual table copied and extended, so any entry added, dropped
// or moved on either side fails the comparison.
TEST(Window1Class, VirtualTableIsTheBasesThenTheOwnThirtyFour) {
  const framework::ClassTable& table = Window1::Lookup();
  const framework::ClassTable& base = framework::DesktopWindow::Lookup();
  EXPECT_EQ(table.name, "Window1.Window1");
  EXPECT_EQ(table.base, &base);
  std::vector<std::string> expected = base.virtualTable;
  expected.insert(expected.end(), std::begin(kOwnVirtuals), std::end(kOwnVirtuals));
  EXPECT_EQ(table.virtualTable, expected);
}

// Of the 38 members Window1 adds, exactly these four must have slot −1, in this order. The fixed
// indices 31 and 34 then check where they sit among the rest.
TEST(Window1Class, PrivateMembersHaveNoSlotAndKeepTheirPlace) {
  const framework::ClassTable& table = Window1::Lookup();
  const std::size_t baseCount = framework::DesktopWindow::Lookup().members.size();
  ASSERT_EQ(table.members.size(), baseCount + 38);
  std::vector<std::string> privates;
  for (std::size_t i = baseCount; i < table.members.size(); ++i)
    if (table.members[i].slot == -1) privates.push_back(table.members[i].name);
  const std::vector<std::string> expected = {"Window1.IsEventImplemented", "Window1.CalculateDistance",
                                             "Window1.MapRange", "Window1.ClampValue"};
  EXPECT_EQ(privates, expected);
  EXPECT_EQ(table.members[baseCount + 31].name, "Window1.IsEventImplemented");
  EXPECT_EQ(table.members[baseCount + 34].name, "Window1.CalculateDistance");

  // The hidden attribute is matched by name with an empty value, and the class itself must carry
  // just one attribute, DefaultEvent set to Opening.
  const auto* createControls0 = table.FindMember("Window1._CreateControls0");
  ASSERT_NE(createControls0, nullptr);
  ASSERT_EQ(createControls0->attributes.size(), 1u);
  EXPECT_EQ(createControls0->attributes[0].name, "Hidden");
  EXPECT_EQ(createControls0->attributes[0].value, "");
  ASSERT_EQ(table.attributes.size(), 1u);
  EXPECT_EQ(table.attributes[0].name, "DefaultEvent");
  EXPECT_EQ(table.attributes[0].value, "Opening");
}

// Names are matched exactly, so lower-case "opening" and the empty string answer false. MouseDown
// and Paint are refused too, although CanvasPrismelle_MouseDown and CanvasPrismelle_Paint are
// among Window1's own virtual names.
TEST(Window1Class, IsEventImplementedAnswersForItsOwnHooksOnly) {
  const auto window = Window1::ImplicitInstance();
  for (const char* event : {"Layout", "CreateControls", "AddMenuHandlers", "Closing", "KeyDown", "Resized", "Opening"})
    EXPECT_TRUE(Window1TestAccess::IsEventImplemented(*window, event)) << event;
  for (const char* event : {"MouseDown", "MouseDrag", "MouseUp", "Paint", "Resizing", "CancelClosing", "KeyUp",
                            "Activated", "opening", ""})
    EXPECT_FALSE(Window1TestAccess::IsEventImplemented(*window, event)) << event;
}

class Window1Instance : public MainWindowTest {};

// On a live window, ImplicitInstance returns that same window. Each call still yields a new weak
// reference object pointing at it, and the controls are not built again, so there are still two.
TEST_F(Window1Instance, AccessorReturnsTheSameWindowAndRenewsItsWeakReference) {
  const auto before = window->ImplicitReference();
  ASSERT_NE(before, nullptr);
  const auto again = Window1::ImplicitInstance();
  EXPECT_EQ(again, window);
  const auto after = window->ImplicitReference();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before) << "a new weak reference on every call";
  EXPECT_EQ(after->Value(), window);
  EXPECT_EQ(window->CanvasPrismelle(), again->CanvasPrismelle()) << "the controls were made once";
  EXPECT_EQ(window->Controls().size(), 2u);
}

// The window's symmetry, hue and last point are changed, then it is closed and any quit request
// cleared. The next ImplicitInstance builds a new window with symmetry 8, hue 0 and no last point,
// and its Opening handler has set the title and a buffer.
TEST_F(Window1Instance, ClosedWindowIsReplacedByAFreshOne) {
  Window1TestAccess::SetSymmetryCount(*window, 5);
  Window1TestAccess::SetCurrentHue(*window, 0.3);
  Stroke(100, 100, 140, 120);
  window->Close();
  framework::testing::ForgetQuitRequest();
  const auto fresh = Window1::ImplicitInstance();
  EXPECT_NE(fresh, window);
  EXPECT_EQ(Window1TestAccess::SymmetryCount(*fresh), 8);
  EXPECT_EQ(Window1TestAccess::CurrentHue(*fresh), 0.0);
  EXPECT_EQ(Window1TestAccess::LastX(*fresh), -1);
  EXPECT_EQ(fresh->Title(), "Tessaly Prismelle (Symmetry: 8)") << "Opening ran again";
  ASSERT_NE(Window1TestAccess::Buffer(*fresh), nullptr);
}

}  // namespace

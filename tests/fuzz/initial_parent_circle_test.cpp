// Findings of the layout record fuzzer, kept as tests. A record whose
// InitialParent names the control itself, or a control lying on it, once
// made the toolkit loop for ever in a circle of parents.

#include <gtest/gtest.h>

#include <QWidget>

#include "framework/object/exceptions.h"
#include "framework/layout/layout_record.h"
#include "framework/layout/layout_record_applier.h"
#include "framework/qt/testing_qt.h"
#include "framework/testing/testing.h"
#include "tests/support/program_fixture.h"

namespace {

using framework::testing::WidgetOf;

// A one-entry record that makes LabelInstructions the control's parent; it is built at compile
// time and applied to both cases.
constexpr auto kParentLabel = framework::MakeLayoutRecord([](auto& r) {
  r.String("InitialParent", "LabelInstructions");
});

struct CircleCase {
  const char* name;
  // Picks, from a fresh main window, the control the record is applied to.
  framework::Ref<framework::DesktopUIControl> (*control)(Window1&);
};

class InitialParentCircle : public ::testing::TestWithParam<CircleCase> {};

TEST_P(InitialParentCircle, IsRefusedAndTheControlStaysWhereItWas) {
  framework::Ref<Window1> window = test_support::FreshMainWindow();
  const framework::Ref<framework::DesktopUIControl> control = GetParam().control(*window);
  QWidget* widget = WidgetOf(*control);
  // Noted before the record is applied, so the check below can show the refusal left the parent
  // unchanged.
  QWidget* parentBefore = widget->parentWidget();

  // Either parent would close a loop: the label under itself, or the canvas under the label that
  // lies on the canvas.
  EXPECT_THROW(framework::ApplyLayoutRecord(*control, kParentLabel), framework::InvalidArgumentException);

  EXPECT_EQ(widget->parentWidget(), parentBefore);
  // The label must still lie on the canvas; the second case depends on this to form its loop, and
  // the refusal must not have undone it.
  EXPECT_EQ(WidgetOf(*window->LabelInstructions())->parentWidget(), WidgetOf(*window->CanvasPrismelle()));
  // Processing events first lets any reparenting or hiding that the refusal left behind take
  // effect before visibility is checked.
  test_support::ProcessEvents();
  EXPECT_TRUE(widget->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    LayoutRecordFindings, InitialParentCircle,
    ::testing::Values(CircleCase{"TheControlItself", [](Window1& w) -> framework::Ref<framework::DesktopUIControl> {
                                   return w.LabelInstructions();
                                 }},
                      CircleCase{"AControlLyingOnIt", [](Window1& w) -> framework::Ref<framework::DesktopUIControl> {
                                   return w.CanvasPrismelle();
                                 }}),
    [](const ::testing::TestParamInfo<CircleCase>& info) { return std::string(info.param.name); });

}  // namespace

// The main window's creation: window settings, its two controls and their
// event bindings, and the control accessors.

#include "app/main_menu_bar.h"
#include "app/window_class.h"
#include "drawing/window1.h"
#include "drawing/window1_records.h"
#include "framework/layout_record_applier.h"

using framework::DesktopCanvas;
using framework::DesktopLabel;
using framework::Ref;

void Window1::Layout() {
  SetBackgroundColor(program::NewColorGroup(framework::Color{0x00FFFFFF}));
  SetMenuBar(MainMenuBar::ImplicitInstance());
  framework::ApplyLayoutRecord(*this, window1_records::kWindow);
}

void Window1::CreateControls() { program::CreateControlsOf(*this); }

void Window1::CreateControls0() {
  program::AddNewControl<DesktopCanvas>(*this, "CanvasPrismelle");
  framework::ApplyLayoutRecord(*program::ControlNamed<DesktopCanvas>(this, "CanvasPrismelle"),
                               window1_records::kCanvasPrismelle);
  program::ControlNamed<DesktopCanvas>(this, "CanvasPrismelle")
      ->AddMouseDownHandler([this, handler = &Window1::CanvasPrismelle_MouseDown](DesktopCanvas& c, std::int64_t x,
                                                                                   std::int64_t y) {
        return (this->*handler)(c, x, y);
      });
  program::ControlNamed<DesktopCanvas>(this, "CanvasPrismelle")
      ->AddMouseMoveHandler([this, handler = &Window1::CanvasPrismelle_MouseMove](DesktopCanvas& c, std::int64_t x,
                                                                                   std::int64_t y) {
        (this->*handler)(c, x, y);
      });
  program::ControlNamed<DesktopCanvas>(this, "CanvasPrismelle")
      ->AddPaintHandler([this, handler = &Window1::CanvasPrismelle_Paint](
                            DesktopCanvas& c, framework::Graphics& g, const std::vector<framework::Rect>& areas) {
        (this->*handler)(c, g, areas);
      });

  program::AddNewControl<DesktopLabel>(*this, "LabelInstructions");
  program::ControlNamed<DesktopLabel>(this, "LabelInstructions")
      ->SetTextColor(program::NewColorGroup(framework::Color{0x00FFFFFF}));
  framework::ApplyLayoutRecord(*program::ControlNamed<DesktopLabel>(this, "LabelInstructions"),
                               window1_records::kLabelInstructions);
}

Ref<DesktopCanvas> Window1::CanvasPrismelle() { return program::ControlNamed<DesktopCanvas>(this, "CanvasPrismelle"); }

Ref<DesktopLabel> Window1::LabelInstructions() {
  return program::ControlNamed<DesktopLabel>(this, "LabelInstructions");
}

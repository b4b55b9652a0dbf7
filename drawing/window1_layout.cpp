// The main window's creation: window settings, its two controls and their
// event bindings, and the control accessors.

#include "app/main_menu_bar.h"
#include "framework/layout/window_class.h"
#include "drawing/window1.h"
#include "drawing/window1_records.h"
#include "framework/layout/layout_record_applier.h"

using framework::DesktopCanvas;
using framework::DesktopLabel;
using framework::Ref;

// Sets a white background and the shared menu bar, then applies the window's record, which gives
// the size and the title.
void Window1::Layout() {
  SetBackgroundColor(framework::NewColorGroup(framework::Color{0x00FFFFFF}));
  SetMenuBar(MainMenuBar::ImplicitInstance());
  framework::ApplyLayoutRecord(*this, window1_records::kWindow);
}

void Window1::CreateControls() { framework::CreateControlsOf(*this); }

void Window1::CreateControls0() {
  // The canvas is added before the label, whose record names CanvasPrismelle as its initial
  // parent.
  auto canvas = framework::AddNewControl<DesktopCanvas>(*this, "CanvasPrismelle");
  framework::ApplyLayoutRecord(*canvas, window1_records::kCanvasPrismelle);
  // The handlers are bound after the record has been applied to the canvas.
  framework::BindEvent(*canvas, &DesktopCanvas::AddMouseDownHandler, *this, &Window1::CanvasPrismelle_MouseDown);
  framework::BindEvent(*canvas, &DesktopCanvas::AddMouseMoveHandler, *this, &Window1::CanvasPrismelle_MouseMove);
  framework::BindEvent(*canvas, &DesktopCanvas::AddPaintHandler, *this, &Window1::CanvasPrismelle_Paint);

  auto label = framework::AddNewControl<DesktopLabel>(*this, "LabelInstructions");
  // White text, so the instructions can be read on the black drawing.
  label->SetTextColor(framework::NewColorGroup(framework::Color{0x00FFFFFF}));
  framework::ApplyLayoutRecord(*label, window1_records::kLabelInstructions);
}

Ref<DesktopCanvas> Window1::CanvasPrismelle() { return framework::ControlNamed<DesktopCanvas>(this, "CanvasPrismelle"); }

Ref<DesktopLabel> Window1::LabelInstructions() {
  return framework::ControlNamed<DesktopLabel>(this, "LabelInstructions");
}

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
  auto canvas = program::AddNewControl<DesktopCanvas>(*this, "CanvasPrismelle");
  framework::ApplyLayoutRecord(*canvas, window1_records::kCanvasPrismelle);
  program::BindEvent(*canvas, &DesktopCanvas::AddMouseDownHandler, *this, &Window1::CanvasPrismelle_MouseDown);
  program::BindEvent(*canvas, &DesktopCanvas::AddMouseMoveHandler, *this, &Window1::CanvasPrismelle_MouseMove);
  program::BindEvent(*canvas, &DesktopCanvas::AddPaintHandler, *this, &Window1::CanvasPrismelle_Paint);

  auto label = program::AddNewControl<DesktopLabel>(*this, "LabelInstructions");
  label->SetTextColor(program::NewColorGroup(framework::Color{0x00FFFFFF}));
  framework::ApplyLayoutRecord(*label, window1_records::kLabelInstructions);
}

Ref<DesktopCanvas> Window1::CanvasPrismelle() { return program::ControlNamed<DesktopCanvas>(this, "CanvasPrismelle"); }

Ref<DesktopLabel> Window1::LabelInstructions() {
  return program::ControlNamed<DesktopLabel>(this, "LabelInstructions");
}

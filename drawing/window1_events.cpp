// How the main window reacts outside the strokes: clearing on a press or a
// resize, the symmetry keys, and closing.

#include "drawing/window1.h"
#include "framework/runtime/runtime.h"

bool Window1::CanvasPrismelle_MouseDown(framework::DesktopCanvas&, std::int64_t, std::int64_t) {
  InitializeBuffer();
  CanvasPrismelle()->Refresh(true);
  return true;
}

void Window1::Event_Resized() {
  InitializeBuffer();
  CanvasPrismelle()->Refresh(true);
}

bool Window1::Event_KeyDown(const std::string& key) {
  bool changed = false;
  if (key == "+" || key == "=") {
    ++symmetryCount;
    changed = true;
  } else if ((key == "-" || key == "_") && symmetryCount > 1) {
    --symmetryCount;
    changed = true;
  }
  if (!changed) return false;
  InitializeBuffer();
  CanvasPrismelle()->Refresh(true);
  UpdateTitle();
  return true;
}

void Window1::Event_Closing() { framework::Quit(0); }

/*
 * Holds constant layout records that the layout code applies by name. Each control's record starts
 * with the shared placement entries and then adds entries of its own. The canvas and the label
 * both start at the window's upper left corner. The canvas is locked on all four sides, while the
 * label is locked only on the left and top, so it keeps its size and corner.
 */
#pragma once

// The main window's design-time settings, one layout record each for the
// window, the canvas and the instruction label.

#include <cstdint>
#include <string_view>

#include "framework/layout/window_record.h"
#include "framework/controls/desktop_ui_control.h"
#include "framework/layout/layout_record.h"

namespace window1_records {

// A 600×600 window; the five flags follow the order in which WindowSettings declares them.
inline constexpr framework::WindowSettings kWindowSettings{600, 600, "Tessaly Prismelle", true, true, true, true, true};
inline constexpr auto kWindow = framework::WindowRecord<kWindowSettings>();

// Where a control lies and how it follows the window: the entries both
// controls' records begin with.
struct Placement {
  std::string_view name;
  std::int64_t left, top, width, height;
  bool lockLeft, lockTop, lockRight, lockBottom;
};

// Writes the same entries in the same order for both controls; the index, tab and enabled settings
// are the same for both.
template <class Record>
constexpr void PlacementEntries(Record& r, const Placement& p) {
  r.String("Name", p.name);
  r.Int64("Index", framework::kNoIndex);
  r.Int64("Left", p.left);
  r.Int64("Top", p.top);
  r.Int64("Width", p.width);
  r.Int64("Height", p.height);
  r.Boolean("LockLeft", p.lockLeft);
  r.Boolean("LockTop", p.lockTop);
  r.Boolean("LockRight", p.lockRight);
  r.Boolean("LockBottom", p.lockBottom);
  r.Int64("TabIndex", 0);
  r.Int64("TabPanelIndex", 0);
  r.Boolean("TabStop", true);
  r.Boolean("AllowAutoDeactivate", true);
  r.Boolean("Enabled", true);
  r.String("Tooltip", "");
}

// Covers the whole 600×600 window, and the four locks make it follow the window's size.
inline constexpr Placement kCanvasPlacement{"CanvasPrismelle", 0, 0, 600, 600, true, true, true, true};
// 121×78 in the corner, locked left and top only.
inline constexpr Placement kLabelPlacement{"LabelInstructions", 0, 0, 121, 78, true, true, false, false};

inline constexpr auto kCanvasPrismelle = framework::MakeLayoutRecord([](auto& r) {
  PlacementEntries(r, kCanvasPlacement);
  r.Boolean("AllowFocusRing", true);
  r.Boolean("Visible", true);
  r.Boolean("AllowFocus", false);
  r.Boolean("AllowTabs", false);
  r.Boolean("Transparent", false);
});

// Each line ends in "\r\n".
inline constexpr char kInstructions[] =
    "Move mouse to draw.\r\nClick to clear.\r\nPress '+' or '-' to change symmetry.";

inline constexpr auto kLabelInstructions = framework::MakeLayoutRecord([](auto& r) {
  PlacementEntries(r, kLabelPlacement);
  r.Boolean("Multiline", true);
  r.Boolean("Selectable", false);
  r.Int64("TextAlignment", 0);
  r.Boolean("Transparent", true);
  r.String("Text", kInstructions);
  r.Boolean("Visible", true);
  r.Boolean("Bold", false);
  r.Boolean("Italic", false);
  r.String("FontName", "System");
  r.Boolean("Underline", false);
  r.Single("FontSize", 0.0f);
  r.FontUnit("FontUnit", 0);
  // Places the label on the canvas instead of on the window.
  r.String("InitialParent", "CanvasPrismelle");
});

}  // namespace window1_records

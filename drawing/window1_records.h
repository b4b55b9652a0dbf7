#pragma once

// The main window's design-time settings, one layout record each for the
// window, the canvas and the instruction label.

#include "framework/layout_record.h"

namespace window1_records {

inline constexpr auto kWindow = framework::MakeLayoutRecord([](auto& r) {
  r.Int64("Width", 600);
  r.Int64("Height", 600);
  r.Int64("MinimumWidth", 64);
  r.Int64("MinimumHeight", 64);
  r.Int64("MaximumWidth", 32000);
  r.Int64("MaximumHeight", 32000);
  r.Int64("Type", 0);
  r.String("Title", "Tessaly Prismelle");
  r.Boolean("HasCloseButton", true);
  r.Boolean("HasMaximizeButton", true);
  r.Boolean("HasMinimizeButton", true);
  r.Boolean("HasFullScreenButton", false);
  r.Boolean("HasTitleBar", true);
  r.Boolean("Resizeable", true);
  r.Boolean("FullScreen", false);
  r.Int64("DefaultLocation", 2);
  r.Boolean("Visible", true);
  r.Boolean("HasBackgroundColor", false);
});

inline constexpr auto kCanvasPrismelle = framework::MakeLayoutRecord([](auto& r) {
  r.String("Name", "CanvasPrismelle");
  r.Int64("Index", -2147483648LL);
  r.Int64("Left", 0);
  r.Int64("Top", 0);
  r.Int64("Width", 600);
  r.Int64("Height", 600);
  r.Boolean("LockLeft", true);
  r.Boolean("LockTop", true);
  r.Boolean("LockRight", true);
  r.Boolean("LockBottom", true);
  r.Int64("TabIndex", 0);
  r.Int64("TabPanelIndex", 0);
  r.Boolean("TabStop", true);
  r.Boolean("AllowAutoDeactivate", true);
  r.Boolean("Enabled", true);
  r.String("Tooltip", "");
  r.Boolean("AllowFocusRing", true);
  r.Boolean("Visible", true);
  r.Boolean("AllowFocus", false);
  r.Boolean("AllowTabs", false);
  r.Boolean("Transparent", false);
});

inline constexpr char kInstructions[] =
    "Move mouse to draw.\r\nClick to clear.\r\nPress '+' or '-' to change symmetry.";

inline constexpr auto kLabelInstructions = framework::MakeLayoutRecord([](auto& r) {
  r.String("Name", "LabelInstructions");
  r.Int64("Index", -2147483648LL);
  r.Int64("Left", 0);
  r.Int64("Top", 0);
  r.Int64("Width", 121);
  r.Int64("Height", 78);
  r.Boolean("LockLeft", true);
  r.Boolean("LockTop", true);
  r.Boolean("LockRight", false);
  r.Boolean("LockBottom", false);
  r.Int64("TabIndex", 0);
  r.Int64("TabPanelIndex", 0);
  r.Boolean("TabStop", true);
  r.Boolean("AllowAutoDeactivate", true);
  r.Boolean("Enabled", true);
  r.String("Tooltip", "");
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
  r.String("InitialParent", "CanvasPrismelle");
});

}  // namespace window1_records

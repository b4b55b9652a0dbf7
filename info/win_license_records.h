/*
 * Holds the licence window's layout records as compile-time constants: a window record built from
 * WindowSettings, plus two records written out in full for the text area and the bevel OK button.
 * Each lists its keys in ASCII order, with the _m-prefixed keys last.
 */
#pragma once

// The licence window's design-time settings: one layout record each for the
// window, the text area and the OK button. The controls' entries stand in
// ASCII order of their names.

#include "framework/layout/window_record.h"
#include "framework/controls/desktop_ui_control.h"
#include "framework/layout/layout_record.h"

namespace win_license_records {

// Window settings are positional; the title is "License Agreement", and the last two flags are
// true where the About window's are all false.
inline constexpr framework::WindowSettings kWindowSettings{600, 576, "License Agreement", false, false, false, true, true};
inline constexpr auto kWindow = framework::WindowRecord<kWindowSettings>();

// The text area starts empty and editable; the licence text goes in when the window opens. It
// spans 600 by 537 from the top-left corner and is locked on all four sides, unlike any control of
// the About window.
inline constexpr auto kTxtLicense = framework::MakeLayoutRecord([](auto& r) {
  r.Boolean("AllowAutoDeactivate", true);
  r.Boolean("AllowFocusRing", true);
  r.Boolean("AllowSpellChecking", true);
  r.Boolean("AllowStyledText", true);
  r.Boolean("AllowTabs", false);
  r.Boolean("Bold", false);
  r.Boolean("Enabled", true);
  r.String("FontName", "System");
  r.Single("FontSize", 14.0f);
  r.FontUnit("FontUnit", 0);
  r.String("Format", "");
  r.Boolean("HasBorder", true);
  r.Boolean("HasHorizontalScrollbar", false);
  r.Boolean("HasVerticalScrollbar", true);
  r.Int64("Height", 537);
  r.Boolean("HideSelection", true);
  r.Int64("Index", framework::kNoIndex);
  r.Boolean("Italic", false);
  r.Int64("Left", 0);
  r.Double("LineHeight", 0.0);
  r.Double("LineSpacing", 1.0);
  r.Boolean("LockBottom", true);
  r.Boolean("LockLeft", true);
  r.Boolean("LockRight", true);
  r.Boolean("LockTop", true);
  r.Int64("MaximumCharactersAllowed", 0);
  r.Boolean("Multiline", true);
  r.String("Name", "txtLicense");
  r.Boolean("ReadOnly", false);
  r.Int64("TabIndex", 0);
  r.Int64("TabPanelIndex", 0);
  r.Boolean("TabStop", false);
  r.String("Text", "");
  r.Int64("TextAlignment", 0);
  r.String("Tooltip", "");
  r.Int64("Top", 0);
  r.Boolean("Transparent", false);
  r.Boolean("Underline", false);
  r.Int64("UnicodeMode", 1);
  r.String("ValidationMask", "");
  r.Boolean("Visible", true);
  r.Int64("Width", 600);
});

// Locked to the right and bottom edges. At left 505, top 543, width 84 and height 24 it covers 505
// to 589 across and 543 to 567 down, below the text area's bottom at 537.
inline constexpr auto kBtnOK = framework::MakeLayoutRecord([](auto& r) {
  r.Boolean("AllowAutoDeactivate", true);
  r.Boolean("AllowFocus", true);
  r.Boolean("AllowTabStop", false);
  r.Int64("BevelStyle", 0);
  r.Boolean("Bold", true);
  r.Int64("ButtonStyle", 0);
  r.String("Caption", "OK");
  r.Int64("CaptionAlignment", 3);
  r.Int64("CaptionDelta", 0);
  r.Int64("CaptionPosition", 1);
  r.Boolean("Enabled", true);
  r.String("FontName", "Consolas");
  r.Single("FontSize", 15.0f);
  r.FontUnit("FontUnit", 0);
  r.Boolean("HasBackgroundColor", true);
  r.Int64("Height", 24);
  r.Int64("IconAlignment", 0);
  r.Int64("IconDeltaX", 0);
  r.Int64("IconDeltaY", 0);
  r.Int64("Index", framework::kNoIndex);
  r.String("InitialParent", "");
  r.Boolean("Italic", false);
  r.Int64("Left", 505);
  r.Boolean("LockBottom", true);
  r.Boolean("LockLeft", false);
  r.Boolean("LockRight", true);
  r.Boolean("LockTop", false);
  r.Int64("MenuStyle", 0);
  r.String("Name", "btnOK");
  r.Int64("PanelIndex", 0);
  r.Int64("TabIndex", 1);
  r.Int64("TabPanelIndex", 0);
  r.String("Tooltip", "");
  r.Int64("Top", 543);
  r.Boolean("Transparent", false);
  r.Boolean("Underline", false);
  r.Boolean("Value", false);
  r.Boolean("Visible", true);
  r.Int64("Width", 84);
  r.Int64("_mIndex", 0);
  r.String("_mInitialParent", "");
  r.String("_mName", "");
  r.Int64("_mPanelIndex", 0);
});

}  // namespace win_license_records

/*
 * Holds the About window's layout records as compile-time constants: one window record built from
 * WindowSettings and one record per control. The labels and buttons are built by the shared
 * LabelRecord and ButtonRecord templates from small settings structs; the image viewer's record is
 * written out in full. Each record lists its keys in ASCII order, so the _m-prefixed keys come
 * last, after every uppercase-initial key. The layout file applies these records to the window and
 * to each control as it is added.
 */
#pragma once

// The About window's design-time settings: one layout record for the window
// and one for each of its seven controls. The controls' entries stand in
// ASCII order of their names.

#include <cstdint>
#include <string_view>

#include "framework/layout/window_record.h"
#include "framework/controls/desktop_ui_control.h"
#include "framework/layout/layout_record.h"
#include "info/build_settings.h"

namespace win_about_records {

inline constexpr framework::WindowSettings kWindowSettings{234, 398, "About", false, false, false, false, false};
inline constexpr auto kWindow = framework::WindowRecord<kWindowSettings>();

// The settings in which the window's labels differ.
struct LabelSettings {
  // The fields stand in the same ASCII order as the record keys, and the constants below set them
  // positionally. Adding or moving a field means rewriting every initialiser in step.
  float fontSize;
  std::int64_t height;
  bool hasInitialParent;
  std::int64_t left;
  bool multiline;
  std::string_view name;
  std::int64_t tabIndex;
  bool tabStop;
  std::string_view text;
  std::int64_t top;
  bool underline;
  std::int64_t width;
};

// Takes the settings by reference as a template argument, so each record is built at compile time
// from its constant; the keys that every label shares are fixed here.
template <const LabelSettings& S>
constexpr auto LabelRecord() {
  return framework::MakeLayoutRecord([](auto& r) {
    r.Boolean("AllowAutoDeactivate", true);
    r.Boolean("Bold", false);
    r.Boolean("Enabled", true);
    r.String("FontName", "System");
    r.Single("FontSize", S.fontSize);
    r.FontUnit("FontUnit", 0);
    r.Int64("Height", S.height);
    r.Int64("Index", framework::kNoIndex);
    // Only the link label sets hasInitialParent, so it alone carries an InitialParent key, with an
    // empty value.
    if (S.hasInitialParent) r.String("InitialParent", "");
    r.Boolean("Italic", false);
    r.Int64("Left", S.left);
    r.Boolean("LockBottom", false);
    r.Boolean("LockLeft", true);
    r.Boolean("LockRight", false);
    r.Boolean("LockTop", true);
    r.Boolean("Multiline", S.multiline);
    r.String("Name", S.name);
    r.Boolean("Selectable", false);
    r.Int64("TabIndex", S.tabIndex);
    r.Int64("TabPanelIndex", 0);
    r.Boolean("TabStop", S.tabStop);
    r.String("Text", S.text);
    r.Int64("TextAlignment", 0);
    r.String("Tooltip", "");
    r.Int64("Top", S.top);
    r.Boolean("Transparent", false);
    r.Boolean("Underline", S.underline);
    r.Boolean("Visible", true);
    r.Int64("Width", S.width);
  });
}

// Positional, in field order: font size 20, height 35, no InitialParent, left 10, single line, its
// name, tab index 0, tab stop on, placeholder text, top 7, no underline, width 212.
inline constexpr LabelSettings kProgramNameLabel{20.0f, 35, false, 10, false, "lblProgramName", 0, true,
                                                 "Program Name", 7, false, 212};
inline constexpr LabelSettings kVersionNumberLabel{16.0f, 27, false, 10, false, "lblVersionNumber", 1, true,
                                                   "Version Number", 54, false, 212};
inline constexpr LabelSettings kCopywriteLabel{12.0f, 59, false, 10, true, "lblCopywrite", 2, false,
                                               "Copywrite Information\r\n", 93, false, 212};
// The link label shows the web domain, underlined, 200 wide from left 20 at top 198.
inline constexpr LabelSettings kLinkLabel{0.0f, 20, true, 20, false, "lblLink", 4, true,
                                          build_settings::kWebDomain, 198, true, 200};

inline constexpr auto kLblProgramName = LabelRecord<kProgramNameLabel>();
inline constexpr auto kLblVersionNumber = LabelRecord<kVersionNumberLabel>();
inline constexpr auto kLblCopywrite = LabelRecord<kCopywriteLabel>();
inline constexpr auto kLblLink = LabelRecord<kLinkLabel>();

// The settings in which the window's push buttons differ.
struct ButtonSettings {
  std::string_view caption;
  std::int64_t left;
  std::string_view name;
  std::int64_t tabIndex;
  std::int64_t top;
  std::int64_t width;
};

template <const ButtonSettings& S>
constexpr auto ButtonRecord() {
  return framework::MakeLayoutRecord([](auto& r) {
    r.Boolean("AllowAutoDeactivate", true);
    r.Boolean("Bold", true);
    r.Boolean("Cancel", false);
    r.String("Caption", S.caption);
    r.Boolean("Default", true);
    r.Boolean("Enabled", true);
    r.String("FontName", "System");
    r.Single("FontSize", 12.0f);
    r.FontUnit("FontUnit", 0);
    r.Int64("Height", 22);
    r.Int64("Index", framework::kNoIndex);
    r.Boolean("Italic", false);
    r.Int64("Left", S.left);
    r.Boolean("LockBottom", false);
    r.Boolean("LockLeft", true);
    r.Boolean("LockRight", false);
    r.Boolean("LockTop", true);
    r.Int64("MacButtonStyle", 0);
    r.String("Name", S.name);
    r.Int64("TabIndex", S.tabIndex);
    r.Int64("TabPanelIndex", 0);
    r.Boolean("TabStop", true);
    r.String("Tooltip", "");
    r.Int64("Top", S.top);
    r.Boolean("Transparent", false);
    r.Boolean("Underline", false);
    r.Boolean("Visible", true);
    r.Int64("Width", S.width);
  });
}

// Caption, left, name, tab index, top and width in field order: OK spans 81 to 161 at top 356, and
// the licence button spans 52 to 182 at top 164.
inline constexpr ButtonSettings kOKButton{"OK", 81, "Button1", 3, 356, 80};
inline constexpr ButtonSettings kLicenseButton{"License Agreement", 52, "btnLicense", 6, 164, 130};

inline constexpr auto kButton1 = ButtonRecord<kOKButton>();
inline constexpr auto kBtnLicense = ButtonRecord<kLicenseButton>();

// The donate viewer's record is written out in full; its 190 by 105 size is what ScaleDonateImage
// stretches the picture to.
inline constexpr auto kImgDonate = framework::MakeLayoutRecord([](auto& r) {
  r.Boolean("AllowAutoDeactivate", true);
  r.Boolean("AllowTabStop", true);
  r.Boolean("Enabled", true);
  r.Int64("Height", 105);
  r.Int64("Index", framework::kNoIndex);
  r.String("InitialParent", "");
  r.Int64("Left", 24);
  r.Boolean("LockBottom", false);
  r.Boolean("LockLeft", true);
  r.Boolean("LockRight", false);
  r.Boolean("LockTop", true);
  r.String("Name", "imgDonate");
  r.Int64("PanelIndex", 0);
  r.Int64("TabIndex", 5);
  r.Int64("TabPanelIndex", 0);
  r.String("Tooltip", "");
  r.Int64("Top", 239);
  r.Boolean("Transparent", false);
  r.Boolean("Visible", true);
  r.Int64("Width", 190);
  r.Int64("_mIndex", 0);
  r.String("_mInitialParent", "");
  r.String("_mName", "");
  r.Int64("_mPanelIndex", 0);
});

}  // namespace win_about_records

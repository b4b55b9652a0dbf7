#pragma once

// The layout record of a window: every window of the program stores the same
// eighteen entries in the same order and differs only in these settings.

#include <cstdint>
#include <string_view>

#include "framework/layout/layout_record.h"

namespace framework {

struct WindowSettings {
  std::int64_t width;
  std::int64_t height;
  std::string_view title;
  bool hasCloseButton;
  bool hasMaximizeButton;
  bool hasMinimizeButton;
  bool resizeable;
  bool visible;
};

template <const WindowSettings& S>
constexpr auto WindowRecord() {
  return MakeLayoutRecord([](auto& r) {
    r.Int64("Width", S.width);
    r.Int64("Height", S.height);
    r.Int64("MinimumWidth", 64);
    r.Int64("MinimumHeight", 64);
    r.Int64("MaximumWidth", 32000);
    r.Int64("MaximumHeight", 32000);
    r.Int64("Type", 0);
    r.String("Title", S.title);
    r.Boolean("HasCloseButton", S.hasCloseButton);
    r.Boolean("HasMaximizeButton", S.hasMaximizeButton);
    r.Boolean("HasMinimizeButton", S.hasMinimizeButton);
    r.Boolean("HasFullScreenButton", false);
    r.Boolean("HasTitleBar", true);
    r.Boolean("Resizeable", S.resizeable);
    r.Boolean("FullScreen", false);
    r.Int64("DefaultLocation", 2);
    r.Boolean("Visible", S.visible);
    r.Boolean("HasBackgroundColor", false);
  });
}

}  // namespace framework

#pragma once

// The classes a layout record can be applied to, in a fixed order: the first
// byte of a fuzz input picks one (modulo the count), the rest is the record.
// A class not registered in this build is skipped.

#include <array>
#include <cstdint>
#include <string_view>

namespace layout_fuzz {

struct FuzzClass {
  std::string_view name;  // qualified, as the class registry knows it
  bool isWindow;
};

inline constexpr std::array kClasses{
    FuzzClass{"Window1.Window1", true},       FuzzClass{"winLicense.winLicense", true},
    FuzzClass{"winAbout.winAbout", true},     FuzzClass{"DesktopCanvas", false},
    FuzzClass{"DesktopLabel", false},         FuzzClass{"DesktopTextArea", false},
    FuzzClass{"DesktopButton", false},        FuzzClass{"DesktopBevelButton", false},
    FuzzClass{"DesktopImageViewer", false},
};

consteval std::uint8_t SelectorOf(std::string_view className) {
  for (std::size_t i = 0; i < kClasses.size(); ++i)
    if (kClasses[i].name == className) return static_cast<std::uint8_t>(i);
  throw "not a fuzzed class";
}

}  // namespace layout_fuzz

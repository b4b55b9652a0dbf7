/*
 * Gives events a closed set of typed names. An EventName only wraps a view of its text, and its
 * constructor is private with Events as its one friend, so every name in the program is one of the
 * constants listed there. Class tables pair these names with their hooks and find them by
 * equality.
 */
#pragma once

#include <string_view>

namespace framework {

// The name of an event a class hooks or the framework raises. Only the
// names in Events exist, so a misspelt event does not compile.
class EventName {
 public:
  // The view points into a string literal, so it stays valid for the whole run of the program.
  constexpr std::string_view Text() const { return text_; }
  // The defaulted comparison compares the views' characters, not their addresses, so equal texts
  // make equal names.
  constexpr bool operator==(const EventName&) const = default;

 private:
  friend struct Events;
  // Being constexpr, each constant is built at compile time, and no name is ever made from text at
  // run time.
  constexpr explicit EventName(std::string_view text) : text_(text) {}
  std::string_view text_;
};

// The events of a DesktopWindow, and those of its controls that share them.
struct Events {
  // Each text is spelled as its constant, so Events::Paint.Text() gives "Paint".
  static constexpr EventName Activated{"Activated"};
  static constexpr EventName AddMenuHandlers{"AddMenuHandlers"};
  static constexpr EventName CancelClosing{"CancelClosing"};
  static constexpr EventName Closing{"Closing"};
  static constexpr EventName ConstructContextualMenu{"ConstructContextualMenu"};
  static constexpr EventName ContentsChanged{"ContentsChanged"};
  static constexpr EventName ContextualMenuItemSelected{"ContextualMenuItemSelected"};
  static constexpr EventName CreateControls{"CreateControls"};
  static constexpr EventName Deactivated{"Deactivated"};
  static constexpr EventName DragEnter{"DragEnter"};
  static constexpr EventName DragExit{"DragExit"};
  static constexpr EventName DragOver{"DragOver"};
  static constexpr EventName DropObject{"DropObject"};
  static constexpr EventName KeyDown{"KeyDown"};
  static constexpr EventName KeyUp{"KeyUp"};
  static constexpr EventName Layout{"Layout"};
  static constexpr EventName Maximized{"Maximized"};
  static constexpr EventName MenuBarSelected{"MenuBarSelected"};
  static constexpr EventName Minimized{"Minimized"};
  static constexpr EventName MouseDown{"MouseDown"};
  static constexpr EventName MouseDrag{"MouseDrag"};
  static constexpr EventName MouseEnter{"MouseEnter"};
  static constexpr EventName MouseExit{"MouseExit"};
  static constexpr EventName MouseMove{"MouseMove"};
  static constexpr EventName MouseUp{"MouseUp"};
  static constexpr EventName MouseWheel{"MouseWheel"};
  static constexpr EventName Moved{"Moved"};
  static constexpr EventName Opening{"Opening"};
  static constexpr EventName Paint{"Paint"};
  static constexpr EventName Resized{"Resized"};
  static constexpr EventName Resizing{"Resizing"};
  static constexpr EventName Restored{"Restored"};
  static constexpr EventName ScaleFactorChanged{"ScaleFactorChanged"};
  static constexpr EventName SetupBindings{"SetupBindings"};
};

}  // namespace framework

#pragma once

#include <string>
#include <vector>

#include "drawing/window1.h"
#include "framework/object/class_table.h"

namespace menu_test {

// Chooses the item through the window's real menu action.
void Choose(Window1& window, const std::string& itemName);

// The open windows made from the class.
std::vector<framework::Ref<framework::DesktopWindow>> OpenWindowsOf(const framework::ClassTable& table);

// Closes every open window but the main window.
void CloseOtherWindows(const Window1& main);

// Presses the window's control of that name with the real pointer.
void Press(const framework::DesktopWindow& window, const std::string& controlName);

}  // namespace menu_test

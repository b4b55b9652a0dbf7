#pragma once

#include <string>

namespace framework::win32 {

// A modal message box without a parent window: every window of the program
// waits until the user dismisses it.
void ShowMessageBox(const std::string& text, const std::string& caption);

// Hands an absolute address ("https://...", "mailto:...") to the default
// handler of its scheme. Anything else, a file path or a relative name in
// particular, opens nothing: it would start a program.
void OpenAddress(const std::string& url);
bool IsOpenableAddress(const std::string& url);

// The user's desktop folder; the profile folder where there is none.
std::string DesktopFolder();

}  // namespace framework::win32

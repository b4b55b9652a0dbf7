#pragma once

#include <string>

namespace framework {

// Shows the text in a modal message box and returns once the user has
// dismissed it.
void MessageBox(const std::string& text);

}  // namespace framework

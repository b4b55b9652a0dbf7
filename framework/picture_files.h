#pragma once

#include <string>

namespace framework {

// The folder that holds the picture files shipped with the application: the
// executable's own folder, unless tests named another.
std::string ApplicationResourceFolder();
void SetApplicationResourceFolder(const std::string& folder);

}  // namespace framework

#pragma once

#include <string>

namespace framework::System {

// Opens the address in the user's default web browser and returns at once.
// Whether a browser opened is not reported; an address that is not a valid
// URL opens nothing.
void GotoURL(const std::string& url);

}  // namespace framework::System

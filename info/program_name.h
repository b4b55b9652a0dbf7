#pragma once

#include <string>
#include <string_view>

// The program name the information windows show: the running executable's
// display name less its last four characters (its ".exe").
std::string ProgramName();

// The same rule for a given display name; the last four characters go
// whatever they are, and a shorter name gives "".
std::string ProgramNameFrom(std::string_view displayName);

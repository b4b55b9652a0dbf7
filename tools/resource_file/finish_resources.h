#pragma once

#include <vector>

#include "res_file.h"

namespace prismelle::tools {

// Brings a .res file written by the MinGW-w64 resource compiler to the form the
// executable carries: empty version texts stored with length 0 and no terminating
// character, and each type's memory flags as Windows' own resource compiler sets them.
void FinishResources(std::vector<ResourceEntry>& entries);

}  // namespace prismelle::tools

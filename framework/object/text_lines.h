#pragma once

#include <string>
#include <string_view>

namespace framework {

// The text with every line end (CR LF, a lone CR, LF) written as "\n", the
// form backends show texts in.
std::string WithNewlineLineEnds(std::string_view text);

}  // namespace framework

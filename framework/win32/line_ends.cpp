/*
 * Turns every CR LF, lone CR and lone LF into one CR LF; "a\nb\r\nc\rd" becomes
 * "a\r\nb\r\nc\r\nd".
 */
#include "framework/win32/line_ends.h"

namespace framework::win32 {

std::string WithWindowsLineEnds(std::string_view text) {
  std::string converted;
  // The reserve allows for about one added character in sixteen.
  converted.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // For a CR LF pair, the LF is skipped, so the pair yields a single CR LF.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n')
      converted += "\r\n";
    else
      converted += c;
  }
  return converted;
}

}  // namespace framework::win32

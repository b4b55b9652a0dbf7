/*
 * Builds the licence agreement as one string: a fixed 22-entry table of lines, with the given
 * program name and the build settings' author, web domain and contact address filled in, joined by
 * the framework's line end with none after the last line.
 */
#include "info/license_text.h"

#include <array>

#include "framework/object/strings.h"
#include "info/build_settings.h"

std::string LicenseAgreementText(std::string_view programName) {
  using std::string;
  // The array size must equal the number of initialisers. With fewer, the leftover entries are
  // empty strings and the text gains trailing empty lines. With more, it does not compile.
  const std::array<string, 22> lines = {
      "\U0001F4C4 Donationware License Agreement",
      "",
      "Software Title: " + string(programName),
      "Author: " + string(build_settings::kAuthorName),
      "",
      "This software is donationware: you may use it free of charge, and if it brings you joy you are "
      "welcome to support its further development with a voluntary donation.",
      "",
      "\U0001F4A1 Donations Are Welcome, Never Required",
      "",
      "\u2696\uFE0F Terms of Use",
      " - You may use this software for personal and commercial purposes at no cost.",
      " - You may share unchanged copies of this software with others, free of charge.",
      " - You may not sell this software or present it as your own work.",
      " - You may not distribute modified copies of this software without the author's permission.",
      "",
      "\u26A0\uFE0F Disclaimer",
      "This software is provided \"as-is\", without warranty of any kind; the author is not liable for any "
      "damage or loss arising from its use.",
      "",
      "\U0001F4AC Contact",
      "For questions, feedback or support, reach the author at:",
      "\U0001F310 " + string(build_settings::kWebDomain),
      "\u2709\uFE0F " + string(build_settings::kContactEmail),
  };
  string text = lines.front();
  for (std::size_t i = 1; i < lines.size(); ++i) text = text + framework::EndOfLine + lines[i];
  return text;
}

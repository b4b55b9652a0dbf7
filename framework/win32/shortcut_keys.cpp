/*
 * Turns a shortcut's text into a Win32 accelerator: the lowered text is split at each "+", every
 * part before the last must be a modifier whose flag is added, and the last part must name one
 * key. Keys are single letters or digits, F1 to F24, or one of the named keys in the table;
 * anything else yields nothing.
 */
#include "framework/win32/shortcut_keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace framework::win32 {
namespace {

struct NamedKey {
  const char* name;
  WORD key;
};

// Several names for one key are all accepted, "del" and "delete" alike.
constexpr std::array<NamedKey, 20> kNamedKeys{{
    {"del", VK_DELETE},   {"delete", VK_DELETE}, {"ins", VK_INSERT},   {"insert", VK_INSERT},
    {"home", VK_HOME},    {"end", VK_END},       {"pgup", VK_PRIOR},   {"pgdown", VK_NEXT},
    {"esc", VK_ESCAPE},   {"escape", VK_ESCAPE}, {"tab", VK_TAB},      {"space", VK_SPACE},
    {"return", VK_RETURN}, {"enter", VK_RETURN}, {"backspace", VK_BACK}, {"left", VK_LEFT},
    {"right", VK_RIGHT},  {"up", VK_UP},         {"down", VK_DOWN},    {"pause", VK_PAUSE},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

std::optional<WORD> KeyNamed(const std::string& name) {
  // A letter or digit's virtual-key code is its upper-case character, so "z" becomes 'Z'.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
  if (name.size() >= 2 && name[0] == 'f' && std::all_of(name.begin() + 1, name.end(), ::isdigit)) {
    const int number = std::stoi(name.substr(1));
    // "f5" gives VK_F1 + 4; "f0" or "f25" fall through to the table, where they match nothing.
    if (number >= 1 && number <= 24) return static_cast<WORD>(VK_F1 + number - 1);
  }
  for (const NamedKey& key : kNamedKeys)
    if (name == key.name) return key.key;
  return std::nullopt;
}

std::optional<BYTE> ModifierNamed(const std::string& name) {
  // Each result is an ACCEL flag bit that AcceleratorFor ORs into fVirt.
  if (name == "ctrl" || name == "control") return FCONTROL;
  if (name == "shift") return FSHIFT;
  if (name == "alt") return FALT;
  return std::nullopt;
}

}  // namespace

std::optional<ACCEL> AcceleratorFor(std::string_view shortcut, WORD command) {
  // FVIRTKEY makes the key a virtual-key code rather than a character.
  ACCEL accelerator{FVIRTKEY, 0, command};
  std::string rest = Lower(shortcut);
  // "Ctrl+Shift+S" is lowered to "ctrl+shift+s"; the loop takes "ctrl", then "shift", and leaves
  // "s" for the key, giving FVIRTKEY|FCONTROL|FSHIFT with 'S'. The search starts at 1, so a
  // leading "+" is not split off.
  for (std::size_t plus; (plus = rest.find('+', 1)) != std::string::npos; rest.erase(0, plus + 1)) {
    const auto modifier = ModifierNamed(rest.substr(0, plus));
    if (!modifier) return std::nullopt;
    accelerator.fVirt |= *modifier;
  }
  // An empty shortcut leaves "" here, which no key is named.
  const auto key = KeyNamed(rest);
  if (!key) return std::nullopt;
  accelerator.key = *key;
  return accelerator;
}

}  // namespace framework::win32

#include "frontends/web/keymap.h"

#include <array>
#include <utility>

namespace web {

namespace {

// clang-format off
constexpr std::array<std::pair<std::string_view, int>, 58> kByPosition{{
    {"Backspace", 8}, {"Tab", 9}, {"Enter", 13}, {"NumpadEnter", 13},
    {"ShiftLeft", 16}, {"ShiftRight", 16}, {"ControlLeft", 17}, {"ControlRight", 17},
    {"AltLeft", 18}, {"AltRight", 18}, {"Pause", 19}, {"CapsLock", 20}, {"Escape", 27},
    {"Space", 32}, {"PageUp", 33}, {"PageDown", 34}, {"End", 35}, {"Home", 36},
    {"ArrowLeft", 37}, {"ArrowUp", 38}, {"ArrowRight", 39}, {"ArrowDown", 40},
    {"Insert", 45}, {"Delete", 46}, {"MetaLeft", 91}, {"MetaRight", 92}, {"ContextMenu", 93},
    {"Numpad0", 96}, {"Numpad1", 97}, {"Numpad2", 98}, {"Numpad3", 99}, {"Numpad4", 100},
    {"Numpad5", 101}, {"Numpad6", 102}, {"Numpad7", 103}, {"Numpad8", 104}, {"Numpad9", 105},
    {"NumpadMultiply", 106}, {"NumpadAdd", 107}, {"NumpadSubtract", 109},
    {"NumpadDecimal", 110}, {"NumpadDivide", 111}, {"NumLock", 144}, {"ScrollLock", 145},
    {"Semicolon", 186}, {"Equal", 187}, {"Comma", 188}, {"Minus", 189}, {"Period", 190},
    {"Slash", 191}, {"Backquote", 192}, {"BracketLeft", 219}, {"Backslash", 220},
    {"BracketRight", 221}, {"Quote", 222}, {"IntlBackslash", 226}, {"IntlRo", 193},
    {"IntlYen", 255},
}};
// clang-format on

bool one_char_in(std::string_view s, char lo, char hi) { return s.size() == 1 && s[0] >= lo && s[0] <= hi; }

// "KeyA".."KeyZ", "Digit0".."Digit9", "F1".."F24": the rest of the positions.
int by_name(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && one_char_in(code.substr(3), 'A', 'Z')) return code[3];
  if (code.size() == 6 && code.starts_with("Digit") && one_char_in(code.substr(5), '0', '9')) return code[5];
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    int n = 0;
    for (char c : code.substr(1)) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 24) return 111 + n;
  }
  return 0;
}

// A stable code above every classic one for a key the tables do not know.
int unknown_key(std::string_view code) {
  unsigned h = 2166136261u;  // FNV-1a
  for (char c : code) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return 256 + static_cast<int>(h % 256u);
}

int by_position(std::string_view code) {
  for (const auto& [name, value] : kByPosition)
    if (name == code) return value;
  return by_name(code);
}

}  // namespace

std::span<const std::pair<std::string_view, int>> named_positions() { return kByPosition; }

int key_code(std::string_view key, std::string_view code) {
  // The keypad's digits keep their own codes, as on the desktop.
  if (code.starts_with("Numpad"))
    if (const int pad = by_position(code)) return pad;
  if (one_char_in(key, 'a', 'z')) return key[0] - 'a' + 'A';
  if (one_char_in(key, 'A', 'Z') || one_char_in(key, '0', '9')) return key[0];
  if (const int known = by_position(code)) return known;
  return unknown_key(code);
}

}  // namespace web

/*
 * Turns a key, given by its position name, its USB usage or the character it types, into the code
 * the screens' KeyDown handlers get. The position and usage lookups scan one constant table and
 * take the first match, while letters and digits are worked out by arithmetic. A lookup answers 0
 * when it finds no code. The two functions for other keys make numbers from 256 up instead, above
 * the table's largest code, 255. No state is kept, so the calls need no order.
 */
#include "play/key_names.h"

namespace play {

namespace {

// The page knows a few keys by name the desktop has always given codes of
// its own from 256 up (F13-F24, the keys only some layouts have); recordings
// made on the desktop hold those codes, so they stay.
// clang-format off
constexpr KeyName kKeys[] = {
    {"KeyA", 4, 65}, {"KeyB", 5, 66}, {"KeyC", 6, 67}, {"KeyD", 7, 68}, {"KeyE", 8, 69},
    {"KeyF", 9, 70}, {"KeyG", 10, 71}, {"KeyH", 11, 72}, {"KeyI", 12, 73}, {"KeyJ", 13, 74},
    {"KeyK", 14, 75}, {"KeyL", 15, 76}, {"KeyM", 16, 77}, {"KeyN", 17, 78}, {"KeyO", 18, 79},
    {"KeyP", 19, 80}, {"KeyQ", 20, 81}, {"KeyR", 21, 82}, {"KeyS", 22, 83}, {"KeyT", 23, 84},
    {"KeyU", 24, 85}, {"KeyV", 25, 86}, {"KeyW", 26, 87}, {"KeyX", 27, 88}, {"KeyY", 28, 89},
    {"KeyZ", 29, 90},
    {"Digit1", 30, 49}, {"Digit2", 31, 50}, {"Digit3", 32, 51}, {"Digit4", 33, 52}, {"Digit5", 34, 53},
    {"Digit6", 35, 54}, {"Digit7", 36, 55}, {"Digit8", 37, 56}, {"Digit9", 38, 57}, {"Digit0", 39, 48},
    {"Enter", 40, 13}, {"Escape", 41, 27}, {"Backspace", 42, 8}, {"Tab", 43, 9}, {"Space", 44, 32},
    {"Minus", 45, 189}, {"Equal", 46, 187}, {"BracketLeft", 47, 219}, {"BracketRight", 48, 221},
    {"Backslash", 49, 220}, {"Semicolon", 51, 186}, {"Quote", 52, 222}, {"Backquote", 53, 192},
    {"Comma", 54, 188}, {"Period", 55, 190}, {"Slash", 56, 191}, {"CapsLock", 57, 20},
    {"F1", 58, 112}, {"F2", 59, 113}, {"F3", 60, 114}, {"F4", 61, 115}, {"F5", 62, 116},
    {"F6", 63, 117}, {"F7", 64, 118}, {"F8", 65, 119}, {"F9", 66, 120}, {"F10", 67, 121},
    {"F11", 68, 122}, {"F12", 69, 123},
    {"ScrollLock", 71, 145}, {"Pause", 72, 19}, {"Insert", 73, 45}, {"Home", 74, 36},
    {"PageUp", 75, 33}, {"Delete", 76, 46}, {"End", 77, 35}, {"PageDown", 78, 34},
    {"ArrowRight", 79, 39}, {"ArrowLeft", 80, 37}, {"ArrowDown", 81, 40}, {"ArrowUp", 82, 38},
    {"NumLock", 83, 144}, {"NumpadDivide", 84, 111}, {"NumpadMultiply", 85, 106},
    {"NumpadSubtract", 86, 109}, {"NumpadAdd", 87, 107}, {"NumpadEnter", 88, 13},
    {"Numpad1", 89, 97}, {"Numpad2", 90, 98}, {"Numpad3", 91, 99}, {"Numpad4", 92, 100},
    {"Numpad5", 93, 101}, {"Numpad6", 94, 102}, {"Numpad7", 95, 103}, {"Numpad8", 96, 104},
    {"Numpad9", 97, 105}, {"Numpad0", 98, 96}, {"NumpadDecimal", 99, 110}, {"ContextMenu", 101, 93},
    {"", 158, 13},  // the second Return some keyboards have
    {"ControlLeft", 224, 17}, {"ShiftLeft", 225, 16}, {"AltLeft", 226, 18}, {"MetaLeft", 227, 91},
    {"ControlRight", 228, 17}, {"ShiftRight", 229, 16}, {"AltRight", 230, 18}, {"MetaRight", 231, 92},
    {"IntlBackslash", 0, 226}, {"IntlRo", 0, 193}, {"IntlYen", 0, 255},
    {"F13", 0, 124}, {"F14", 0, 125}, {"F15", 0, 126}, {"F16", 0, 127}, {"F17", 0, 128},
    {"F18", 0, 129}, {"F19", 0, 130}, {"F20", 0, 131}, {"F21", 0, 132}, {"F22", 0, 133},
    {"F23", 0, 134}, {"F24", 0, 135},
};
// clang-format on

}  // namespace

std::span<const KeyName> key_names() { return kKeys; }

// A small letter becomes its capital, whose ASCII value is the table's code: 'z' is 122 - 97 + 65
// = 90, as in the KeyZ row.
int code_of_character(char32_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return static_cast<int>(c);
  return 0;
}

int code_at_position(std::string_view position) {
  // The second Return's row has an empty position: without this check an empty name would match it
  // and give 13.
  if (position.empty()) return 0;
  for (const KeyName& k : kKeys)
    if (k.position == position) return k.code;
  return 0;
}

int code_at_usb(int usb) {
  // Usage 0 in the table means none: without this check, asking for 0 would stop at IntlBackslash
  // and give 226.
  if (usb <= 0) return 0;
  for (const KeyName& k : kKeys)
    if (k.usb == usb) return k.code;
  return 0;
}

// The usage must not be negative, or the result falls among the table's codes; 104 gives 360.
int other_key_at_usb(int usb) { return 256 + usb; }

int other_key_at_position(std::string_view position) {
  unsigned h = 2166136261u;  // FNV-1a
  for (char c : position) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  // Brings the hash into 256 to 511, the same for a name every time. An empty name leaves the
  // starting value, and 2166136261 % 256 is 197, so it gives 453.
  return 256 + static_cast<int>(h % 256u);
}

}  // namespace play

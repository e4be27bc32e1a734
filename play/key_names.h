// The keys of a keyboard and the code each delivers to the screens' KeyDown
// handlers, in one table every front end reads: a key named by its place on
// the keyboard, either as the page's KeyboardEvent.code names it or by its
// USB usage, which is what the desktop's SDL scancodes are.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace play {

struct KeyName {
  std::string_view position;  // KeyboardEvent.code; empty where the page has no name for it
  uint16_t usb;               // the USB usage (keyboard page); 0: the desktop gives it a code of its own
  int code;                   // what KeyDown gets
};

// Every key with a classic code: letters 65-90, digits 48-57, arrows 37-40,
// F1-F24 112-135, Space 32, Enter 13 (the keypad's too), Tab 9, Escape 27,
// Shift/Ctrl/Alt 16/17/18, and the rest of the classic desktop codes.
std::span<const KeyName> key_names();

// A letter or digit as the keyboard layout makes it (what the keycap says):
// its code, or 0 for any other character.
int code_of_character(char32_t c);

// The code of the key at that place; 0 for a key the table does not know.
int code_at_position(std::string_view position);
int code_at_usb(int usb);

// Codes for keys the table does not know, each a code of its own from 256
// up, so that "any other key" still arrives and is never taken for a game
// key: the desktop's by USB usage, the page's from the position's name.
int other_key_at_usb(int usb);
int other_key_at_position(std::string_view position);

}  // namespace play

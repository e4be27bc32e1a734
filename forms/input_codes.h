// The input codes events carry: the key codes a KeyDown handler receives and
// the mouse button bits of MouseDown and MouseMove. Front ends translate to
// them (keymap, gamepad, pointer), the runtime and the screens compare with
// them, and zappolo-sim scripts write them as plain numbers, so the values
// are part of the runner's contract.
#pragma once

namespace forms {

// Key codes: the classic desktop virtual-key numbers.
namespace key {
inline constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, ctrl = 17, alt = 18, escape = 27;
inline constexpr int space = 32;
inline constexpr int left = 37, up = 38, right = 39, down = 40;
// Digits run in order from 0, on the main keys and on the keypad.
inline constexpr int digit_0 = 48, numpad_0 = 96;
// Letters run in order from A to Z, each its capital's number.
inline constexpr int a = 65, x = 88, z = 90;
// F1 to F12 run in order from F1.
inline constexpr int f1 = 112, f2 = 113, f4 = 115, f5 = 116, f11 = 122, f12 = 123;
inline constexpr int meta_left = 91, meta_right = 92;
}  // namespace key

// Mouse buttons as events carry them: one bit each, so a move can carry
// several held at once.
namespace mouse {
inline constexpr int left = 1, right = 2, middle = 4;
}

}  // namespace forms

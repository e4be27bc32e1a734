// Every key the game answers to, once: which screens take it, the key codes
// the game receives for it (forms/input_codes.h), the keys that give those
// codes on the desktop (SDL's scancode names) and in the page
// (KeyboardEvent.code), and how the README's "How to play", the manual
// page's KEYS and the help document name it. The tests hold the game's
// handlers, both keymaps and the three documents to this table: a key bound
// in code alone, or left out of a document, fails them. Keys that no row
// lists only stop the man's walk on the stage ("any other key").
#pragma once

#include <array>
#include <string_view>

namespace help {

struct Control {
  std::string_view screens;  // design names, blank-separated
  std::array<int, 2> codes;  // 0: none
  std::string_view desktop;  // scancode names, '|'-separated
  std::string_view web;      // KeyboardEvent.code values, '|'-separated
  std::string_view readme;   // as README.md's "How to play" names it
  std::string_view man;      // as the manual page's KEYS names it (roff)
  std::string_view help;     // the key of the help line that names it (lang/ja.h)
};

// clang-format off
inline constexpr Control kControls[] = {
    {"Form4 Form1 Form3", {32, 13}, "Space|Return|Keypad Enter", "Space|Enter|NumpadEnter",
     "Space or Enter", ".BR Space \" or \" Enter", "help.Form4(2)"},
    // The story has one button only: Tab leaves the focus on it.
    {"Form4 Form3", {9, 0}, "Tab", "Tab", "Tab moves", ".B Tab", "help.Form4(3)"},
    {"Form2", {37, 39}, "Left|Right", "ArrowLeft|ArrowRight", "| ← → |", ".BR Left \", \" Right", "help.Form2(0)"},
    {"Form2", {90, 0}, "Z", "KeyZ", "| Z |", ".B Z", "help.Form2(0)"},
    {"Form2", {88, 0}, "X", "KeyX", "| X |", ".B X", "help.Form2(1)"},
    {"Form2", {65, 0}, "A", "KeyA", "| A |", ".B A", "help.Form2(2)"},
    {"Form4 Form1 Form2 Form3", {112, 0}, "F1", "F1", "F1 opens the help", ".B F1", "help.anywhere(0)"},
};

// The keys the desktop keeps for itself (frontends/desktop/front_keys.h):
// they change how the game is shown and never reach it.
struct FrontControl {
  std::string_view does;     // the front key's name: fullscreen, bigger, smaller, scores, screenshot
  std::string_view desktop;  // modifiers and SDL's key names, '|'-separated
  std::string_view readme;
  std::string_view man;
};

inline constexpr FrontControl kFrontControls[] = {
    {"fullscreen", "F11|Alt+Return|Alt+Keypad Enter", "F11 or Alt+Enter switches full screen", ".BR F11 \" or \" Alt+Enter"},
    {"bigger", "Ctrl+=|Ctrl++|Ctrl+Keypad +", "Ctrl+Plus and Ctrl+Minus make the window larger or smaller",
     ".BR Ctrl+Plus \", \" Ctrl+Minus"},
    {"smaller", "Ctrl+-|Ctrl+Keypad -", "Ctrl+Plus and Ctrl+Minus make the window larger or smaller",
     ".BR Ctrl+Plus \", \" Ctrl+Minus"},
    {"scores", "F2", "F2 opens the best scores", ".B F2"},
    {"screenshot", "F12", "F12 saves a picture of the screen", ".B F12"},
};
// clang-format on

}  // namespace help

// The desktop's keys against the controls table (play/help/controls.h):
// every key that gives one of the game's key codes is the table's for that
// code, and every key the table names gives it.
#include "play/help/controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/desktop/front_keys.h"
#include "frontends/desktop/keymap.h"
#include "support/control_rows.h"

namespace {

// A press of the key at `sc` on a US layout.
SDL_Keysym press(SDL_Scancode sc) {
  // Zeroed, so no modifier is held.
  SDL_Keysym k{};
  k.scancode = sc;
  // The macro gives the form SDL uses for keys without a character, such as F1. Letters and digits
  // are then given their characters.
  k.sym = SDL_SCANCODE_TO_KEYCODE(sc);
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) k.sym = SDLK_a + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) k.sym = SDLK_1 + (sc - SDL_SCANCODE_1);
  // SDL numbers the digit scancodes 1 to 9 and then 0, so 0 cannot share the offset used above.
  if (sc == SDL_SCANCODE_0) k.sym = SDLK_0;
  return k;
}

// A second code of 0 means the row has just one. Without that guard, a key giving 0 would match
// every such row.
bool gives(const help::Control& c, int code) {
  return code == c.codes[0] || (c.codes[1] && code == c.codes[1]);
}

// Names in the list are separated by bars. Wrapping both sides in bars makes only whole names
// match: "Left" is not found in "Left Shift|X".
bool listed(std::string_view list, std::string_view name) {
  return ("|" + std::string(list) + "|").find("|" + std::string(name) + "|") != std::string::npos;
}

TEST(DesktopControls, EveryKeyGivingAGameCodeIsInTheTable) {
  // Starts at 1 because scancode 0 is SDL_SCANCODE_UNKNOWN.
  for (int i = 1; i < SDL_NUM_SCANCODES; ++i) {
    const auto sc = static_cast<SDL_Scancode>(i);
    const int code = desktop::key_code(press(sc));
    for (const help::Control& c : help::kControls)
      if (gives(c, code)) {
        // A code held by several rows must have the key named in each of them.
        EXPECT_TRUE(listed(c.desktop, SDL_GetScancodeName(sc)))
            << "\"" << SDL_GetScancodeName(sc) << "\" (scancode " << i << ") gives " << code
            << ", but the row of " << c.desktop << " does not name it";
      }
  }
}

TEST(DesktopControls, EveryKeyOfTheTableGivesItsCode) {
  for (const help::Control& c : help::kControls) {
    for (const std::string& name : control_rows::names(c.desktop)) {
      const SDL_Scancode sc = SDL_GetScancodeFromName(name.c_str());
      // A misspelt name in the table comes back as SDL_SCANCODE_UNKNOWN, and stopping here reports
      // it as such rather than as a wrong code.
      ASSERT_NE(sc, SDL_SCANCODE_UNKNOWN) << "no key is named " << name;
      EXPECT_TRUE(gives(c, desktop::key_code(press(sc))))
          << name << " gives " << desktop::key_code(press(sc));
    }
  }
}

// The words must equal the `does` texts of help::kFrontControls. Other values, such as none and
// swallowed, give an empty string, which the test below skips.
const char* front_name(desktop::FrontKey k) {
  switch (k) {
    case desktop::FrontKey::fullscreen:
      return "fullscreen";
    case desktop::FrontKey::bigger:
      return "bigger";
    case desktop::FrontKey::smaller:
      return "smaller";
    case desktop::FrontKey::scores:
      return "scores";
    case desktop::FrontKey::screenshot:
      return "screenshot";
    default:
      return "";
  }
}

TEST(DesktopControls, EveryFrontKeyIsInTheTable) {
  struct Mod {
    Uint16 mod;
    const char* name;
  };
  // The prefixes are part of the names looked up, so they must be spelt as the table spells them,
  // "Ctrl+Alt+" in that order.
  const Mod mods[] = {{KMOD_NONE, ""},
                      {KMOD_LCTRL, "Ctrl+"},
                      {KMOD_LALT, "Alt+"},
                      {KMOD_LSHIFT, "Shift+"},
                      {KMOD_LCTRL | KMOD_LALT, "Ctrl+Alt+"}};
  std::vector<SDL_Keycode> syms;
  for (int i = 1; i < SDL_NUM_SCANCODES; ++i) syms.push_back(press(static_cast<SDL_Scancode>(i)).sym);
  for (SDL_Keycode c = ' '; c < 127; ++c) syms.push_back(c);  // what shifted keys type: '+'
  for (SDL_Keycode sym : syms) {
    for (const Mod& m : mods) {
      // Zeroed, so the press is not a repeat; a repeat may be swallowed and would then be skipped
      // unchecked.
      SDL_KeyboardEvent e{};
      e.keysym.sym = sym;
      e.keysym.mod = m.mod;
      const std::string does = front_name(desktop::front_key(e));
      if (does.empty()) continue;
      // A key that does it by itself does it with any modifier too (F11).
      SDL_KeyboardEvent bare = e;
      bare.keysym.mod = KMOD_NONE;
      // Shift with F11 does what F11 does alone, so "F11" is looked up. Ctrl with = does nothing
      // without Ctrl, so "Ctrl+=" is.
      const bool alone = front_name(desktop::front_key(bare)) == does;
      const std::string name = (alone ? "" : m.name) + std::string(SDL_GetKeyName(sym));
      bool found = false;
      // The action and the key must stand in the same row; a key named only under another action
      // does not count.
      for (const help::FrontControl& c : help::kFrontControls)
        found = found || (c.does == does && listed(c.desktop, name));
      EXPECT_TRUE(found) << name << " does " << does << ", which no row of the front keys names";
    }
  }
}

}  // namespace

// The live front end's translations: keys into the screens' key codes, and
// the display into a window scale.
#include <gtest/gtest.h>

#include "forms/input_codes.h"
#include "frontends/desktop/keymap.h"
#include "frontends/desktop/scale.h"

namespace {

// Builds the key event's payload with only the two fields the tests care about; the value
// initialisation zeroes the modifiers, so a result never depends on stack rubbish.
SDL_Keysym keysym(SDL_Scancode sc, SDL_Keycode sym) {
  SDL_Keysym k{};
  k.scancode = sc;
  k.sym = sym;
  return k;
}

}  // namespace

// Scancode and keycode are given separately because they can disagree. Both Enter keys share one
// code, and a left or right modifier gets a code that names no side.
TEST(Keymap, GameKeysGetTheirDesignCodes) {
  struct Case {
    SDL_Scancode sc;
    SDL_Keycode sym;
    int code;
  };
  const Case cases[] = {
      {SDL_SCANCODE_LEFT, SDLK_LEFT, forms::key::left},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, forms::key::right},
      {SDL_SCANCODE_UP, SDLK_UP, forms::key::up},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, forms::key::down},
      {SDL_SCANCODE_Z, SDLK_z, forms::key::z},
      {SDL_SCANCODE_X, SDLK_x, forms::key::x},
      {SDL_SCANCODE_A, SDLK_a, forms::key::a},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, forms::key::space},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, forms::key::enter},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, forms::key::enter},
      {SDL_SCANCODE_TAB, SDLK_TAB, forms::key::tab},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, forms::key::escape},
      {SDL_SCANCODE_F1, SDLK_F1, forms::key::f1},
      {SDL_SCANCODE_F12, SDLK_F12, forms::key::f12},
      {SDL_SCANCODE_0, SDLK_0, forms::key::digit_0},
      {SDL_SCANCODE_9, SDLK_9, forms::key::digit_0 + 9},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, forms::key::shift},
      {SDL_SCANCODE_RCTRL, SDLK_RCTRL, forms::key::ctrl},
      {SDL_SCANCODE_LALT, SDLK_LALT, forms::key::alt},
      // A layout where the key at Q's place reads A: the keycap wins.
      {SDL_SCANCODE_Q, SDLK_a, forms::key::a},
  };
  for (const auto& c : cases)
    EXPECT_EQ(desktop::key_code(keysym(c.sc, c.sym)), c.code) << SDL_GetScancodeName(c.sc);
}

TEST(Keymap, OtherKeysNeverPassForAGameKey) {
  // No code is demanded for Mute; it only must not collide with one the screens act on.
  const int code = desktop::key_code(keysym(SDL_SCANCODE_MUTE, SDLK_MUTE));
  using namespace forms::key;
  for (int game_key : {left, right, a, x, z, enter, space, tab}) EXPECT_NE(code, game_key);
}

// Fitting is stricter than dividing. At scale 4 the title is 1248 x 924, which would go into both
// 1920 x 1040 and 1280 x 984, yet 3 is expected, so room must be left over. A display of 200 x 150
// is too small even for scale 1 and still gets 1, never 0.
TEST(Scale, TheLargestThatFitsComfortablyAndAtLeastOne) {
  struct Case {
    int usable_w, usable_h, scale;
  };
  // The title screen: 312 x 231 pixels at scale 1.
  const Case cases[] = {{1920, 1040, 3}, {1280, 984, 3}, {3840, 2120, 7}, {800, 560, 1}, {200, 150, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(desktop::fitting_scale(312, 231, c.usable_w, c.usable_h), c.scale)
        << c.usable_w << "x" << c.usable_h;
}

// A null text stands for no override and gives no scale. 0 and 17 sit just outside the range, and
// "2x" shows that a leading number is not enough.
TEST(Scale, OverrideIsAWholeNumberFromOneToSixteen) {
  std::string error;
  EXPECT_EQ(desktop::scale_override(nullptr, error), std::nullopt);
  EXPECT_EQ(desktop::scale_override("4", error), 4);
  for (const char* bad : {"0", "17", "2x", "-1", "abc"}) {
    // Cleared each time, so that a message left by the previous value cannot satisfy the check
    // below.
    error.clear();
    EXPECT_EQ(desktop::scale_override(bad, error), std::nullopt) << bad;
    EXPECT_NE(error.find("ZAPPOLO_SCALE"), std::string::npos) << bad;
  }
}

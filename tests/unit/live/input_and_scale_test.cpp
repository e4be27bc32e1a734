// The live front end's translations: keys into the screens' key codes, and
// the display into a window scale.
#include <gtest/gtest.h>

#include "platform/sdl/keymap.h"
#include "platform/sdl/scale.h"

namespace {

// Value-initialising clears the fields not set here, such as the modifiers, so a case depends on
// nothing but the key's place (scancode) and what the layout prints on it (keycode).
SDL_Keysym keysym(SDL_Scancode sc, SDL_Keycode sym) {
  SDL_Keysym k{};
  k.scancode = sc;
  k.sym = sym;
  return k;
}

}  // namespace

TEST(Keymap, GameKeysGetTheirDesignCodes) {
  struct Case {
    SDL_Scancode sc;
    SDL_Keycode sym;
    int code;
  };
  // Several keys may share one code: Return and the keypad's Enter both give 13. The expected
  // codes are written as plain numbers, so the test doesn't lean on the constants in use
  // elsewhere.
  const Case cases[] = {
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
      {SDL_SCANCODE_UP, SDLK_UP, 38},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
      {SDL_SCANCODE_Z, SDLK_z, 90},
      {SDL_SCANCODE_X, SDLK_x, 88},
      {SDL_SCANCODE_A, SDLK_a, 65},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
      {SDL_SCANCODE_TAB, SDLK_TAB, 9},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
      {SDL_SCANCODE_F1, SDLK_F1, 112},
      {SDL_SCANCODE_F12, SDLK_F12, 123},
      {SDL_SCANCODE_0, SDLK_0, 48},
      {SDL_SCANCODE_9, SDLK_9, 57},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
      {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 17},
      {SDL_SCANCODE_LALT, SDLK_LALT, 18},
      // A layout where the key at Q's place reads A: the keycap wins.
      {SDL_SCANCODE_Q, SDLK_a, 65},
  };
  for (const auto& c : cases)
    EXPECT_EQ(live::key_code(keysym(c.sc, c.sym)), c.code) << SDL_GetScancodeName(c.sc);
}

TEST(Keymap, OtherKeysNeverPassForAGameKey) {
  const int code = live::key_code(keysym(SDL_SCANCODE_MUTE, SDLK_MUTE));
  // Any code outside this list passes, since the test fixes no particular value for an unmapped
  // key.
  for (int game_key : {37, 39, 65, 88, 90, 13, 32, 9}) EXPECT_NE(code, game_key);
}

// Fitting leaves room to spare: at 1280 x 984, scale 4 would need 1248 x 924 and does go in, yet 3
// is expected. At 200 x 150 even scale 1 is too big, and 1 is still the answer.
TEST(Scale, TheLargestThatFitsComfortablyAndAtLeastOne) {
  struct Case {
    int usable_w, usable_h, scale;
  };
  // The title screen: 312 x 231 pixels at scale 1.
  const Case cases[] = {{1920, 1040, 3}, {1280, 984, 3}, {3840, 2120, 7}, {800, 560, 1}, {200, 150, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(live::fitting_scale(312, 231, c.usable_w, c.usable_h), c.scale)
        << c.usable_w << "x" << c.usable_h;
}

TEST(Scale, OverrideIsAWholeNumberFromOneToSixteen) {
  std::string error;
  EXPECT_EQ(live::scale_override(nullptr, error), std::nullopt);
  EXPECT_EQ(live::scale_override("4", error), 4);
  for (const char* bad : {"0", "17", "2x", "-1", "abc"}) {
    // The string is shared by all the cases, so without this an earlier refusal's message could
    // satisfy the search below.
    error.clear();
    EXPECT_EQ(live::scale_override(bad, error), std::nullopt) << bad;
    EXPECT_NE(error.find("ZAPPOLO_SCALE"), std::string::npos) << bad;
  }
}

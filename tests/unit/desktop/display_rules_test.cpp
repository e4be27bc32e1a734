// The front end's own rules: which scale the windows get, where a frame sits
// in a full-screen window, which keys the front end keeps, when the game
// counts as suspended.
#include <gtest/gtest.h>

#include "frontends/desktop/front_keys.h"
#include "frontends/desktop/held_keys.h"
#include "frontends/desktop/scale.h"
#include "frontends/desktop/suspension.h"

namespace {
// The title screen: 312 x 231 pixels at scale 1.
constexpr desktop::Size kTitle{312, 231};
constexpr desktop::Size kFullHd{1920, 1040};
}  // namespace

TEST(ScaleChoice, CommandLineThenEnvironmentThenSettingsEachLoweredToFit) {
  struct Case {
    std::optional<int> requested;
    const char* env;
    std::optional<int> saved;
    desktop::Size usable;
    int scale;
    bool noted;
  };
  const Case cases[] = {
      {{}, nullptr, {}, kFullHd, 3, false},  // comfortably: 85 % of the area
      {2, "3", 4, kFullHd, 2, false},
      {{}, "3", 4, kFullHd, 3, false},
      {{}, nullptr, 4, kFullHd, 4, false},
      {{}, "", 2, kFullHd, 2, false},  // an empty variable is unset
      // Too large for the screen: the largest that fits whole, with a note.
      {16, nullptr, {}, kFullHd, 4, true},
      {{}, "16", {}, kFullHd, 4, true},
      {{}, nullptr, 9, {800, 560}, 2, true},
      {{}, nullptr, 2, {800, 560}, 2, false},
      // No display size known: taken as asked, or 1.
      {9, nullptr, {}, {}, 9, false},
      {{}, nullptr, {}, {}, 1, false},
  };
  for (const Case& c : cases) {
    const desktop::ScaleChoice got = desktop::resolve_scale(c.requested, c.env, c.saved, kTitle, c.usable);
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.scale, c.scale) << c.requested.value_or(0) << " " << (c.env ? c.env : "-") << " "
                                  << c.saved.value_or(0);
    EXPECT_EQ(!got.note.empty(), c.noted) << got.note;
  }
  const desktop::ScaleChoice lowered = desktop::resolve_scale(16, nullptr, {}, kTitle, kFullHd);
  EXPECT_EQ(lowered.note, "scale 16 does not fit the screen's 1920x1040 usable pixels: using 4");
  EXPECT_NE(desktop::resolve_scale({}, "x", 3, kTitle, kFullHd).error, "");
}

TEST(Placement, LargestIntegerScaleCentredAndMappedBackExactly) {
  struct Case {
    desktop::Size window;
    int scale, x, y;
  };
  const Case cases[] = {
      {{1920, 1080}, 4, 336, 78},                              // 1248 x 924 in the middle
      {{936, 693}, 3, 0, 0},                                   // a window at scale 3: the frame fills it
      {{3840, 2160}, 9, 516, 40},                              // 2808 x 2079
      {{1280, 1024}, 4, 16, 50},  {{100, 100}, 1, -106, -65},  // smaller than the frame: centred, cut
  };
  for (const Case& c : cases) {
    const desktop::Placement p = desktop::place_frame(kTitle, c.window);
    EXPECT_EQ(p.scale, c.scale) << c.window.w << "x" << c.window.h;
    EXPECT_EQ(p.x, c.x) << c.window.w << "x" << c.window.h;
    EXPECT_EQ(p.y, c.y) << c.window.w << "x" << c.window.h;
  }
}

namespace {
SDL_KeyboardEvent key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_KeyboardEvent k{};
  k.type = SDL_KEYDOWN;
  k.keysym.sym = sym;
  k.keysym.mod = mod;
  k.repeat = repeat ? 1 : 0;
  return k;
}
}  // namespace

TEST(FrontKeys, FullScreenAndScaleKeysAreKeptFromTheGame) {
  using desktop::FrontKey;
  struct Case {
    SDL_KeyboardEvent key;
    FrontKey is;
  };
  const Case cases[] = {
      {key(SDLK_F11), FrontKey::fullscreen},
      {key(SDLK_F11, KMOD_LSHIFT), FrontKey::fullscreen},
      {key(SDLK_RETURN, KMOD_LALT), FrontKey::fullscreen},
      {key(SDLK_KP_ENTER, KMOD_RALT), FrontKey::fullscreen},
      {key(SDLK_F11, KMOD_NONE, true), FrontKey::swallowed},
      {key(SDLK_RETURN, KMOD_LALT, true), FrontKey::swallowed},
      {key(SDLK_EQUALS, KMOD_LCTRL), FrontKey::bigger},
      {key(SDLK_PLUS, KMOD_RCTRL), FrontKey::bigger},
      {key(SDLK_KP_PLUS, KMOD_LCTRL), FrontKey::bigger},
      {key(SDLK_MINUS, KMOD_LCTRL), FrontKey::smaller},
      {key(SDLK_KP_MINUS, KMOD_LCTRL), FrontKey::smaller},
      // The game's own keys stay the game's.
      {key(SDLK_RETURN), FrontKey::none},
      {key(SDLK_SPACE, KMOD_LALT), FrontKey::none},
      {key(SDLK_MINUS), FrontKey::none},
      {key(SDLK_z, KMOD_LCTRL), FrontKey::none},
      {key(SDLK_F1), FrontKey::none},
  };
  for (const Case& c : cases) EXPECT_EQ(desktop::front_key(c.key), c.is) << SDL_GetKeyName(c.key.keysym.sym);
}

TEST(Suspension, AwayOnlyAfterTheFocusWasHeldAndHasBeenGoneAWhile) {
  desktop::Suspension s;
  const desktop::WindowsSeen none{}, focused{.focused = true}, help{.focused = true, .help_open = true},
      minimised{.minimised = true};
  // Never focused (no window manager): plays on.
  EXPECT_FALSE(s.update(none, true, 1000));
  EXPECT_FALSE(s.update(none, true, 5000));
  EXPECT_EQ(s.next_change(), std::nullopt);
  EXPECT_FALSE(s.update(focused, true, 6000));
  // The focus leaves: a hand-over's gap is not an absence...
  EXPECT_FALSE(s.update(none, true, 6010));
  EXPECT_EQ(s.next_change(), 6010 + desktop::Suspension::kGraceMs);
  EXPECT_FALSE(s.update(focused, true, 6100));
  EXPECT_EQ(s.next_change(), std::nullopt);
  // ...one that lasts is.
  EXPECT_FALSE(s.update(none, true, 7000));
  EXPECT_TRUE(s.update(none, true, 7000 + desktop::Suspension::kGraceMs));
  EXPECT_EQ(s.next_change(), std::nullopt);
  EXPECT_FALSE(s.update(focused, true, 9000));
  // The help window and a minimised window suspend at once.
  EXPECT_TRUE(s.update(help, true, 9001));
  EXPECT_TRUE(s.update(minimised, true, 9002));
  // The setting turns all of it off, and then nothing is pending.
  EXPECT_FALSE(s.update(help, false, 9003));
  EXPECT_FALSE(s.update(none, false, 20000));
  EXPECT_EQ(s.next_change(), std::nullopt);
}

TEST(HeldKeys, AKeyHeldAcrossAWindowThatClosedStillRepeats) {
  desktop::HeldKeys keys(800);
  const SDL_Scancode space = SDL_SCANCODE_SPACE;
  EXPECT_FALSE(keys.pressed(space, false, 1000));
  EXPECT_TRUE(keys.pressed(space, true, 1660));  // SDL's own word
  // The title's window closes under the held key: SDL lets go of it, and
  // the next repeat reaches the story's window as a fresh press.
  keys.released(space, false);
  EXPECT_TRUE(keys.pressed(space, false, 1700));
  EXPECT_TRUE(keys.pressed(space, true, 1740));
  // Let go for real: the next press is a press.
  keys.released(space, true);
  EXPECT_FALSE(keys.pressed(space, false, 1760));
  // Carried over a hand-over before the first repeat came, within the delay.
  keys.released(space, false);
  EXPECT_TRUE(keys.pressed(space, false, 2400));
  // Carried, then let go of for real (which SDL does not pass on): a press.
  keys.released(space, false);
  keys.end_carries();
  EXPECT_FALSE(keys.pressed(space, false, 2500));
  // Carried, but pressed again long after: a new press.
  keys.released(space, false);
  EXPECT_FALSE(keys.pressed(space, false, 9000));
  // Other keys are their own.
  keys.released(space, false);
  EXPECT_FALSE(keys.pressed(SDL_SCANCODE_Z, false, 9001));
}

// Only while a key is carried does the window system's word on a release
// matter, so only then does the live loop listen for it.
TEST(HeldKeys, CarryingOnlyFromAHandOverUntilTheHoldCouldNoLongerGoOn) {
  desktop::HeldKeys keys(800);
  const SDL_Scancode space = SDL_SCANCODE_SPACE;
  EXPECT_FALSE(keys.carrying(1000));
  keys.pressed(space, false, 1000);
  EXPECT_FALSE(keys.carrying(1100));  // held, but SDL holds it too
  keys.released(space, false);        // its window closed
  EXPECT_TRUE(keys.carrying(1100));
  EXPECT_TRUE(keys.carrying(1800));
  EXPECT_FALSE(keys.carrying(1801));  // a press now would be a new one
  keys.pressed(space, false, 2000);
  keys.released(space, false);
  keys.pressed(space, false, 2100);  // the hold went on
  EXPECT_FALSE(keys.carrying(2200));
  keys.released(space, false);
  EXPECT_TRUE(keys.carrying(2200));
  keys.end_carries();  // let go of for real
  EXPECT_FALSE(keys.carrying(2200));
}

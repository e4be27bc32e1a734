// The live game's event loop: sleeps until the next input or timer deadline,
// delivers input and timers to the runtime one at a time, keeps a window per
// screen on view and draws only what changed; suspends the game while the
// player is away. Called once by main.
#pragma once

#include <string>

#include "core/render/text.h"
#include "platform/away/live_clock.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/settings.h"
#include "screens/game.h"

namespace live {

// How the windows start, and the settings the player's changes go into.
struct LiveSetup {
  int scale = 1;
  bool fullscreen = false;
  Settings settings;          // as saved: changes are written over them
  std::string settings_path;  // empty: keep changes for this run only
  KeyRepeat key_repeat;       // the keyboard's, which a held pad button follows too
};

// Runs until the game ends (its own End, or the last screen's window closed)
// or the desktop asks the program to quit.
// `clock` is the one the game was built with.
void run(Game& game, render::TextRasterizer& text, LiveClock& clock, const LiveSetup& setup);

}  // namespace live

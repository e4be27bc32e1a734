// The live game's event loop: sleeps until the next input or timer deadline,
// delivers input and timers to the runtime one at a time, keeps a window per
// screen on view and draws only what changed; suspends the game while the
// player is away. Called once by main.
#pragma once

#include <string>

#include "frontends/desktop/best_scores_file.h"
#include "frontends/desktop/gamepad.h"
#include "frontends/desktop/settings.h"
#include "play/live_game.h"
#include "render/text.h"

namespace desktop {

// How the windows start, and the settings the player's changes go into.
struct LiveSetup {
  int scale = 1;
  bool fullscreen = false;
  Settings settings;          // as saved: changes are written over them
  std::string settings_path;  // empty: keep changes for this run only
  KeyRepeat key_repeat;       // the keyboard's, which a held pad button follows too
  ScoresFile scores_file{"", "this game keeps no best scores"};
  bool first_start = false;  // no settings yet: the help opens beside the title
  // Shown at the top of the windows for a while from the start, once said
  // on standard error (notice.h); empty: nothing to say.
  std::string notice;
};

// Runs until the game ends (its own End, or the last screen's window closed)
// or the desktop asks the program to quit.
void run(play::LiveGame& live, render::TextRasterizer& text, const LiveSetup& setup);

}  // namespace desktop

// The keys the front end keeps for itself: they change how the game is
// shown and never reach the game.
#pragma once

#include <SDL.h>

namespace desktop {

enum class FrontKey {
  none,        // the game's
  fullscreen,  // F11 or Alt+Enter: full screen on or off
  bigger,      // Ctrl+Plus: the window scale one up
  smaller,     // Ctrl+Minus: one down
  scores,      // F2: the best-scores window
  screenshot,  // F12: the screen on view as a picture (screenshot.h)
  swallowed,   // a held F11, Alt+Enter or F12 repeating: nobody's
};

FrontKey front_key(const SDL_KeyboardEvent& key);

}  // namespace desktop

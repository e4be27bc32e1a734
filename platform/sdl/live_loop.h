// The live game's event loop: sleeps until the next input or timer deadline,
// delivers input and timers to the runtime one at a time, keeps a window per
// screen on view and draws only what changed. Called once by main.
#pragma once

#include "core/forms/clock.h"
#include "core/render/text.h"
#include "screens/game.h"

namespace live {

// Runs until the game ends (its own End, or the last screen's window closed)
// or the desktop asks the program to quit.
// `clock` is the one the game was built with.
void run(Game& game, render::TextRasterizer& text, int scale, forms::Clock& clock);

}  // namespace live

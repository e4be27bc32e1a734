// The game's state as one line of JSON: the runner's `dump`, and the text a
// recording's digests are taken over. Called by the sim for every dump and by
// recordings at every digest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/screens/game.h"

namespace state {

// Every game-wide variable, the screen on view with its variables and
// controls. `clock` is the front end's reading, written first; without it the
// line holds the game's state alone, as a digest needs.
std::string state_line(Game& game, std::optional<uint32_t> clock);

}  // namespace state

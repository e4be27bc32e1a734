// The state line of `dump` and the catalogue lines of `--assets`.
#pragma once

#include <string>

#include "screens/game.h"

namespace sim {

std::string state_line(Game& game);
void print_assets();

}  // namespace sim

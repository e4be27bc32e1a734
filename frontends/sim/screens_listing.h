// The screen lines of `--screens`: one JSON line per screen, so that scripts
// read each window's design name, caption and size from the game itself.
#pragma once

namespace sim {

void print_screens();

}  // namespace sim

// The screen lines of `--screens`: one JSON line per screen, so that scripts
// read each window's design name, caption and size from the game itself.
#pragma once

#include "lang/texts.h"

namespace sim {

// The captions are those of `words`.
void print_screens(const lang::Words& words);

}  // namespace sim

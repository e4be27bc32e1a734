// The blinds bars: one set of thin black boxes across a screen.
#pragma once

#include <cstdint>

#include "forms/screen.h"
#include "forms/surface.h"

namespace story {

// Draws bars every 50 twips from `offset` down, as many as the screen's outer
// height allows at this moment, each 10 twips tall and the outer width wide.
void draw_blinds(forms::Surface& surface, const forms::Screen& screen, int16_t offset);

}  // namespace story

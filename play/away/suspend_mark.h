// What a suspended game looks like: its frame dimmed, with a Paused mark in
// the middle, in the run's language (the design's table has it bilingual). Drawn by the front end over the
// finished frame, so no screen of the game knows of it.
#pragma once

#include "lang/texts.h"
#include "render/frame.h"
#include "render/text.h"

namespace away {

// Dims `frame` in place and draws the mark in `words` at the frame's scale.
void draw_suspend_mark(render::Frame& frame, render::TextRasterizer& text, int scale,
                       const lang::Words& words);

}  // namespace away

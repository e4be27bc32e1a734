// What a suspended game looks like: its frame dimmed, with a bilingual
// 一時停止 / Paused mark in the middle. Drawn by the front end over the
// finished frame, so no screen of the game knows of it.
#pragma once

#include "render/frame.h"
#include "render/text.h"

namespace away {

// Dims `frame` in place and draws the mark at the frame's scale.
void draw_suspend_mark(render::Frame& frame, render::TextRasterizer& text, int scale);

}  // namespace away

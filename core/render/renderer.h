// Draws one screen into a frame at an integer scale S: client size in pixels
// is twips / 15 x S. Called by both front ends after an event changed state.
#pragma once

#include "core/forms/screen.h"
#include "core/render/frame.h"
#include "core/render/text.h"

namespace render {

// Background colour or picture, windowless controls back to front by the
// screen's stacking table, the box surface, then buttons and text boxes.
void render_screen(forms::Screen& screen, int scale, TextRasterizer& text, Frame& out);

}  // namespace render

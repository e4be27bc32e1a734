// Draws one screen into a frame at an integer scale S: client size in pixels
// is client_rect's. Called by both front ends after an event changed state.
#pragma once

#include <span>

#include "forms/screen.h"
#include "render/frame.h"
#include "render/text.h"

namespace render {

class PictureCache;

// The client area of the screen in pixels at scale S: the frame's size and
// its window's. Every front end sizes its windows by this one rule.
Rect client_rect(const forms::Screen& screen, int scale);

// The smallest area every one of these screens' client areas fits in at
// scale S: what a front end must find room for when it chooses S.
Rect largest_client_rect(std::span<forms::Screen* const> screens, int scale);

// Background colour or picture, windowless controls back to front by the
// screen's stacking table, the box surface, then buttons and text boxes.
void render_screen(forms::Screen& screen, int scale, TextRasterizer& text, Frame& out);

// Draws only `region` of a frame that already holds this screen at this
// scale, exactly as a whole render would leave those pixels; the rest of the
// frame stays as it was. Pictures come from `pictures` when given.
void render_region(forms::Screen& screen, int scale, TextRasterizer& text, Frame& out, Rect region,
                   PictureCache* pictures = nullptr);

}  // namespace render

// Palette pictures into a frame, scaled by nearest neighbour.
#pragma once

#include "core/forms/picture.h"
#include "core/render/canvas.h"

namespace render {

// Draws `pic` stretched over `dest` (width and height independently; a
// natural-size draw passes dest = picture size x S), only inside `clip`.
// Transparent pixels leave what lies below.
void draw_picture(Frame& f, const forms::Picture& pic, Rect dest, Rect clip);

// Whether `pic` has no transparent pixel: drawn, it hides all it covers.
bool opaque(const forms::Picture& pic);

}  // namespace render

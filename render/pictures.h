// Palette pictures into a frame, scaled by nearest neighbour.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/picture.h"
#include "render/canvas.h"

namespace render {

class PictureCache;

// Rows of a picture in frame pixels, scaled across to a draw `dest_width`
// pixels wide: columns [x0, x1) of that draw, picture rows [y0, y1). 0 marks
// a transparent pixel, since every frame pixel is opaque.
struct ScaledRows {
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  std::vector<uint32_t> pixels;  // (y1 - y0) rows of (x1 - x0)
  std::vector<uint8_t> holes;    // per row: whether it has a transparent pixel

  // Column x of the draw in picture row y.
  const uint32_t* at(int x, int y) const {
    return pixels.data() + static_cast<size_t>(y - y0) * static_cast<size_t>(x1 - x0) +
           static_cast<size_t>(x - x0);
  }
  bool row_has_holes(int y) const { return holes[static_cast<size_t>(y - y0)] != 0; }
};

// Converts `part` (columns of the draw, rows of the picture) of `pic` drawn
// `dest_width` pixels wide. Every draw goes through this, kept or not, so
// both give the same pixels.
void scale_across(const forms::Picture& pic, int dest_width, Rect part, ScaledRows& out);

// Draws `pic` stretched over `dest` (width and height independently; a
// natural-size draw passes dest = picture size x S), only inside `clip`.
// Transparent pixels leave what lies below, or with `under` show that
// colour (for a part that lies straight on a plain background, drawn with it
// in one pass). With a cache, the picture's converted rows are taken from it
// (and kept in it) rather than converted for this draw alone.
void draw_picture(Frame& f, const forms::Picture& pic, Rect dest, Rect clip, PictureCache* cache = nullptr,
                  const uint32_t* under = nullptr);

// Whether `pic` has no transparent pixel: drawn, it hides all it covers.
bool opaque(const forms::Picture& pic);

}  // namespace render

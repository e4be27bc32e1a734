// Pixel rectangles and the few raster operations the screens need. Twips
// become pixels here and nowhere else: a twip coordinate t lands on pixel
// floor(t x S / forms::kTwipsPerPixel), and a window pixel stands for the
// twip its top-left corner lies on.
#pragma once

#include <cstdint>
#include <vector>

#include "render/frame.h"
#include "render/text.h"

namespace render {

// Adds the parts of `r` outside `hole` to `out`: up to four rectangles.
void subtract(const Rect& r, const Rect& hole, std::vector<Rect>& out);

int to_px(float twips, int scale);
// The twip position of window pixel `px` at scale S: what the pointer reports.
float to_twips(int px, int scale);
Rect twips_rect(float left, float top, float width, float height, int scale);
// The part of the frame drawing may touch: the frame within its clip.
inline Rect frame_rect(const Frame& f) { return Rect{0, 0, f.width, f.height}.intersect(f.clip); }

// Fills `r` (clipped to the frame) with one pixel value.
void fill(Frame& f, Rect r, uint32_t pixel);
// A line `thickness` pixels wide just inside the edge of `r`.
void outline(Frame& f, Rect r, int thickness, uint32_t pixel);
// A bevel `thickness` pixels wide: the top and left edges in one colour, the
// bottom and right edges (which own the corners they share) in the other.
void bevel(Frame& f, Rect r, int thickness, uint32_t top_left, uint32_t bottom_right);
// A dotted line one dot (`dot` pixels square) wide just inside the edge of `r`.
void dotted_outline(Frame& f, Rect r, int dot, uint32_t pixel);
// Every pixel of `r` becomes the raster operation `draw_mode` (1..16, the
// classic pen modes; 13 copies the pen) of `pen` and the pixel already there.
void fill_rop(Frame& f, Rect r, uint32_t pen, int draw_mode);
// Blends `colour` through a coverage mask whose top-left lands at (x, y),
// only inside `clip`.
void blend_mask(Frame& f, const TextMask& mask, int x, int y, uint32_t colour, Rect clip);

}  // namespace render

/*
 * Does the rectangle arithmetic, the twip to pixel conversion and the drawing that the screens are
 * built from. Rectangles are half-open: x1 and y1 lie just past the last pixel. The solid shapes
 * go through fill(), which clips to the frame, so callers may pass rectangles that reach outside
 * it; fill_rop() and blend_mask() clip for themselves before they touch a pixel.
 */
#include "render/canvas.h"

#include <algorithm>
#include <cmath>

#include "forms/numeric.h"

namespace render {

// Rectangles that do not meet give an inverted one, such as x0 = 10 and x1 = 4, so test the result
// with empty() before using its size.
Rect Rect::intersect(const Rect& o) const {
  return Rect{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// An empty side is skipped, or its corner would stretch the result.
Rect Rect::unite(const Rect& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return Rect{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// The bands above and below take the full width, the side pieces only the hole's rows, so no pixel
// is covered twice. Taking (2,3)-(5,6) from (0,0)-(10,10) leaves (0,0)-(10,3), (0,6)-(10,10),
// (0,3)-(2,6) and (5,3)-(10,6).
void subtract(const Rect& r, const Rect& hole, std::vector<Rect>& out) {
  const Rect h = r.intersect(hole);
  if (h.empty()) {
    if (!r.empty()) out.push_back(r);
    return;
  }
  if (r.y0 < h.y0) out.push_back(Rect{r.x0, r.y0, r.x1, h.y0});
  if (h.y1 < r.y1) out.push_back(Rect{r.x0, h.y1, r.x1, r.y1});
  if (r.x0 < h.x0) out.push_back(Rect{r.x0, h.y0, h.x0, h.y1});
  if (h.x1 < r.x1) out.push_back(Rect{h.x1, h.y0, r.x1, h.y1});
}

int to_px(float twips, int scale) {
  // Clamped so that a control parked far off the screen cannot overflow.
  const double px = std::floor(static_cast<double>(twips) * scale / forms::kTwipsPerPixel);
  return static_cast<int>(std::clamp(px, -1e7, 1e7));
}

float to_twips(int px, int scale) {
  return static_cast<float>(px) * static_cast<float>(forms::kTwipsPerPixel) / static_cast<float>(scale);
}

// Converts both edges rather than the size, so rectangles that share a twip edge share the pixel
// edge, with no gap or overlap from rounding.
Rect twips_rect(float left, float top, float width, float height, int scale) {
  return Rect{to_px(left, scale), to_px(top, scale), to_px(left + width, scale), to_px(top + height, scale)};
}

void fill(Frame& f, Rect r, uint32_t pixel) {
  r = r.intersect(frame_rect(f));
  // An inverted rectangle must stop here, or std::fill would be given an end before its start.
  if (r.empty()) return;
  for (int y = r.y0; y < r.y1; ++y) std::fill(&f.at(r.x0, y), &f.at(r.x0, y) + r.width(), pixel);
}

void outline(Frame& f, Rect r, int thickness, uint32_t pixel) {
  if (r.empty()) return;
  // Limited to the rectangle's size. At 10 by 3 with thickness 5, t is 3: the top strip covers it
  // all and the side strips come out inverted, which fill() drops.
  const int t = std::min({thickness, r.width(), r.height()});
  fill(f, Rect{r.x0, r.y0, r.x1, r.y0 + t}, pixel);
  fill(f, Rect{r.x0, r.y1 - t, r.x1, r.y1}, pixel);
  fill(f, Rect{r.x0, r.y0 + t, r.x0 + t, r.y1 - t}, pixel);
  fill(f, Rect{r.x1 - t, r.y0 + t, r.x1, r.y1 - t}, pixel);
}

void bevel(Frame& f, Rect r, int thickness, uint32_t top_left, uint32_t bottom_right) {
  if (r.empty()) return;
  const int t = std::min({thickness, r.width(), r.height()});
  fill(f, Rect{r.x0, r.y0, r.x1 - t, r.y0 + t}, top_left);
  fill(f, Rect{r.x0, r.y0 + t, r.x0 + t, r.y1 - t}, top_left);
  fill(f, Rect{r.x0, r.y1 - t, r.x1, r.y1}, bottom_right);
  fill(f, Rect{r.x1 - t, r.y0, r.x1, r.y1 - t}, bottom_right);
}

void dotted_outline(Frame& f, Rect r, int dot, uint32_t pixel) {
  // A dot of 0 would never move the loops below on.
  if (r.width() < dot || r.height() < dot || dot <= 0) return;
  // Even steps are painted and a last partial dot is left out: 10 pixels with a dot of 3 get dots
  // at 0 and 6.
  for (int x = r.x0, k = 0; x + dot <= r.x1; x += dot, ++k) {
    if (k % 2) continue;
    fill(f, Rect{x, r.y0, x + dot, r.y0 + dot}, pixel);
    fill(f, Rect{x, r.y1 - dot, x + dot, r.y1}, pixel);
  }
  for (int y = r.y0, k = 0; y + dot <= r.y1; y += dot, ++k) {
    if (k % 2) continue;
    fill(f, Rect{r.x0, y, r.x0 + dot, y + dot}, pixel);
    fill(f, Rect{r.x1 - dot, y, r.x1, y + dot}, pixel);
  }
}

void fill_rop(Frame& f, Rect r, uint32_t pen, int draw_mode) {
  if (draw_mode == 13) return fill(f, r, pen);
  // The pen modes are truth tables over (pen bit, destination bit): bit
  // 2 x P + D of (mode - 1) gives the result bit.
  const uint32_t t = static_cast<uint32_t>(std::clamp(draw_mode, 1, 16) - 1);
  const uint32_t p = pen & 0xFFFFFFu;
  r = r.intersect(frame_rect(f));
  for (int y = r.y0; y < r.y1; ++y) {
    for (int x = r.x0; x < r.x1; ++x) {
      const uint32_t d = f.at(x, y) & 0xFFFFFFu;
      uint32_t out = 0;
      // Mode 7 gives t = 6, which keeps p & ~d and ~p & d: an exclusive or, so drawing it twice
      // restores the colour.
      if (t & 8) out |= p & d;
      if (t & 4) out |= p & ~d;
      if (t & 2) out |= ~p & d;
      if (t & 1) out |= ~p & ~d;
      f.at(x, y) = 0xFF000000u | (out & 0xFFFFFFu);
    }
  }
}

namespace {
uint32_t mix(uint32_t dst, uint32_t src, uint32_t a) {
  uint32_t out = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t d = (dst >> shift) & 0xFF, s = (src >> shift) & 0xFF;
    // Adding 127 rounds to the nearest: from 0 towards 255 at a = 128 gives 32767 / 255 = 128.
    out |= ((d * (255 - a) + s * a + 127) / 255) << shift;
  }
  return out;
}
}  // namespace

void blend_mask(Frame& f, const TextMask& mask, int x, int y, uint32_t colour, Rect clip) {
  const Rect r = Rect{x, y, x + mask.width, y + mask.height}.intersect(clip).intersect(frame_rect(f));
  for (int py = r.y0; py < r.y1; ++py) {
    // Rows and columns count from the mask's own corner, not the clipped one: with x = -3, drawing
    // starts at frame column 0 with mask column 3.
    const uint8_t* row = &mask.alpha[static_cast<size_t>(py - y) * mask.width];
    for (int px = r.x0; px < r.x1; ++px) {
      const uint32_t a = row[px - x];
      if (a == 255)
        f.at(px, py) = colour;
      else if (a != 0)
        f.at(px, py) = mix(f.at(px, py), colour, a);
    }
  }
}

}  // namespace render

#include "core/render/pictures.h"

#include <vector>

namespace render {

void draw_picture(Frame& f, const forms::Picture& pic, Rect dest, Rect clip) {
  if (dest.empty() || pic.width <= 0 || pic.height <= 0) return;
  const Rect r = dest.intersect(clip).intersect(frame_rect(f));
  if (r.empty()) return;
  uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = to_pixel(forms::kPalette[i]);
  // Source column of every destination column, worked out once per draw.
  std::vector<int> src_x(static_cast<size_t>(r.width()));
  for (int x = r.x0; x < r.x1; ++x)
    src_x[x - r.x0] = static_cast<int>(static_cast<int64_t>(x - dest.x0) * pic.width / dest.width());
  for (int y = r.y0; y < r.y1; ++y) {
    const int sy = static_cast<int>(static_cast<int64_t>(y - dest.y0) * pic.height / dest.height());
    const uint8_t* row = &pic.pixels[static_cast<size_t>(sy) * pic.width];
    uint32_t* out = &f.at(r.x0, y);
    for (int i = 0; i < r.width(); ++i) {
      const uint8_t p = row[src_x[i]];
      if (p < 16) out[i] = palette[p];
    }
  }
}

}  // namespace render

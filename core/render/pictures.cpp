#include "core/render/pictures.h"

#include <cstring>
#include <vector>

namespace render {

bool opaque(const forms::Picture& pic) {
  return std::memchr(pic.pixels.data(), forms::kTransparent, pic.pixels.size()) == nullptr;
}

void draw_picture(Frame& f, const forms::Picture& pic, Rect dest, Rect clip) {
  if (dest.empty() || pic.width <= 0 || pic.height <= 0) return;
  const Rect r = dest.intersect(clip).intersect(frame_rect(f));
  if (r.empty()) return;
  uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = to_pixel(forms::kPalette[i]);
  const auto width = static_cast<size_t>(r.width());
  // Source column of every destination column, worked out once per draw,
  // and one source row at a time scaled into frame pixels: 0 marks a
  // transparent one, since every frame pixel is opaque. Scaled up, a source
  // row stands for several frame rows, which then only copy it.
  std::vector<uint32_t> src_x(width), scaled(width);
  for (int x = r.x0; x < r.x1; ++x)
    src_x[static_cast<size_t>(x - r.x0)] =
        static_cast<uint32_t>(static_cast<int64_t>(x - dest.x0) * pic.width / dest.width());
  int scaled_row = -1;
  bool holes = false;
  for (int y = r.y0; y < r.y1; ++y) {
    const int sy = static_cast<int>(static_cast<int64_t>(y - dest.y0) * pic.height / dest.height());
    if (sy != scaled_row) {
      const uint8_t* row = &pic.pixels[static_cast<size_t>(sy) * pic.width];
      holes = false;
      for (size_t i = 0; i < width; ++i) {
        const uint8_t p = row[src_x[i]];
        holes |= p >= 16;
        scaled[i] = p < 16 ? palette[p] : 0;
      }
      scaled_row = sy;
    }
    uint32_t* out = &f.at(r.x0, y);
    if (!holes) {
      std::memcpy(out, scaled.data(), width * sizeof(uint32_t));
    } else {
      // Transparent pixels leave what lies below; written without a branch,
      // so that the compiler copies several pixels at a time.
      for (size_t i = 0; i < width; ++i) out[i] = scaled[i] ? scaled[i] : out[i];
    }
  }
}

}  // namespace render

#include "render/pictures.h"

#include <cstring>
#include <vector>

#include "render/picture_cache.h"

namespace render {

bool opaque(const forms::Picture& pic) {
  return std::memchr(pic.pixels.data(), forms::kTransparent, pic.pixels.size()) == nullptr;
}

void scale_across(const forms::Picture& pic, int dest_width, Rect part, ScaledRows& out) {
  out.x0 = part.x0;
  out.x1 = part.x1;
  out.y0 = part.y0;
  out.y1 = part.y1;
  const auto width = static_cast<size_t>(part.width());
  out.pixels.resize(width * static_cast<size_t>(part.height()));
  out.holes.resize(static_cast<size_t>(part.height()));
  uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = to_pixel(forms::kPalette[i]);
  // The source column of every column, worked out once for all rows.
  std::vector<uint32_t> src_x(width);
  for (size_t i = 0; i < width; ++i)
    src_x[i] = static_cast<uint32_t>((part.x0 + static_cast<int64_t>(i)) * pic.width / dest_width);
  uint32_t* scaled = out.pixels.data();
  for (int sy = part.y0; sy < part.y1; ++sy, scaled += width) {
    const uint8_t* row = &pic.pixels[static_cast<size_t>(sy) * pic.width];
    bool holes = false;
    for (size_t i = 0; i < width; ++i) {
      const uint8_t p = row[src_x[i]];
      holes |= p >= 16;
      scaled[i] = p < 16 ? palette[p] : 0;
    }
    out.holes[static_cast<size_t>(sy - part.y0)] = holes;
  }
}

void draw_picture(Frame& f, const forms::Picture& pic, Rect dest, Rect clip, PictureCache* cache,
                  const uint32_t* under) {
  if (dest.empty() || pic.width <= 0 || pic.height <= 0) return;
  const Rect r = dest.intersect(clip).intersect(frame_rect(f));
  if (r.empty()) return;
  const auto source_row = [&](int y) {
    return static_cast<int>(static_cast<int64_t>(y - dest.y0) * pic.height / dest.height());
  };
  // Scaled up, a converted row stands for several frame rows, which then
  // only copy it. Without kept rows, only the part this draw shows is
  // converted.
  const ScaledRows* rows = cache ? cache->rows(pic, dest.width()) : nullptr;
  ScaledRows part;
  if (!rows) {
    scale_across(pic, dest.width(),
                 Rect{r.x0 - dest.x0, source_row(r.y0), r.x1 - dest.x0, source_row(r.y1 - 1) + 1}, part);
    rows = &part;
  }
  const auto width = static_cast<size_t>(r.width());
  for (int y = r.y0; y < r.y1; ++y) {
    const int sy = source_row(y);
    const uint32_t* from = rows->at(r.x0 - dest.x0, sy);
    uint32_t* out = &f.at(r.x0, y);
    if (!rows->row_has_holes(sy)) {
      std::memcpy(out, from, width * sizeof(uint32_t));
    } else if (under) {
      const uint32_t back = *under;
      for (size_t i = 0; i < width; ++i) out[i] = from[i] ? from[i] : back;
    } else {
      // Transparent pixels leave what lies below; written without a branch,
      // so that the compiler copies several pixels at a time.
      for (size_t i = 0; i < width; ++i) out[i] = from[i] ? from[i] : out[i];
    }
  }
}

}  // namespace render

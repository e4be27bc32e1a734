// A rendered screen: 32-bit pixels, 0xAARRGGBB, row-major, client area only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

// Half-open pixel rectangle [x0, x1) x [y0, y1).
struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  Rect intersect(const Rect& o) const;
  Rect unite(const Rect& o) const;  // the smallest rectangle holding both
  Rect inset(int d) const { return Rect{x0 + d, y0 + d, x1 - d, y1 - d}; }
  long long area() const { return empty() ? 0 : static_cast<long long>(width()) * height(); }
  bool operator==(const Rect&) const = default;
};

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  // Drawing touches only this part of the frame (all of it after resize):
  // redrawing a damaged region leaves the rest as it was.
  Rect clip;

  // A new size, to be drawn all over next (every caller does): the pixels
  // are not cleared first, so a window that is sized is filled once.
  void resize(int w, int h) {
    width = w;
    height = h;
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    clip = Rect{0, 0, w, h};
  }
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A design colour (R + 256 G + 65536 B) as an opaque frame pixel.
inline uint32_t to_pixel(int32_t colour) {
  const uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace render

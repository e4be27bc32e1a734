// A rendered screen: 32-bit pixels, 0xAARRGGBB, row-major, client area only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  void resize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u);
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

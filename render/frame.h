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
  // The frame's own pixels, row after row; empty while it draws into pixels
  // it borrows (borrow()).
  std::vector<uint32_t> pixels;
  // Drawing touches only this part of the frame (all of it after resize):
  // redrawing a damaged region leaves the rest as it was.
  Rect clip;

  // A new size, to be drawn all over next (every caller does): the pixels
  // are not cleared first, so a window that is sized is filled once. Pixels
  // of its own again, if it borrowed some.
  void resize(int w, int h) {
    width = w;
    height = h;
    borrowed_ = nullptr;
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    clip = Rect{0, 0, w, h};
  }
  // Draws into someone else's pixels from here on, say a window's own:
  // `memory` holds `h` rows of `stride` (at least `w`) pixels each and must
  // outlive the drawing; the pixels past `w` in a row are never touched.
  // The frame's own pixels go. A copy of the frame draws there too.
  void borrow(uint32_t* memory, int w, int h, int stride) {
    width = w;
    height = h;
    borrowed_ = memory;
    stride_ = stride;
    std::vector<uint32_t>().swap(pixels);
    clip = Rect{0, 0, w, h};
  }
  // The memory it draws into when it borrows; nullptr when it has its own.
  const uint32_t* borrowed() const { return borrowed_; }
  // Pixels from one row to the next.
  int stride() const { return borrowed_ ? stride_ : width; }
  uint32_t* row(int y) { return (borrowed_ ? borrowed_ : pixels.data()) + static_cast<size_t>(y) * stride(); }
  const uint32_t* row(int y) const {
    return (borrowed_ ? borrowed_ : pixels.data()) + static_cast<size_t>(y) * stride();
  }
  uint32_t& at(int x, int y) { return row(y)[x]; }
  uint32_t at(int x, int y) const { return row(y)[x]; }

 private:
  uint32_t* borrowed_ = nullptr;
  int stride_ = 0;
};

// A design colour (R + 256 G + 65536 B) as an opaque frame pixel.
inline uint32_t to_pixel(int32_t colour) {
  const uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

}  // namespace render

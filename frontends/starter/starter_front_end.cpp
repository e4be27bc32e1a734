#include "frontends/starter/starter_front_end.h"

#include <algorithm>

namespace starter {

StarterFrontEnd::StarterFrontEnd(play::LiveGame& live, render::TextRasterizer& text)
    : view_(live, *this, text) {}

void StarterFrontEnd::show_screen(std::string_view, std::string_view caption, int width, int height) {
  // A real front end: sets its title and sizes its window or canvas (the
  // page also names its tab after the screen).
  caption_ = std::string(caption);
  picture_.width = width;
  picture_.height = height;
  picture_.pixels.assign(static_cast<size_t>(width) * height, 0);
}

void StarterFrontEnd::present(const render::Frame& frame, std::span<const render::Rect> parts) {
  // A real front end: copies these rectangles to its window or canvas,
  // converting the pixels (0xAARRGGBB) to the system's own layout.
  for (const render::Rect& r : parts)
    for (int y = r.y0; y < r.y1; ++y) std::copy_n(frame.row(y) + r.x0, r.width(), picture_.row(y) + r.x0);
  ++presents_;
}

}  // namespace starter

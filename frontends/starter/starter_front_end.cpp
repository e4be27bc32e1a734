#include "frontends/starter/starter_front_end.h"

#include <algorithm>

namespace starter {

StarterFrontEnd::StarterFrontEnd(play::LiveGame& live, render::TextRasterizer& text)
    : view_(live, *this, text) {}

void StarterFrontEnd::show_screen(forms::Screen& screen, int width, int height) {
  // A real front end: sets its title and sizes its window or canvas (the
  // page also names its tab after the screen).
  caption_ = screen.caption();
  picture_.width = width;
  picture_.height = height;
  picture_.pixels.assign(static_cast<size_t>(width) * height, 0);
}

void StarterFrontEnd::present(const forms::Screen&, const render::Frame& frame,
                              std::span<const render::Rect> parts, bool) {
  // A real front end: copies these rectangles to its window or canvas,
  // converting the pixels (0xAARRGGBB) to the system's own layout (one that
  // is larger than the frame blacks out around it when `whole`).
  for (const render::Rect& r : parts)
    for (int y = r.y0; y < r.y1; ++y) std::copy_n(frame.row(y) + r.x0, r.width(), picture_.row(y) + r.x0);
  ++presents_;
}

std::string StarterFrontEnd::where_file_goes(play::FileKind kind, std::string_view name, std::string&) {
  // A real front end: the system's place for the player's files of that
  // kind (os/user_folders.h, or the browser's storage), empty with the
  // reason when there is none.
  switch (kind) {
    case play::FileKind::settings:
      return "settings/" + std::string(name);
    case play::FileKind::recordings:
      return "recordings/" + std::string(name);
    case play::FileKind::scores:
      return "scores/" + std::string(name);
    case play::FileKind::pictures:
      return "pictures/" + std::string(name);
  }
  return {};
}

}  // namespace starter

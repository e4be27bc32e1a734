#include "core/render/renderer.h"

namespace render {

void render_screen(forms::Screen& screen, int scale, TextRasterizer&, Frame& out) {
  const auto& d = screen.design();
  out.resize(static_cast<int>(d.client_width) / 15 * scale, static_cast<int>(d.client_height) / 15 * scale);
}

}  // namespace render

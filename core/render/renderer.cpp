#include "core/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/render/colours.h"
#include "core/render/controls_draw.h"
#include "core/render/pictures.h"

namespace render {

namespace {

// A box covers every pixel it touches, at least one: a bar thinner than a
// pixel still shows as a one-pixel line.
std::pair<int, int> box_span(float a, float b, int scale) {
  const double lo = std::min(a, b) * static_cast<double>(scale) / 15.0;
  const double hi = std::max(a, b) * static_cast<double>(scale) / 15.0;
  const int first = static_cast<int>(std::clamp(std::floor(lo), -1e7, 1e7));
  const int end = static_cast<int>(std::clamp(std::ceil(hi), -1e7, 1e7));
  return {first, std::max(end, first + 1)};
}

void draw_boxes(Frame& f, const forms::Surface& surface, int scale) {
  for (const forms::Box& b : surface.boxes) {
    const auto [x0, x1] = box_span(b.x1, b.x2, scale);
    const auto [y0, y1] = box_span(b.y1, b.y2, scale);
    fill(f, Rect{x0, y0, x1, y1}, colour_pixel(b.colour));
  }
}

void draw_background(Frame& f, const forms::ScreenDesign& d, int scale) {
  fill(f, frame_rect(f), colour_pixel(d.BackColor));
  if (d.picture)
    draw_picture(f, *d.picture, Rect{0, 0, d.picture->width * scale, d.picture->height * scale},
                 frame_rect(f));
}

}  // namespace

void render_screen(forms::Screen& screen, int scale, TextRasterizer& text, Frame& out) {
  const forms::ScreenDesign& d = screen.design();
  out.resize(to_px(d.client_width, scale), to_px(d.client_height, scale));
  draw_background(out, d, scale);

  std::vector<forms::ControlRef> controls;
  screen.list_controls(controls);

  // Windowless controls, back to front.
  const auto stacking = screen.stacking();
  for (auto id = stacking.rbegin(); id != stacking.rend(); ++id) {
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [&](const forms::ControlRef& ref) { return ref.id == *id; });
    if (c == controls.end()) continue;
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, forms::Image>) draw_image(out, *p, scale);
          if constexpr (std::is_same_v<T, forms::Label>) draw_label(out, *p, scale, text);
          if constexpr (std::is_same_v<T, forms::Shape>) draw_shape(out, *p, scale);
        },
        c->ptr);
  }

  draw_boxes(out, std::as_const(screen).surface(), scale);

  // Buttons and text boxes are windows: always in front.
  const auto focus = screen.focus();
  for (const forms::ControlRef& c : controls) {
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, forms::Button>)
            draw_button(out, *p, focus && *focus == c.id, scale, text);
          if constexpr (std::is_same_v<T, forms::TextBox>) draw_text_box(out, *p, scale, text);
        },
        c.ptr);
  }
}

}  // namespace render

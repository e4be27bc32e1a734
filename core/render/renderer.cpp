#include "core/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/render/colours.h"
#include "core/render/controls_draw.h"
#include "core/render/footprint.h"
#include "core/render/pictures.h"

namespace render {

namespace {

void draw_boxes(Frame& f, const forms::Surface& surface, int scale) {
  for (const forms::Box& b : surface.boxes) fill(f, box_rect(b, scale), colour_pixel(b.colour));
}

void draw_background(Frame& f, const forms::ScreenDesign& d, int scale) {
  const Rect region = frame_rect(f);
  const Rect picture = d.picture ? Rect{0, 0, d.picture->width * scale, d.picture->height * scale} : Rect{};
  // The back colour shows only where no opaque picture lies over it.
  if (!d.picture || !opaque(*d.picture) || picture.intersect(region) != region)
    fill(f, region, colour_pixel(d.BackColor));
  if (d.picture) draw_picture(f, *d.picture, picture, region);
}

}  // namespace

Rect client_rect(const forms::Screen& screen, int scale) {
  const forms::ScreenDesign& d = screen.design();
  return Rect{0, 0, to_px(d.client_width, scale), to_px(d.client_height, scale)};
}

Rect largest_client_rect(std::span<forms::Screen* const> screens, int scale) {
  Rect out;
  for (const forms::Screen* s : screens) out = out.unite(client_rect(*s, scale));
  return out;
}

void render_screen(forms::Screen& screen, int scale, TextRasterizer& text, Frame& out) {
  const Rect whole = client_rect(screen, scale);
  // The background covers the whole frame, so a frame of the right size is
  // drawn over as it is rather than cleared first.
  if (out.width != whole.x1 || out.height != whole.y1) out.resize(whole.x1, whole.y1);
  render_region(screen, scale, text, out, whole);
}

void render_region(forms::Screen& screen, int scale, TextRasterizer& text, Frame& out, Rect region) {
  const Rect whole{0, 0, out.width, out.height};
  out.clip = region.intersect(whole);
  const forms::ScreenDesign& d = screen.design();
  draw_background(out, d, scale);

  std::vector<forms::ControlRef> controls;
  screen.list_controls(controls);

  // Windowless controls, back to front.
  const auto stacking = screen.stacking();
  for (auto id = stacking.rbegin(); id != stacking.rend(); ++id) {
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [&](const forms::ControlRef& ref) { return ref.id == *id; });
    if (c == controls.end() || footprint(*c, scale, out.height).intersect(out.clip).empty()) continue;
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
    if (footprint(c, scale, out.height).intersect(out.clip).empty()) continue;
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, forms::Button>)
            draw_button(out, *p, focus && *focus == c.id, scale, text);
          if constexpr (std::is_same_v<T, forms::TextBox>) draw_text_box(out, *p, scale, text);
        },
        c.ptr);
  }
  out.clip = whole;
}

}  // namespace render

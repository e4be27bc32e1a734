#include "core/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/render/colours.h"
#include "core/render/controls_draw.h"
#include "core/render/footprint.h"
#include "core/render/picture_cache.h"
#include "core/render/pictures.h"

namespace render {

namespace {

void draw_boxes(Frame& f, const forms::Surface& surface, int scale) {
  for (const forms::Box& b : surface.boxes) fill(f, box_rect(b, scale), colour_pixel(b.colour));
}

void draw_background(Frame& f, const forms::ScreenDesign& d, int scale, PictureCache* pictures) {
  const Rect region = frame_rect(f);
  const Rect picture = d.picture ? Rect{0, 0, d.picture->width * scale, d.picture->height * scale} : Rect{};
  // The back colour shows only where no opaque picture lies over it.
  if (!d.picture || !opaque(*d.picture) || picture.intersect(region) != region)
    fill(f, region, colour_pixel(d.BackColor));
  if (d.picture) draw_picture(f, *d.picture, picture, region, pictures);
}

// The parts of `region` whose background shows: an opaque picture drawn
// later covers every pixel under it, whatever lies below (the stage's doors
// fill most of its window), so the background is not drawn there.
std::vector<Rect> background_parts(std::span<const forms::Image* const> drawn, int scale, Rect region) {
  std::vector<Rect> parts{region}, rest;
  for (const forms::Image* image : drawn) {
    const forms::Picture* pic = image->Picture;
    if (!image->Visible || !pic || pic->width <= 0 || pic->height <= 0 || !opaque(*pic)) continue;
    const Rect hidden = image_rect(*image, scale).intersect(region);
    if (hidden.empty()) continue;
    rest.clear();
    for (const Rect& p : parts) subtract(p, hidden, rest);
    std::swap(parts, rest);
  }
  return parts;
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

void render_region(forms::Screen& screen, int scale, TextRasterizer& text, Frame& out, Rect region,
                   PictureCache* pictures) {
  const Rect whole{0, 0, out.width, out.height};
  region = region.intersect(whole);
  const forms::ScreenDesign& d = screen.design();

  std::vector<forms::ControlRef> controls;
  screen.list_controls(controls);

  // Windowless controls in the region, back to front.
  std::vector<const forms::ControlRef*> windowless;
  std::vector<const forms::Image*> images;
  const auto stacking = screen.stacking();
  for (auto id = stacking.rbegin(); id != stacking.rend(); ++id) {
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [&](const forms::ControlRef& ref) { return ref.id == *id; });
    if (c == controls.end() || footprint(*c, scale, out.height).intersect(region).empty()) continue;
    windowless.push_back(&*c);
    if (const auto* image = std::get_if<forms::Image*>(&c->ptr)) images.push_back(*image);
  }

  for (const Rect& part : background_parts(images, scale, region)) {
    out.clip = part;
    draw_background(out, d, scale, pictures);
  }
  out.clip = region;

  for (const forms::ControlRef* c : windowless) {
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, forms::Image>) draw_image(out, *p, scale, pictures);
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

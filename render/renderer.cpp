#include "render/renderer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include "render/colours.h"
#include "render/controls_draw.h"
#include "render/footprint.h"
#include "render/picture_cache.h"
#include "render/pictures.h"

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

// A windowless control drawn in the region, and the part of the region it
// may touch.
struct Drawn {
  const forms::ControlRef* ref;
  Rect where;
  // For an image: where it lies straight on a plain back colour, nothing
  // drawn before it there. Its transparent pixels show that colour, drawn
  // with the picture in one pass: the result screen's stretching words are
  // most of a step.
  std::vector<Rect> on_back;
};

const forms::Image* drawable_image(const Drawn& d) {
  const auto* image = std::get_if<forms::Image*>(&d.ref->ptr);
  if (!image) return nullptr;
  const forms::Picture* pic = (*image)->Picture;
  return (*image)->Visible && pic && pic->width > 0 && pic->height > 0 ? *image : nullptr;
}

void cut(std::vector<Rect>& parts, const Rect& hole, std::vector<Rect>& scratch) {
  scratch.clear();
  for (const Rect& p : parts) subtract(p, hole, scratch);
  std::swap(parts, scratch);
}

// Works out each image's parts on the back colour, and returns the parts of
// `region` whose background still shows: an opaque picture drawn later
// covers every pixel under it, whatever lies below (the stage's doors fill
// most of its window), and a part on the back colour draws it itself.
std::vector<Rect> background_parts(std::vector<Drawn>& drawn, bool plain_back, int scale, Rect region) {
  std::vector<Rect> parts{region}, scratch;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const forms::Image* image = drawable_image(drawn[i]);
    if (!image) continue;
    const Rect shown = image_rect(*image, scale).intersect(region);
    if (shown.empty()) continue;
    if (opaque(*image->Picture)) cut(parts, shown, scratch);
    // A border is drawn over the picture: such an image is left as it is.
    if (!plain_back || image->BorderStyle != forms::Border::none) continue;
    std::vector<Rect>& on_back = drawn[i].on_back;
    on_back.push_back(shown);
    for (size_t j = 0; j < i; ++j) cut(on_back, drawn[j].where, scratch);
    for (const Rect& p : on_back) cut(parts, p, scratch);
  }
  return parts;
}

void draw_windowless(Frame& out, const Drawn& d, int scale, TextRasterizer& text, PictureCache* pictures,
                     uint32_t back) {
  if (const forms::Image* image = drawable_image(d); image && !d.on_back.empty()) {
    const Rect dest = image_rect(*image, scale);
    std::vector<Rect> rest{dest.intersect(frame_rect(out))}, scratch;
    for (const Rect& p : d.on_back) {
      draw_picture(out, *image->Picture, dest, p, pictures, &back);
      cut(rest, p, scratch);
    }
    for (const Rect& p : rest) draw_picture(out, *image->Picture, dest, p, pictures);
    return;
  }
  std::visit(
      [&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, forms::Image>) draw_image(out, *p, scale, pictures);
        if constexpr (std::is_same_v<T, forms::Label>) draw_label(out, *p, scale, text);
        if constexpr (std::is_same_v<T, forms::Shape>) draw_shape(out, *p, scale);
      },
      d.ref->ptr);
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
  std::vector<Drawn> windowless;
  const auto stacking = screen.stacking();
  for (auto id = stacking.rbegin(); id != stacking.rend(); ++id) {
    const auto c = std::find_if(controls.begin(), controls.end(),
                                [&](const forms::ControlRef& ref) { return ref.id == *id; });
    if (c == controls.end()) continue;
    const Rect where = footprint(*c, scale, out.height).intersect(region);
    if (!where.empty()) windowless.push_back(Drawn{&*c, where, {}});
  }

  for (const Rect& part : background_parts(windowless, !d.picture, scale, region)) {
    out.clip = part;
    draw_background(out, d, scale, pictures);
  }
  out.clip = region;

  const uint32_t back = colour_pixel(d.BackColor);
  for (const Drawn& c : windowless) draw_windowless(out, c, scale, text, pictures, back);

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

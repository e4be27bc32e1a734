/*
 * Turns the twips of controls and boxes into the pixel rectangles they may draw on, with right and
 * bottom edges exclusive. The damage tracker and the renderer both rely on these, so a rectangle
 * too small would leave stale pixels.
 */
#include "core/render/footprint.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "core/render/canvas.h"

namespace render {

namespace {

std::pair<int, int> box_span(float a, float b, int scale) {
  // The ends may come in either order and round outwards: 10 and 40 twips at scale 2 give 1.33 and
  // 5.33, so pixels 1 up to 6.
  const double lo = std::min(a, b) * static_cast<double>(scale) / 15.0;
  const double hi = std::max(a, b) * static_cast<double>(scale) / 15.0;
  // Clamped first, because converting a double outside int's range is undefined.
  const int first = static_cast<int>(std::clamp(std::floor(lo), -1e7, 1e7));
  const int end = static_cast<int>(std::clamp(std::ceil(hi), -1e7, 1e7));
  // A box of no width still covers one pixel.
  return {first, std::max(end, first + 1)};
}

}  // namespace

Rect footprint(const forms::ControlRef& control, int scale, int frame_height) {
  return std::visit(
      [&](const auto* c) -> Rect {
        using T = std::remove_cv_t<std::remove_pointer_t<decltype(c)>>;
        if constexpr (std::is_same_v<T, forms::Timer>) {
          return Rect{};
        } else {
          if (!c->Visible) return Rect{};
          Rect r = twips_rect(c->Left, c->Top, c->Width, c->Height, scale);
          if constexpr (std::is_same_v<T, forms::Image>) {
            // Without Stretch the picture shows at its own size.
            if (c->Picture && !c->Stretch)
              r = r.unite(Rect{r.x0, r.y0, r.x0 + c->Picture->width * scale, r.y0 + c->Picture->height * scale});
          }
          // The text is not measured here, so the frame's bottom edge stands in for its end.
          if constexpr (std::is_same_v<T, forms::Label>) {
            // A label that grows to fit its text may write below its height.
            if (c->AutoSize && c->WordWrap) r.y1 = std::max(r.y1, frame_height);
          }
          return r;
        }
      },
      control.ptr);
}

Rect box_rect(const forms::Box& b, int scale) {
  const auto [x0, x1] = box_span(b.x1, b.x2, scale);
  const auto [y0, y1] = box_span(b.y1, b.y2, scale);
  return Rect{x0, y0, x1, y1};
}

}  // namespace render

#include "render/footprint.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "render/canvas.h"

namespace render {

namespace {

// Corners land on pixels as every twip position does; at least S pixels,
// one pixel of the design, so a thin bar looks the same at every scale.
std::pair<int, int> box_span(float a, float b, int scale) {
  const int first = to_px(std::min(a, b), scale);
  return {first, std::max(to_px(std::max(a, b), scale), first + scale)};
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
              r = r.unite(
                  Rect{r.x0, r.y0, r.x0 + c->Picture->width * scale, r.y0 + c->Picture->height * scale});
          }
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

#include "render/damage.h"

#include <type_traits>
#include <utility>

#include "render/footprint.h"
#include "render/renderer.h"

namespace render {

namespace {

void add(std::vector<Rect>& out, Rect r, const Rect& whole) {
  r = r.intersect(whole);
  if (!r.empty()) out.push_back(r);
}

// Joins regions where one rectangle around both costs little more than the
// two apart, so overlapping sprites are drawn once.
void merge(std::vector<Rect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
        const Rect u = rects[i].unite(rects[j]);
        if (u.area() * 4 <= (rects[i].area() + rects[j].area()) * 5) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
      }
  }
}

}  // namespace

// What the renderer draws a control from: the control's own value (and a
// button's focus), compared whole, so no property can be left out.
DamageTracker::Look DamageTracker::look_of(const forms::ControlRef& ref, bool focused, Rect where) {
  return std::visit(
      [&](const auto* c) -> Look {
        using T = std::remove_cv_t<std::remove_pointer_t<decltype(c)>>;
        if constexpr (std::is_same_v<T, forms::Timer>)
          return Look{where, Value{}, false};
        else
          return Look{where, Value{*c}, std::is_same_v<T, forms::Button> && focused};
      },
      ref.ptr);
}

std::vector<Rect> DamageTracker::update(forms::Screen& screen, int scale, const Rect& whole) {
  std::vector<forms::ControlRef> refs;
  screen.list_controls(refs);
  const auto focus = screen.focus();
  std::vector<Look> looks;
  looks.reserve(refs.size());
  for (const auto& ref : refs)
    looks.push_back(look_of(ref, focus && *focus == ref.id, footprint(ref, scale, whole.y1)));
  const auto& boxes = std::as_const(screen).surface().boxes;

  std::vector<Rect> damaged;
  const bool same = valid_ && screen_ == &screen && scale_ == scale && looks.size() == looks_.size() &&
                    boxes.size() >= boxes_;
  if (!same) {
    damaged.push_back(whole);
  } else {
    for (size_t i = 0; i < looks.size(); ++i) {
      if (looks[i] == looks_[i]) continue;
      add(damaged, looks_[i].where, whole);
      add(damaged, looks[i].where, whole);
    }
    for (size_t i = boxes_; i < boxes.size(); ++i) add(damaged, box_rect(boxes[i], scale), whole);
    merge(damaged);
  }
  valid_ = true;
  screen_ = &screen;
  scale_ = scale;
  boxes_ = boxes.size();
  looks_ = std::move(looks);
  return damaged;
}

std::vector<Rect> DamageTracker::repaint(forms::Screen& screen, int scale, TextRasterizer& text,
                                         Frame& frame) {
  const Rect whole = client_rect(screen, scale);
  if (frame.width != whole.x1 || frame.height != whole.y1) {
    frame.resize(whole.x1, whole.y1);
    forget();
  }
  auto damaged = update(screen, scale, whole);
  for (const Rect& r : damaged) render_region(screen, scale, text, frame, r, &pictures_);
  return damaged;
}

}  // namespace render

/*
 * Keeps a copy of each control as last drawn and compares it with the screen's present state to
 * find the rectangles to draw again. repaint sizes the frame, lets update compare and record, then
 * hands each returned rectangle to render_region. update stores the new state before anything is
 * drawn, so a caller using it directly has to draw every region it returns. Records are matched to
 * controls by position in the list, not by id.
 */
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
  // The search starts over after a join, since the grown rectangle may now reach ones already
  // passed.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
        const Rect u = rects[i].unite(rects[j]);
        // Joined when the union is at most a quarter larger than the two areas added. Two 10 x 10
        // squares side by side with a gap of 5 give 250 against 200 and join; with a gap of 6 they
        // give 260 and stay apart.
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

// Whether the control still looks as recorded, compared in place: a step
// that changed little copies only what changed.
bool DamageTracker::still(const Look& look, const forms::ControlRef& ref, bool focused, const Rect& where) {
  if (look.where != where) return false;
  return std::visit(
      [&](const auto* c) {
        using T = std::remove_cv_t<std::remove_pointer_t<decltype(c)>>;
        if constexpr (std::is_same_v<T, forms::Timer>) {
          return std::holds_alternative<std::monostate>(look.what);
        } else {
          // Null when the record at this position holds another kind of control, which then counts
          // as changed.
          const T* was = std::get_if<T>(&look.what);
          return was && *was == *c && look.focused == (std::is_same_v<T, forms::Button> && focused);
        }
      },
      ref.ptr);
}

std::vector<Rect> DamageTracker::update(forms::Screen& screen, int scale, const Rect& whole) {
  refs_.clear();
  screen.list_controls(refs_);
  const auto focus = screen.focus();
  const auto focused = [&](const forms::ControlRef& ref) { return focus && *focus == ref.id; };
  const auto& boxes = std::as_const(screen).surface().boxes;

  std::vector<Rect> damaged;
  // Fewer boxes than last time means some are gone and what they covered has to show again, so the
  // whole frame is marked.
  const bool same = valid_ && screen_ == &screen && scale_ == scale && refs_.size() == looks_.size() &&
                    boxes.size() >= boxes_;
  if (!same) {
    damaged.push_back(whole);
    looks_.clear();
    looks_.reserve(refs_.size());
    for (const auto& ref : refs_)
      looks_.push_back(look_of(ref, focused(ref), footprint(ref, scale, whole.y1)));
  } else {
    for (size_t i = 0; i < refs_.size(); ++i) {
      const Rect where = footprint(refs_[i], scale, whole.y1);
      if (still(looks_[i], refs_[i], focused(refs_[i]), where)) continue;
      // Both places go stale: the old one has to show what lies beneath, the new one the control.
      add(damaged, looks_[i].where, whole);
      add(damaged, where, whole);
      looks_[i] = look_of(refs_[i], focused(refs_[i]), where);
    }
    for (size_t i = boxes_; i < boxes.size(); ++i) add(damaged, box_rect(boxes[i], scale), whole);
    merge(damaged);
  }
  valid_ = true;
  screen_ = &screen;
  scale_ = scale;
  boxes_ = boxes.size();
  return damaged;
}

std::vector<Rect> DamageTracker::repaint(forms::Screen& screen, int scale, TextRasterizer& text,
                                         Frame& frame) {
  const Rect whole = client_rect(screen, scale);
  if (frame.width != whole.x1 || frame.height != whole.y1) {
    // resize does not redraw anything, so the records no longer describe the frame; forget has to
    // come before update.
    frame.resize(whole.x1, whole.y1);
    forget();
  }
  auto damaged = update(screen, scale, whole);
  for (const Rect& r : damaged) render_region(screen, scale, text, frame, r, &pictures_);
  return damaged;
}

}  // namespace render

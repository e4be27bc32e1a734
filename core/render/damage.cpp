/*
 * Finds the parts of a frame to draw again by comparing a screen with its state at the previous
 * update. Each control is reduced to a pixel rectangle and a byte string of the properties that
 * affect its drawing; where the bytes differ, both its old and new rectangles are damaged. The new
 * state then replaces the old, so a caller has to draw what each update returns.
 */
#include "core/render/damage.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "core/render/footprint.h"

namespace render {

namespace {

template <typename T>
void put(std::string& out, const T& v) {
  static_assert(std::is_trivially_copyable_v<T>);
  char bytes[sizeof(T)];
  std::memcpy(bytes, &v, sizeof(T));
  out.append(bytes, sizeof(T));
}

void put(std::string& out, const std::string& s) {
  // The length goes first so that neighbouring strings cannot run together: "ab" then "c" would
  // otherwise give the same bytes as "a" then "bc".
  put(out, s.size());
  out += s;
}

void put(std::string& out, const forms::Font& f) {
  put(out, f.Name);
  put(out, f.Size);
  put(out, f.Bold);
}

// Everything about a control that changes its pixels.
std::string look_of(const forms::ControlRef& ref, bool focused) {
  std::string s;
  std::visit(
      [&](const auto* c) {
        using T = std::remove_cv_t<std::remove_pointer_t<decltype(c)>>;
        if constexpr (!std::is_same_v<T, forms::Timer>) {
          put(s, c->Left);
          put(s, c->Top);
          put(s, c->Width);
          put(s, c->Height);
          put(s, c->Visible);
        }
        if constexpr (std::is_same_v<T, forms::Image>) {
          // Only the pointer is compared, so pixels altered in place would not count as a change.
          put(s, c->Picture);
          put(s, c->Stretch);
          put(s, c->BorderStyle);
        } else if constexpr (std::is_same_v<T, forms::Label>) {
          put(s, c->Caption);
          put(s, c->BackColor);
          put(s, c->ForeColor);
          put(s, c->Transparent);
          put(s, c->BorderStyle);
          put(s, c->Alignment);
          put(s, c->WordWrap);
          put(s, c->AutoSize);
          put(s, c->Font);
        } else if constexpr (std::is_same_v<T, forms::Shape>) {
          put(s, c->FillColor);
          put(s, c->Filled);
          put(s, c->Outlined);
          put(s, c->DrawMode);
        } else if constexpr (std::is_same_v<T, forms::TextBox>) {
          put(s, c->Text);
          put(s, c->Font);
        } else if constexpr (std::is_same_v<T, forms::Button>) {
          put(s, c->Caption);
          put(s, c->Enabled);
          put(s, c->Font);
          // Focus is no field of the button; with it here, moving focus between two buttons
          // redraws both.
          put(s, focused);
        }
      },
      ref.ptr);
  return s;
}

void add(std::vector<Rect>& out, Rect r, const Rect& whole) {
  r = r.intersect(whole);
  if (!r.empty()) out.push_back(r);
}

// Joins regions where one rectangle around both costs little more than the
// two apart, so overlapping sprites are drawn once.
void merge(std::vector<Rect>& rects) {
  // The scan starts over after each join, since the grown rectangle may now suit one already
  // passed.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
        const Rect u = rects[i].unite(rects[j]);
        // Two 10x10 squares with a gap of 5 have a union of 250 against 200 and join; a gap of 6
        // gives 260 and they stay apart.
        if (u.area() * 4 <= (rects[i].area() + rects[j].area()) * 5) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
      }
  }
}

}  // namespace

std::vector<Rect> DamageTracker::update(forms::Screen& screen, int scale, const Rect& whole) {
  std::vector<forms::ControlRef> refs;
  screen.list_controls(refs);
  const auto focus = screen.focus();
  std::vector<Look> looks;
  looks.reserve(refs.size());
  for (const auto& ref : refs)
    looks.push_back(Look{footprint(ref, scale, whole.y1), look_of(ref, focus && *focus == ref.id)});
  const auto& boxes = std::as_const(screen).surface().boxes;

  std::vector<Rect> damaged;
  const bool same = valid_ && screen_ == &screen && scale_ == scale && looks.size() == looks_.size() &&
                    boxes.size() >= boxes_;
  if (!same) {
    damaged.push_back(whole);
  } else {
    for (size_t i = 0; i < looks.size(); ++i) {
      if (looks[i].what == looks_[i].what) continue;
      // The old place must show what lay beneath; a control just hidden has an empty new
      // footprint, which add drops.
      add(damaged, looks_[i].where, whole);
      add(damaged, looks[i].where, whole);
    }
    // Boxes already counted are taken as unchanged; a shorter list redraws the whole instead.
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

}  // namespace render

/*
 * Keeps one view per shown screen, or a single view that follows the screen on view, and draws
 * each only when something about it changed. The port says which of the two holds. With a view per
 * screen, sync() must run before paint(), which draws only the entries sync() has put in shown_.
 * With one view, sync() does nothing, and paint() itself notices a new screen and has the port
 * show it.
 */
#include "play/screen_views.h"

#include <algorithm>

#include "render/renderer.h"

namespace play {

ScreenViews::ScreenViews(forms::Runtime& rt, ScreenPort& port, render::TextRasterizer& text)
    : rt_(rt), port_(port), text_(text) {}

void ScreenViews::set_scale(int scale) {
  if (scale < 1 || scale == scale_) return;
  scale_ = scale;
  if (!port_.view_per_screen()) {
    // With the pointer cleared, the next paint() finds a screen other than the one held, so it
    // calls show_screen with the new size and marks the view fresh.
    for (Shown& s : shown_) s.screen = nullptr;  // framed again at the new size
    return;
  }
  for (const Shown& s : shown_) {
    const render::Rect client = render::client_rect(*s.screen, scale_);
    port_.resize_screen(*s.screen, client.width(), client.height());
  }
}

void ScreenViews::sync() {
  if (!port_.view_per_screen()) return;
  bool opened = false;
  for (forms::Screen* s : rt_.screens()) {
    const bool has_view =
        std::any_of(shown_.begin(), shown_.end(), [&](const Shown& v) { return v.screen == s; });
    if (!s->visible() || has_view) continue;
    const render::Rect client = render::client_rect(*s, scale_);
    port_.show_screen(*s, client.width(), client.height());
    shown_.push_back(Shown{s, {}});
    opened = true;
  }
  // The test reads v.screen, so a screen must stay alive until sync() has dropped its entry.
  const size_t hidden = std::erase_if(shown_, [&](const Shown& v) {
    if (v.screen->visible()) return false;
    port_.hide_screen(*v.screen);
    return true;
  });
  if (hidden > 0) text_.forget_all();
  if (opened || hidden > 0) port_.screens_changed(hidden > 0);
}

bool ScreenViews::draw_on_view(render::Frame& frame) const {
  forms::Screen* on_view = rt_.on_view();
  if (!on_view) return false;
  render::render_screen(*on_view, scale_, text_, frame);
  return true;
}

void ScreenViews::paint(bool suspended) {
  if (!port_.view_per_screen()) {
    forms::Screen* screen = rt_.on_view();
    if (!screen) return;
    if (shown_.empty()) shown_.push_back(Shown{nullptr, {}});
    Shown& view = shown_.front();
    if (view.screen != screen) {
      view.screen = screen;
      view.fresh = true;
      const render::Rect client = render::client_rect(*screen, scale_);
      port_.show_screen(*screen, client.width(), client.height());
    }
    paint(view, suspended);
    return;
  }
  for (Shown& view : shown_) paint(view, suspended);
}

void ScreenViews::paint(Shown& view, bool suspended) {
  const uint64_t generation = rt_.generation();
  const Over over = port_.over();
  // A fresh view is drawn whatever the painter answers: its starting generation of 0 could equal
  // the runtime's.
  if (!view.fresh && !view.painter.changed(generation, suspended, over.words) &&
      !port_.needs_paint(*view.screen))
    return;
  // Asked before the painter draws, since the port may lend the frame other memory to be painted
  // into.
  const Canvas canvas = port_.canvas_for(*view.screen, view.painter.frame(), scale_);
  // A view just shown holds nothing of the screen yet.
  if (canvas.redraw || view.fresh) view.painter.forget();
  const auto shown = view.painter.paint(*view.screen, canvas.scale, generation, suspended,
                                        view.fresh || canvas.lost, text_, over.words, over.draw);
  view.fresh = false;
  const render::Frame& frame = view.painter.frame();
  const render::Rect whole{0, 0, frame.width, frame.height};
  if (shown.whole)
    port_.present(*view.screen, frame, std::span(&whole, 1), true);
  else
    port_.present(*view.screen, frame, shown.parts, false);
}

}  // namespace play

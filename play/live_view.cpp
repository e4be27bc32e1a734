#include "play/live_view.h"

#include <vector>

#include "render/renderer.h"

namespace play {

LiveView::LiveView(LiveGame& live, Port& port, render::TextRasterizer& text)
    : live_(live), port_(port), text_(text) {}

void LiveView::start(int scale, bool away) {
  scale_ = scale;
  away_ = away;
  if (away_) live_.set_suspended(true);
  live_.run().start();
  settle();
}

void LiveView::set_scale(int scale) {
  if (scale < 1 || scale == scale_) return;
  scale_ = scale;
  shown_ = nullptr;  // framed again at the new size
  settle();
}

void LiveView::key(int code, bool repeat) {
  live_.rt().key_down(code, repeat);
  settle();
}

// The renderer's one pixel rule read backwards, as on the desktop.
float LiveView::twips(int pixels) const { return render::to_twips(pixels, scale_); }

void LiveView::pointer_down(int x, int y, int button) {
  if (forms::Screen* s = live_.rt().on_view()) live_.rt().pointer_down(*s, twips(x), twips(y), button);
  settle();
}

void LiveView::pointer_up(int x, int y, int button) {
  if (forms::Screen* s = live_.rt().on_view()) live_.rt().pointer_up(*s, twips(x), twips(y), button);
  settle();
}

void LiveView::pointer_move(int x, int y, int buttons) {
  if (forms::Screen* s = live_.rt().on_view()) live_.rt().pointer_move(*s, twips(x), twips(y), buttons);
  settle();
}

void LiveView::pad_input(const pad::PadInput& input) {
  if (live_.suspended()) return;
  live_.pad_input(input);
  settle();
}

void LiveView::close() {
  if (forms::Screen* s = live_.rt().on_view()) live_.rt().close(*s);
  settle();
}

void LiveView::set_away(bool away) {
  away_ = away;
  update_suspension();
}

void LiveView::set_help_open(bool open) {
  help_open_ = open;
  update_suspension();
}

void LiveView::update_suspension() {
  // As on the desktop: no lives lost unseen while the player is elsewhere.
  const bool suspend = away_ || help_open_;
  if (suspend == live_.suspended()) return;
  live_.set_suspended(suspend);
  settle();
}

void LiveView::wake() {
  while (live_.fire_next_due()) {
  }
  settle();
}

void LiveView::settle() {
  if (live_.rt().ended()) {
    port_.wake_in(std::nullopt);
    port_.ended();
    return;
  }
  paint();
  port_.wake_in(live_.ms_to_next_due());
}

void LiveView::paint() {
  forms::Screen* screen = live_.rt().on_view();
  if (!screen) return;
  const bool suspended = live_.suspended();
  const uint64_t generation = live_.rt().generation();
  const render::Rect whole = render::client_rect(*screen, scale_);
  const bool new_screen = screen != shown_;
  if (new_screen) {
    port_.show_screen(screen->design().name, screen->design().caption, whole.width(), whole.height());
    painter_.forget();
    shown_ = screen;
  } else if (!painter_.changed(generation, suspended)) {
    return;
  }
  const auto shown = painter_.paint(*screen, scale_, generation, suspended, new_screen, text_);
  if (shown.whole)
    port_.present(painter_.frame(), std::span(&whole, 1));
  else
    port_.present(painter_.frame(), shown.parts);
}

}  // namespace play

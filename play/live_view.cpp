/*
 * Passes input, window and timer events to the game and ends nearly all of them in settle(), which
 * brings views, messages, painting and the next wake-up into line with the game's new state. Being
 * away and having the help open are kept as separate flags, and update_suspension() joins them
 * into the one suspended state.
 */
#include "play/live_view.h"

#include "render/renderer.h"

namespace play {

LiveView::LiveView(LiveGame& live, Port& port, render::TextRasterizer& text)
    : live_(live), port_(port), views_(live.rt(), port, text) {}

void LiveView::start(int scale, bool away) {
  views_.set_scale(scale);
  away_ = away;
  // Suspends directly, since set_away() would settle before the run has started. The clock is thus
  // already still when the run starts.
  if (away_) live_.set_suspended(true);
  live_.run().start();
  settle();
}

void LiveView::set_scale(int scale) {
  if (scale < 1 || scale == views_.scale()) return;
  views_.set_scale(scale);
  settle();
}

void LiveView::key(int code, bool repeat) {
  live_.key_down(code, repeat);
  settle();
}

// The renderer's one pixel rule read backwards, as the views are drawn.
float LiveView::twips(int pixels) const { return render::to_twips(pixels, views_.scale()); }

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

void LiveView::pointer_down(forms::Screen& screen, float x, float y, int button) {
  live_.rt().pointer_down(screen, x, y, button);
  settle();
}

void LiveView::pointer_up(forms::Screen& screen, float x, float y, int button) {
  live_.rt().pointer_up(screen, x, y, button);
  settle();
}

void LiveView::pointer_move(forms::Screen& screen, float x, float y, int buttons) {
  live_.rt().pointer_move(screen, x, y, buttons);
  settle();
}

void LiveView::pad_input(const pad::PadInput& input) {
  // Pad input is dropped here while suspended, without a settle; key() has no such check.
  if (live_.suspended()) return;
  live_.pad_input(input);
  settle();
}

void LiveView::close() {
  if (forms::Screen* s = live_.rt().on_view()) live_.rt().close(*s);
  settle();
}

void LiveView::close(forms::Screen& screen) {
  live_.rt().close(screen);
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
  // No lives lost unseen while the player is elsewhere.
  const bool suspend = away_ || help_open_;
  // Closing the help while the player is still away changes nothing, so the game stays suspended
  // and no settle is needed.
  if (suspend == live_.suspended()) return;
  live_.set_suspended(suspend);
  settle();
}

void LiveView::wake() {
  // The views follow every screen a timer shows, however briefly.
  while (live_.fire_next_due()) views_.sync();
  settle();
}

void LiveView::settle() {
  views_.sync();
  // Comes before the check for the end, so that news from the run's last moments is still shown.
  if (const std::string news = live_.run().recording_news(); !news.empty()) port_.show_message(news);
  if (live_.rt().ended()) {
    // An ended game asks for no further wake-up, and nothing is painted or asked of the port after
    // ended().
    port_.wake_in(std::nullopt);
    port_.ended();
    return;
  }
  // Held paints skip only the drawing: the sync above and the wake-up below still happen.
  if (!paints_held_) views_.paint(live_.suspended());
  port_.wake_in(live_.ms_to_next_due());
}

}  // namespace play

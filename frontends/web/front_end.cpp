#include "frontends/web/front_end.h"

#include <emscripten/eventloop.h>

#include "forms/numeric.h"
#include "frontends/web/input.h"
#include "frontends/web/page.h"
#include "frontends/web/replay.h"
#include "play/away/suspend_mark.h"
#include "play/help/help_document.h"
#include "play/state/state_line.h"
#include "render/canvas.h"
#include "render/renderer.h"

namespace web {

namespace {

// Frame pixels (0xAARRGGBB) into the canvas's byte order, R G B A.
void to_rgba(const render::Frame& f, const render::Rect& r, std::vector<uint8_t>& out) {
  for (int y = r.y0; y < r.y1; ++y) {
    const uint32_t* src = &f.pixels[static_cast<size_t>(y) * f.width];
    uint8_t* dst = &out[(static_cast<size_t>(y) * f.width) * 4];
    for (int x = r.x0; x < r.x1; ++x) {
      const uint32_t p = src[x];
      dst[4 * x + 0] = static_cast<uint8_t>(p >> 16);
      dst[4 * x + 1] = static_cast<uint8_t>(p >> 8);
      dst[4 * x + 2] = static_cast<uint8_t>(p);
      dst[4 * x + 3] = 0xFF;
    }
  }
}

}  // namespace

PageFrontEnd::PageFrontEnd(Game& game, away::LiveClock& clock, render::TextRasterizer& text)
    : game_(game), clock_(clock), text_(text) {}

void PageFrontEnd::start() {
  for (const help::HelpLine& line : help::help_document())
    page_help_line(static_cast<int>(line.style), std::string(line.text));
  game_.rt.on_help = [this] { open_help(); };
  // The scale is chosen so that every screen fits.
  const render::Rect largest = render::largest_client_rect(game_.rt.screens(), 1);
  scale_ = std::max(1, page_start(this, largest.width(), largest.height()));
  register_input(*this);
  away_ = page_away();
  if (away_) clock_.pause();
  game_.start();
  settle();
}

void PageFrontEnd::set_scale(int scale) {
  if (scale < 1 || scale == scale_) return;
  scale_ = scale;
  shown_ = nullptr;  // frame it again at the new size
  settle();
}

void PageFrontEnd::close() {
  if (forms::Screen* s = game_.rt.on_view()) game_.rt.close(*s);
  settle();
}

const std::string& PageFrontEnd::state() {
  answer_ = state::state_line(game_, game_.rt.timeGetTime());
  return answer_;
}

const std::string& PageFrontEnd::replay(std::string_view recording) {
  answer_ = replay_recording(recording);
  return answer_;
}

void PageFrontEnd::key(int code, bool repeat) {
  game_.rt.key_down(code, repeat);
  settle();
}

void PageFrontEnd::pad_input(const pad::PadInput& input) {
  if (clock_.paused()) return;
  page_pad_used();
  if (input.kind == pad::PadInput::Kind::key)
    game_.rt.key_down(input.key, input.repeat);
  else
    game_.rt.focus_step(input.kind == pad::PadInput::Kind::focus_previous);
  settle();
}

bool PageFrontEnd::focus_on_button() const {
  const forms::Screen* s = game_.rt.on_view();
  return s && s->focus();
}

// The renderer's one pixel rule read backwards, as on the desktop.
float PageFrontEnd::twips(int pixels) const { return render::to_twips(pixels, scale_); }

void PageFrontEnd::pointer_down(int x, int y, int button) {
  if (forms::Screen* s = game_.rt.on_view()) game_.rt.pointer_down(*s, twips(x), twips(y), button);
  settle();
}

void PageFrontEnd::pointer_up(int x, int y, int button) {
  if (forms::Screen* s = game_.rt.on_view()) game_.rt.pointer_up(*s, twips(x), twips(y), button);
  settle();
}

void PageFrontEnd::pointer_move(int x, int y, int buttons) {
  if (forms::Screen* s = game_.rt.on_view()) game_.rt.pointer_move(*s, twips(x), twips(y), buttons);
  settle();
}

void PageFrontEnd::set_away(bool away) {
  away_ = away;
  update_suspension();
}

void PageFrontEnd::open_help() {
  page_open_help();
  set_help_open(true);
}

void PageFrontEnd::set_help_open(bool open) {
  help_open_ = open;
  update_suspension();
}

void PageFrontEnd::update_suspension() {
  // As on the desktop: no lives lost unseen while the player is elsewhere.
  const bool suspend = away_ || help_open_;
  if (suspend == clock_.paused()) return;
  // The timers are kept on this clock, so they wait with it.
  if (suspend)
    clock_.pause();
  else
    clock_.resume();
  settle();
}

void PageFrontEnd::settle() {
  if (game_.rt.ended()) {
    cancel_timeout();
    release_input();
    page_ended();
    return;
  }
  paint();
  schedule();
}

void PageFrontEnd::paint() {
  const forms::Screen* screen = game_.rt.on_view();
  if (!screen) return;
  const bool suspended = clock_.paused();
  const render::Rect whole = render::client_rect(*screen, scale_);
  bool all = suspended || shown_suspended_;  // dimmed, or no longer: every pixel goes again
  if (screen != shown_) {
    page_show_screen(std::string(screen->design().name), screen->design().caption, whole.width(),
                     whole.height());
    rgba_.assign(static_cast<size_t>(whole.width()) * whole.height() * 4, 0);
    damage_.forget();
    shown_ = screen;
    all = true;
  } else if (painted_generation_ == game_.rt.generation() && suspended == shown_suspended_) {
    return;
  }
  forms::Screen& s = *game_.rt.on_view();
  const auto damaged = damage_.repaint(s, scale_, text_, frame_);
  if (suspended) {
    // Dimmed in place rather than in a copy, which would be a second frame's
    // memory: the next paint then draws all of it again.
    away::draw_suspend_mark(frame_, text_, scale_);
    damage_.forget();
  }
  for (const render::Rect& r : all ? std::vector<render::Rect>{whole} : damaged) {
    to_rgba(frame_, r, rgba_);
    page_present(rgba_.data(), frame_.width, frame_.height, r.x0, r.y0, r.width(), r.height());
  }
  shown_suspended_ = suspended;
  painted_generation_ = game_.rt.generation();
}

void PageFrontEnd::schedule() {
  cancel_timeout();
  if (clock_.paused()) return;
  const auto due = game_.rt.next_due();
  if (!due) return;
  const uint64_t now = clock_.now_ms();
  timeout_ = emscripten_set_timeout(&PageFrontEnd::on_timeout,
                                    static_cast<double>(*due > now ? *due - now : 0), this);
}

void PageFrontEnd::cancel_timeout() {
  if (timeout_) emscripten_clear_timeout(timeout_);
  timeout_ = 0;
}

void PageFrontEnd::on_timeout(void* self) {
  auto& fe = *static_cast<PageFrontEnd*>(self);
  fe.timeout_ = 0;
  while (!fe.game_.rt.ended() && fe.game_.rt.fire_next_due()) {
  }
  fe.settle();
}

}  // namespace web

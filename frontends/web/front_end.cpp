#include "frontends/web/front_end.h"

#include <emscripten/eventloop.h>

#include "forms/numeric.h"
#include "frontends/web/input.h"
#include "frontends/web/page.h"
#include "frontends/web/replay.h"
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

PageFrontEnd::PageFrontEnd(play::LiveGame& live, render::TextRasterizer& text, std::ostringstream& recording)
    : live_(live), game_(live.game()), text_(text), recording_(recording) {}

void PageFrontEnd::start() {
  for (const help::HelpLine& line : help::help_document())
    page_help_line(static_cast<int>(line.style), std::string(line.text));
  game_.rt.on_help = [this] { open_help(); };
  // The scale is chosen so that every screen fits.
  const render::Rect largest = render::largest_client_rect(game_.rt.screens(), 1);
  scale_ = std::max(1, page_start(this, largest.width(), largest.height()));
  register_input(*this);
  away_ = page_away();
  if (away_) live_.set_suspended(true);
  live_.run().record(recording_);
  live_.run().start();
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

const std::string& PageFrontEnd::recording() {
  answer_ = recording_.str() + live_.run().closing_lines();
  return answer_;
}

void PageFrontEnd::key(int code, bool repeat) {
  game_.rt.key_down(code, repeat);
  settle();
}

void PageFrontEnd::pad_input(const pad::PadInput& input) {
  if (live_.suspended()) return;
  page_pad_used();
  live_.pad_input(input);
  settle();
}

bool PageFrontEnd::focus_on_button() const { return live_.focus_on_button(); }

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
  if (suspend == live_.suspended()) return;
  live_.set_suspended(suspend);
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
  const bool suspended = live_.suspended();
  const uint64_t generation = game_.rt.generation();
  const render::Rect whole = render::client_rect(*screen, scale_);
  const bool new_screen = screen != shown_;
  if (new_screen) {
    page_show_screen(std::string(screen->design().name), screen->design().caption, whole.width(),
                     whole.height());
    rgba_.assign(static_cast<size_t>(whole.width()) * whole.height() * 4, 0);
    painter_.forget();
    shown_ = screen;
  } else if (!painter_.changed(generation, suspended)) {
    return;
  }
  const auto shown = painter_.paint(*game_.rt.on_view(), scale_, generation, suspended, new_screen, text_);
  const render::Frame& frame = painter_.frame();
  for (const render::Rect& r : shown.whole ? std::vector<render::Rect>{whole} : shown.parts) {
    to_rgba(frame, r, rgba_);
    page_present(rgba_.data(), frame.width, frame.height, r.x0, r.y0, r.width(), r.height());
  }
}

void PageFrontEnd::schedule() {
  cancel_timeout();
  if (const auto ms = live_.ms_to_next_due())
    timeout_ = emscripten_set_timeout(&PageFrontEnd::on_timeout, static_cast<double>(*ms), this);
}

void PageFrontEnd::cancel_timeout() {
  if (timeout_) emscripten_clear_timeout(timeout_);
  timeout_ = 0;
}

void PageFrontEnd::on_timeout(void* self) {
  auto& fe = *static_cast<PageFrontEnd*>(self);
  fe.timeout_ = 0;
  while (fe.live_.fire_next_due()) {
  }
  fe.settle();
}

}  // namespace web

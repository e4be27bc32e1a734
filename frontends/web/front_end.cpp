#include "frontends/web/front_end.h"

#include <emscripten/eventloop.h>

#include "frontends/web/input.h"
#include "frontends/web/page.h"
#include "frontends/web/replay.h"
#include "play/help/help_document.h"
#include "play/state/state_line.h"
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
    : live_(live), recording_(recording), view_(live, *this, text) {}

void PageFrontEnd::start() {
  for (const help::HelpLine& line : help::help_document())
    page_help_line(static_cast<int>(line.style), std::string(line.text));
  live_.rt().on_help = [this] { open_help(); };
  // The scale is chosen so that every screen fits.
  const render::Rect largest = render::largest_client_rect(live_.rt().screens(), 1);
  const int scale = std::max(1, page_start(this, largest.width(), largest.height()));
  register_input(*this);
  const bool away = page_away();
  live_.run().record(recording_);
  view_.start(scale, away);
}

const std::string& PageFrontEnd::state() {
  answer_ = state::state_line(live_.game(), live_.rt().timeGetTime());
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

void PageFrontEnd::pad_input(const pad::PadInput& input) {
  if (live_.suspended()) return;
  page_pad_used();
  view_.pad_input(input);
}

void PageFrontEnd::open_help() {
  page_open_help();
  view_.set_help_open(true);
}

void PageFrontEnd::show_screen(std::string_view name, std::string_view caption, int width, int height) {
  page_show_screen(std::string(name), std::string(caption), width, height);
  rgba_.assign(static_cast<size_t>(width) * height * 4, 0);
}

void PageFrontEnd::present(const render::Frame& frame, std::span<const render::Rect> parts) {
  for (const render::Rect& r : parts) {
    to_rgba(frame, r, rgba_);
    page_present(rgba_.data(), frame.width, frame.height, r.x0, r.y0, r.width(), r.height());
  }
}

void PageFrontEnd::wake_in(std::optional<uint64_t> ms) {
  cancel_timeout();
  if (ms) timeout_ = emscripten_set_timeout(&PageFrontEnd::on_timeout, static_cast<double>(*ms), this);
}

void PageFrontEnd::ended() {
  release_input();
  page_ended();
}

void PageFrontEnd::cancel_timeout() {
  if (timeout_) emscripten_clear_timeout(timeout_);
  timeout_ = 0;
}

void PageFrontEnd::on_timeout(void* self) {
  auto& fe = *static_cast<PageFrontEnd*>(self);
  fe.timeout_ = 0;
  fe.view_.wake();
}

}  // namespace web

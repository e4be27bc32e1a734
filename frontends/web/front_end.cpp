/*
 * Joins one live game to a browser page. Input and the page's requests go through PageFrontEnd to
 * the view or the game, and the view calls back through the port methods to show a screen, hand
 * over changed pixels or set the next timeout. show_screen() sizes rgba_, which present() then
 * fills, so a screen must be shown before it is presented. The calls that answer with text share
 * answer_, so each overwrites the answer before it.
 */
#include "frontends/web/front_end.h"

#include <emscripten/eventloop.h>

#include "frontends/web/input.h"
#include "frontends/web/keymap.h"
#include "frontends/web/page.h"
#include "frontends/web/replay.h"
#include "play/help/help_document.h"
#include "play/state/json.h"
#include "play/state/state_line.h"
#include "render/renderer.h"

namespace web {

namespace {

// Frame pixels (0xAARRGGBB) into the canvas's byte order, R G B A.
void to_rgba(const render::Frame& f, const render::Rect& r, std::vector<uint8_t>& out) {
  // Writes just the pixels of `r`, at their place in the full frame; `out` must already hold width
  // * height * 4 bytes.
  for (int y = r.y0; y < r.y1; ++y) {
    const uint32_t* src = &f.pixels[static_cast<size_t>(y) * f.width];
    uint8_t* dst = &out[(static_cast<size_t>(y) * f.width) * 4];
    for (int x = r.x0; x < r.x1; ++x) {
      // 0xFF102030 becomes the bytes 0x10, 0x20, 0x30, 0xFF: each cast keeps the low eight bits,
      // and the frame's own alpha is not used.
      const uint32_t p = src[x];
      dst[4 * x + 0] = static_cast<uint8_t>(p >> 16);
      dst[4 * x + 1] = static_cast<uint8_t>(p >> 8);
      dst[4 * x + 2] = static_cast<uint8_t>(p);
      dst[4 * x + 3] = 0xFF;
    }
  }
}

}  // namespace

// scores_key() runs while the object is still being built. It reaches where_file_goes(), which
// uses no members, so nothing unbuilt is read; a member used there would have to be declared
// before scores_.
PageFrontEnd::PageFrontEnd(play::LiveGame& live, render::TextRasterizer& text, std::ostringstream& recording)
    : live_(live),
      recording_(recording),
      view_(live, *this, text),
      scores_(scores_key(), live.rt().words()) {}

std::string PageFrontEnd::scores_key() {
  std::string why;
  return where_file_goes(play::FileKind::scores, "best-scores", why);
}

void PageFrontEnd::start() {
  send_help();
  live_.rt().on_help = [this] { open_help(); };
  // The scale is chosen so that every screen fits.
  const render::Rect largest = render::largest_client_rect(live_.rt().screens(), 1);
  std::string no_place;
  // The page answers with the scale, given the largest size at scale 1; an answer below 1 is
  // raised to 1.
  const int scale = std::max(1, page_start(this, largest.width(), largest.height(),
                                           where_file_goes(play::FileKind::settings, "pads", no_place)));
  register_input(*this);
  const bool away = page_away();
  // Must come before view_.start(), so that the recording holds the game from its start.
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
  // str() gives a copy, so the closing lines end only the answer and the game goes on recording
  // into recording_.
  answer_ = recording_.str() + live_.run().closing_lines();
  return answer_;
}

const std::string& PageFrontEnd::set_keys(std::string_view names) {
  std::vector<std::string> lines;
  // An empty line is kept, but a final newline adds none: "A\n\nB\n" gives "A", "" and "B".
  while (!names.empty()) {
    const size_t end = names.find('\n');
    lines.emplace_back(names.substr(0, end));
    names = end == std::string_view::npos ? std::string_view{} : names.substr(end + 1);
  }
  // Bound on a copy, so a refused list leaves the keys in force untouched.
  play::KeyBindings keys = live_.keys();
  std::vector<play::KeyProblem> problems;
  if (play::bind_all(lines, keys, problems, live_.rt().words())) {
    live_.set_keys(keys);
    send_help();
  }
  state::Json json;
  json.open().array("problems");
  for (const play::KeyProblem& p : problems) json.value(p.why);
  json.end_array().array("keys");
  for (const play::StageKeyRow& row : play::stage_keys()) {
    // Read from the game, not from `keys`: after a refused list the answer shows the old keys,
    // which still hold.
    const int code = live_.keys().bound(row.key);
    const KeyPress press = press_giving(code);
    json.open()
        .field("setting", row.setting)
        .field("does", live_.rt().words()(row.does).view())
        .field("name", play::key_setting_name(code))
        .field("shown", play::key_shown_name(code))
        .field("key", press.key)
        .field("code", press.code)
        .close();
  }
  answer_ = json.end_array().close().str();
  return answer_;
}

void PageFrontEnd::send_help() {
  // Cleared first, since this runs again after each accepted change of keys and would otherwise
  // add to the old text.
  page_help_clear();
  for (const help::HelpLine& line : help::help_document(live_.rt().words(), live_.keys()))
    page_help_line(static_cast<int>(line.style), line.text);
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

void PageFrontEnd::show_screen(forms::Screen& screen, int width, int height) {
  page_show_screen(std::string(screen.design().name), std::string(screen.caption()), width, height);
  // Four bytes a pixel, all zeroed, so nothing of the previous screen stays in the buffer.
  rgba_.assign(static_cast<size_t>(width) * height * 4, 0);
  // Shown as the game hands over: a game over enters as its result shows.
  scores_.look(live_.run());
}

void PageFrontEnd::present(const forms::Screen&, const render::Frame& frame,
                           std::span<const render::Rect> parts, bool) {
  for (const render::Rect& r : parts) {
    to_rgba(frame, r, rgba_);
    // The page gets the whole buffer with the rectangle to take from it; bytes outside the
    // rectangles are left from earlier calls.
    page_present(rgba_.data(), frame.width, frame.height, r.x0, r.y0, r.width(), r.height());
  }
}

void PageFrontEnd::save_shot() {
  // Drawn into a frame and buffer of its own, so rgba_ keeps what the canvas was given.
  render::Frame frame;
  if (!view_.draw_on_view(frame)) return;
  std::vector<uint8_t> rgba(static_cast<size_t>(frame.width) * frame.height * 4);
  to_rgba(frame, {0, 0, frame.width, frame.height}, rgba);
  page_save_shot(rgba.data(), frame.width, frame.height);
}

void PageFrontEnd::wake_in(std::optional<uint64_t> ms) {
  // At most one timeout is pending: a new request replaces the old one, and an empty one leaves
  // none. A request for 0 ms still sets a timeout.
  cancel_timeout();
  if (ms) timeout_ = emscripten_set_timeout(&PageFrontEnd::on_timeout, static_cast<double>(*ms), this);
}

void PageFrontEnd::ended() {
  release_input();
  page_ended();
}

std::string PageFrontEnd::where_file_goes(play::FileKind kind, std::string_view name, std::string& why) {
  switch (kind) {
    case play::FileKind::settings:
    case play::FileKind::scores:
      return stored_setting(name);
    case play::FileKind::recordings:
      why = "the page keeps its recordings in memory only";
      return {};
    case play::FileKind::pictures:
      why = "the page hands its pictures to the browser as downloads";
      return {};
  }
  return {};
}

// As the page has always named its settings: a returning player's
// choice holds.
std::string stored_setting(std::string_view name) { return "zappolo." + std::string(name); }

void PageFrontEnd::show_message(std::string_view message) { page_message(std::string(message)); }

void PageFrontEnd::cancel_timeout() {
  if (timeout_) emscripten_clear_timeout(timeout_);
  timeout_ = 0;
}

void PageFrontEnd::on_timeout(void* self) {
  auto& fe = *static_cast<PageFrontEnd*>(self);
  // This timeout has fired, so its id is dropped before wake(): clearing it afterwards would lose
  // the id of a timeout set through wake_in() meanwhile.
  fe.timeout_ = 0;
  fe.view_.wake();
}

}  // namespace web

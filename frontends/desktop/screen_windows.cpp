/*
 * Keeps one window for each shown screen, in the order they opened, and treats the last entry as
 * the one on view. To paint, canvas_for works out where the frame lies and stores that in the
 * entry, and present draws at the stored place, so canvas_for has to come first. placement_of
 * hands out the same stored place. The notice and the wake time are kept only as deadlines in SDL
 * ticks: nothing here waits for them, and the notice goes when expire_notice is called late
 * enough.
 */
#include "frontends/desktop/screen_windows.h"

#include <SDL.h>

#include <algorithm>

#include "frontends/desktop/display.h"
#include "frontends/desktop/notice.h"
#include "frontends/desktop/user_files.h"
#include "os/memory.h"
#include "play/message/printable.h"
#include "render/renderer.h"

namespace desktop {

namespace {
// Long enough to read a line or two of it.
constexpr uint64_t kNoticeMs = 10000;

Size client_size(const forms::Screen& s, int scale) {
  const render::Rect r = render::client_rect(s, scale);
  return {r.width(), r.height()};
}
}  // namespace

ScreenWindows::ScreenWindows(bool fullscreen, const forms::Picture* program_icon)
    : fullscreen_(fullscreen), program_icon_(program_icon) {}

void ScreenWindows::show_screen(forms::Screen& screen, int width, int height) {
  const auto& d = screen.design();
  auto w = std::make_unique<Window>(std::string(screen.caption()), width, height,
                                    d.icon ? d.icon : program_icon_, fullscreen_);
  // This plain pointer stays good when entries_ grows, because only the unique_ptr moves and not
  // the Window it owns.
  to_raise_.push_back(w.get());
  entries_.push_back(Entry{&screen, std::move(w), {}});
  // Placed from the size the window reports, not the one asked for, so that placement_of has an
  // answer before the first paint.
  entries_.back().placement = place(entries_.back());
}

void ScreenWindows::hide_screen(const forms::Screen& screen) {
  // Erasing the entry destroys its window too. The others keep their order, so the last entry is
  // still the newest one left.
  std::erase_if(entries_, [&](const Entry& e) { return e.screen == &screen; });
}

void ScreenWindows::resize_screen(const forms::Screen& screen, int width, int height) {
  if (Entry* e = entry_of(screen)) e->window->resize(width, height);
}

void ScreenWindows::screens_changed(bool hidden) {
  // The heap hands the pages a closed screen freed back before the new
  // screen is drawn.
  if (hidden) os::hand_back_free_pages();
  // Raised in the order they opened, the newest last.
  for (Window* w : to_raise_) w->raise();
  to_raise_.clear();
}

Placement ScreenWindows::place(const Entry& e) const {
  // Measured at scale 1, so the result carries the scale itself. Full screen at 1920 by 1080, a
  // 640 by 480 client fits twice: 1280 by 960, with 320 pixels left at each side and 60 above and
  // below.
  return place_frame(client_size(*e.screen, 1), {e.window->shown_width(), e.window->shown_height()});
}

bool ScreenWindows::needs_paint(const forms::Screen& screen) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.screen == &screen && e.window->needs_repaint; });
}

// The scale passed in is ignored, as the window's size decides it. The screen must have an open
// window, since its entry is used unchecked.
play::Canvas ScreenWindows::canvas_for(const forms::Screen& screen, render::Frame& frame, int) {
  Entry& e = *entry_of(screen);
  const Placement at = place(e);
  // The frame moved in the window: all of it goes again.
  if (at.scale != e.placement.scale || at.x != e.placement.x || at.y != e.placement.y)
    e.window->needs_repaint = true;
  e.placement = at;
  // Straight into the window's surface where it can be. A surface the
  // window system lost or made anew (sized) no longer holds the frame.
  const Size client = client_size(screen, at.scale);
  // The surface is asked for first, whatever needs_repaint says, because || would skip a call on
  // its right. A borrowed frame has no pixels of its own to send again, so a due repaint means
  // drawing it anew; a frame that is not borrowed need only be presented again.
  const bool redraw = e.window->lend_surface(frame, client.w, client.h, at.x, at.y) ||
                      (e.window->needs_repaint && frame.borrowed());
  // The window system lost the window's pixels, or the frame moved: all of
  // them go again.
  return {.scale = at.scale, .lost = e.window->needs_repaint, .redraw = redraw};
}

void ScreenWindows::present(const forms::Screen& screen, const render::Frame& frame,
                            std::span<const render::Rect> parts, bool whole) {
  const Entry& e = *entry_of(screen);
  if (whole)
    e.window->present(frame, e.placement.x, e.placement.y);
  else
    e.window->present(frame, parts, e.placement.x, e.placement.y);
}

play::Over ScreenWindows::over() const { return {.words = notice_, .draw = &draw_notice}; }

void ScreenWindows::set_notice(std::string_view message, std::optional<uint64_t> until) {
  notice_ = message;
  // An empty message drops the deadline as well, so none is left behind without a notice.
  notice_until_ = message.empty() ? std::nullopt : until;
}

void ScreenWindows::expire_notice(uint64_t now) {
  // The deadline itself counts as past: a notice until 15000 goes at 15000.
  if (notice_until_ && now >= *notice_until_) set_notice({});
}

void ScreenWindows::show_notice(std::string_view message) {
  set_notice(message::printable(message), SDL_GetTicks64() + kNoticeMs);
}

void ScreenWindows::show_message(std::string_view message) {
  say(message);
  show_notice(message);
}

void ScreenWindows::wake_in(std::optional<uint64_t> ms) {
  // Turns a delay into a point in time: 250 asked for at tick 1000 is kept as 1250. nullopt
  // cancels an earlier request.
  wake_at_ = ms ? std::optional(SDL_GetTicks64() + *ms) : std::nullopt;
}

std::string ScreenWindows::where_file_goes(play::FileKind kind, std::string_view name, std::string& why) {
  // Without the namespace the name would find this member and call it again without end.
  return desktop::where_file_goes(kind, name, why);
}

void ScreenWindows::set_fullscreen(bool on) {
  fullscreen_ = on;
  for (Entry& e : entries_) e.window->set_fullscreen(on);
}

bool ScreenWindows::fullscreen() const {
  // An open window's own state wins over fullscreen_, which answers only while none is open.
  return entries_.empty() ? fullscreen_ : entries_.back().window->fullscreen();
}

bool ScreenWindows::follow_window_manager(uint32_t window_id) {
  Window* w = window_of(window_id);
  if (!w || !w->follow_window_manager()) return false;
  // Remembered for windows opened later; the others already open keep their mode.
  fullscreen_ = w->fullscreen();
  return true;
}

bool ScreenWindows::minimised() const { return !entries_.empty() && entries_.back().window->minimised(); }

bool ScreenWindows::any_key_down() const {
  return !entries_.empty() && entries_.back().window->any_key_down();
}

Size largest_client(const forms::Runtime& rt) {
  const render::Rect r = render::largest_client_rect(rt.screens(), 1);
  return {r.width(), r.height()};
}

ScreenWindows::Entry* ScreenWindows::entry_of(const forms::Screen& screen) {
  // Screens are matched by address, so one must stay where it is in memory while its window is
  // open.
  for (Entry& e : entries_)
    if (e.screen == &screen) return &e;
  return nullptr;
}

forms::Screen* ScreenWindows::screen_of(uint32_t window_id) const {
  for (const Entry& e : entries_)
    if (e.window->id() == window_id) return e.screen;
  return nullptr;
}

Window* ScreenWindows::window_of(uint32_t window_id) const {
  for (const Entry& e : entries_)
    if (e.window->id() == window_id) return e.window.get();
  return nullptr;
}

const Window* ScreenWindows::window_on_view() const {
  return entries_.empty() ? nullptr : entries_.back().window.get();
}

void ScreenWindows::set_caption_on_view(const std::string& caption) {
  if (entries_.empty()) return;
  const Entry& e = entries_.back();
  e.window->set_caption(caption.empty() ? std::string(e.screen->caption()) : caption);
}

Placement ScreenWindows::placement_of(uint32_t window_id) const {
  for (const Entry& e : entries_)
    if (e.window->id() == window_id) return e.placement;
  return {};
}

}  // namespace desktop

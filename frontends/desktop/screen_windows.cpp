#include "frontends/desktop/screen_windows.h"

#include <algorithm>

#include "frontends/desktop/notice.h"
#include "os/memory.h"
#include "render/renderer.h"

namespace desktop {

namespace {
Size client_size(const forms::Screen& s, int scale) {
  const render::Rect r = render::client_rect(s, scale);
  return {r.width(), r.height()};
}
}  // namespace

ScreenWindows::ScreenWindows(forms::Runtime& rt, int scale, bool fullscreen, render::TextRasterizer& text,
                             const forms::Picture* program_icon)
    : rt_(rt), scale_(scale), fullscreen_(fullscreen), text_(text), program_icon_(program_icon) {}

void ScreenWindows::sync() {
  // Open the new windows before closing the old ones, so the desktop never
  // sees the program without a window in a hand-over.
  std::vector<Window*> opened;
  for (forms::Screen* s : rt_.screens()) {
    const bool has_window =
        std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.screen == s; });
    if (!s->visible() || has_window) continue;
    const auto& d = s->design();
    const Size client = client_size(*s, scale_);
    auto w =
        std::make_unique<Window>(d.caption, client.w, client.h, d.icon ? d.icon : program_icon_, fullscreen_);
    opened.push_back(w.get());
    entries_.push_back(Entry{s, std::move(w), {}, {}});
    entries_.back().placement = place(entries_.back());
  }
  // What a closed screen showed is not drawn again soon: its text goes, and
  // the heap hands the pages it freed back before the new screen is drawn.
  if (std::erase_if(entries_, [](const Entry& e) { return !e.screen->visible(); }) > 0) {
    text_.forget_all();
    os::hand_back_free_pages();
  }
  for (Window* w : opened) w->raise();
}

Placement ScreenWindows::place(const Entry& e) const {
  return place_frame(client_size(*e.screen, 1), {e.window->shown_width(), e.window->shown_height()});
}

void ScreenWindows::paint(bool suspended, std::string_view notice) {
  const uint64_t generation = rt_.generation();
  for (Entry& e : entries_) {
    if (!e.painter.changed(generation, suspended, notice) && !e.window->needs_repaint) continue;
    const Placement at = place(e);
    // The frame moved in the window: all of it goes again.
    if (at.scale != e.placement.scale || at.x != e.placement.x || at.y != e.placement.y)
      e.window->needs_repaint = true;
    e.placement = at;
    // Straight into the window's surface where it can be. A surface the
    // window system lost or made anew (sized) no longer holds the frame.
    const Size client = client_size(*e.screen, at.scale);
    if (e.window->lend_surface(e.painter.frame(), client.w, client.h, at.x, at.y) ||
        (e.window->needs_repaint && e.painter.frame().borrowed()))
      e.painter.forget();
    // The window system lost the window's pixels, or the frame moved: all of
    // them go again.
    const auto shown = e.painter.paint(*e.screen, at.scale, generation, suspended, e.window->needs_repaint,
                                       text_, notice, notice.empty() ? nullptr : &draw_notice);
    if (shown.whole)
      e.window->present(e.painter.frame(), at.x, at.y);
    else
      e.window->present(e.painter.frame(), shown.parts, at.x, at.y);
  }
}

void ScreenWindows::set_fullscreen(bool on) {
  fullscreen_ = on;
  for (Entry& e : entries_) e.window->set_fullscreen(on);
}

bool ScreenWindows::fullscreen() const {
  return entries_.empty() ? fullscreen_ : entries_.back().window->fullscreen();
}

bool ScreenWindows::follow_window_manager(uint32_t window_id) {
  Window* w = window_of(window_id);
  if (!w || !w->follow_window_manager()) return false;
  fullscreen_ = w->fullscreen();
  return true;
}

bool ScreenWindows::minimised() const { return !entries_.empty() && entries_.back().window->minimised(); }

bool ScreenWindows::any_key_down() const {
  return !entries_.empty() && entries_.back().window->any_key_down();
}

void ScreenWindows::set_scale(int scale) {
  scale_ = scale;
  for (Entry& e : entries_) {
    const Size client = client_size(*e.screen, scale_);
    e.window->resize(client.w, client.h);
  }
}

Size largest_client(const forms::Runtime& rt) {
  const render::Rect r = render::largest_client_rect(rt.screens(), 1);
  return {r.width(), r.height()};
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

Placement ScreenWindows::placement_of(uint32_t window_id) const {
  for (const Entry& e : entries_)
    if (e.window->id() == window_id) return e.placement;
  return {scale_, 0, 0};
}

}  // namespace desktop

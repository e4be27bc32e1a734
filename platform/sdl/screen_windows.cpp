/*
 * Pairs each visible screen of the runtime with a window and a frame of its own. sync() opens and
 * closes windows to match the screens; paint() renders the damaged parts into the frame and
 * presents them. Entries keep plain pointers to screens and read them again on the next sync(), so
 * a screen must outlive its entry.
 */
#include "platform/sdl/screen_windows.h"

#include <algorithm>

#include "core/render/renderer.h"

namespace live {

ScreenWindows::ScreenWindows(forms::Runtime& rt, int scale, render::TextRasterizer& text,
                             const forms::Picture* program_icon)
    : rt_(rt), scale_(scale), text_(text), program_icon_(program_icon) {}

void ScreenWindows::sync() {
  // Open the new windows before closing the old ones, so the desktop never
  // sees the program without a window in a hand-over.
  std::vector<Window*> opened;
  for (forms::Screen* s : rt_.screens()) {
    const bool has_window =
        std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.screen == s; });
    if (!s->visible() || has_window) continue;
    const auto& d = s->design();
    const render::Rect client = render::client_rect(*s, scale_);
    auto w =
        std::make_unique<Window>(d.caption, client.width(), client.height(), d.icon ? d.icon : program_icon_);
    // The pointer stays good while `entries_` grows, since the vector moves only the owning
    // pointers and not the windows.
    opened.push_back(w.get());
    entries_.push_back(Entry{s, std::move(w), 0, {}, {}});
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.screen->visible(); });
  // These windows outlast the erase above because their screens are visible; they are raised once
  // the old windows are gone.
  for (Window* w : opened) w->raise();
}

void ScreenWindows::paint() {
  const uint64_t generation = rt_.generation();
  for (Entry& e : entries_) {
    // An unchanged generation means this entry already shows the runtime's current state, so only
    // lost pixels call for work.
    if (e.painted_generation == generation && !e.window->needs_repaint) continue;
    const render::Rect whole = render::client_rect(*e.screen, scale_);
    if (e.frame.width != whole.x1 || e.frame.height != whole.y1) {
      e.frame.resize(whole.x1, whole.y1);
      // What was remembered describes the frame at its old size, so it cannot tell what is still
      // drawn.
      e.damage.forget();
    }
    const auto damaged = e.damage.update(*e.screen, scale_, whole);
    for (const render::Rect& r : damaged) render::render_region(*e.screen, scale_, text_, e.frame, r);
    // The window system lost the window's pixels: all of them go again.
    if (e.window->needs_repaint)
      e.window->present(e.frame);
    else
      e.window->present(e.frame, damaged);
    // Noted only after presenting, with the generation read before the loop, so a later change
    // makes the numbers differ and the entry is painted again.
    e.painted_generation = generation;
  }
}

forms::Screen* ScreenWindows::screen_of(uint32_t window_id) const {
  for (const Entry& e : entries_)
    if (e.window->id() == window_id) return e.screen;
  // The id may belong to a window that is no screen's, such as the help window, so callers must
  // expect null.
  return nullptr;
}

Window* ScreenWindows::window_of(uint32_t window_id) const {
  for (const Entry& e : entries_)
    if (e.window->id() == window_id) return e.window.get();
  return nullptr;
}

}  // namespace live

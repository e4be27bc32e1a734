/*
 * Holds at most one extra window, shows a finished page in it and sorts SDL events into its own
 * and those of others. With no window open, handle, follow_owner and paint do nothing. Repaints
 * are only marked while events are handled; the next paint carries them out.
 */
#include "frontends/desktop/side_window.h"

namespace desktop {

void SideWindow::open(const std::string& caption_utf8, const render::Frame& page, const forms::Picture* icon,
                      const Window* owner) {
  window_ = std::make_unique<Window>(caption_utf8, page.width, page.height, icon, false, owner);
  // 0 stands for no owner, since SDL gives no window that id.
  owner_id_ = owner ? owner->id() : 0;
}

void SideWindow::follow_owner(const Window* owner) {
  // Compared by id, so calling this repeatedly with the same owner changes nothing.
  if (!window_ || !owner || owner->id() == owner_id_) return;
  window_->set_owner(*owner);
  owner_id_ = owner->id();
}

SideWindow::Seen SideWindow::handle(const SDL_Event& e) {
  if (!window_) return Seen::not_mine;
  const auto mine = [&](uint32_t id) { return owns(id) ? Seen::taken : Seen::not_mine; };
  switch (e.type) {
    case SDL_KEYDOWN:
      if (!owns(e.key.windowID)) return Seen::not_mine;
      // Other key presses go back to the caller as Seen::key, while releases and typed text just
      // count as taken.
      if (e.key.keysym.scancode != SDL_SCANCODE_ESCAPE) return Seen::key;
      window_.reset();
      return Seen::closed;
    case SDL_KEYUP:
      return mine(e.key.windowID);
    case SDL_TEXTINPUT:
      return mine(e.text.windowID);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return mine(e.button.windowID);
    case SDL_MOUSEMOTION:
      return mine(e.motion.windowID);
    case SDL_MOUSEWHEEL:
      return mine(e.wheel.windowID);
    case SDL_WINDOWEVENT:
      if (!owns(e.window.windowID)) return Seen::not_mine;
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
        window_.reset();
        return Seen::closed;
      }
      // One event may pass both tests, so neither excludes the other.
      if (changes_size(e.window)) window_->hold_size();
      if (asks_for_repaint(e.window)) window_->needs_repaint = true;
      return Seen::taken;
    default:
      return Seen::not_mine;
  }
}

void SideWindow::paint(const render::Frame& page) {
  if (window_ && window_->needs_repaint) window_->present(page);
}

}  // namespace desktop

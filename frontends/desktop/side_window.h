// A window of the front end's own beside the game's screens (the help, the
// best scores): one finished page in a fixed window that belongs to the
// game's window on view, takes the events aimed at it and closes on Escape
// or its close button. Neither pauses nor ends the game.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "forms/picture.h"
#include "frontends/desktop/window.h"
#include "render/frame.h"

namespace desktop {

class SideWindow {
 public:
  // Opens the window the page's size (raised, with the keyboard focus),
  // belonging to `owner` when there is one.
  void open(const std::string& caption_utf8, const render::Frame& page, const forms::Picture* icon,
            const Window* owner);
  void close() { window_.reset(); }
  // Brings an open window to the front with the keyboard focus; false when
  // there is none to raise.
  bool raise() {
    if (window_) window_->raise();
    return window_ != nullptr;
  }
  bool is_open() const { return window_ != nullptr; }
  Window* window() const { return window_.get(); }
  // The game's window on view changed: the window now belongs to that one.
  void follow_owner(const Window* owner);

  enum class Seen {
    not_mine,  // an event for another window
    taken,     // this window's, and dealt with
    key,       // a key pressed in it but Escape, for the caller
    closed,    // Escape or the close button: the window is gone
  };
  Seen handle(const SDL_Event& e);
  // Draws the page when the window is new, was exposed or the page changed.
  void paint(const render::Frame& page);

 private:
  bool owns(uint32_t window_id) const { return window_ && window_->id() == window_id; }

  std::unique_ptr<Window> window_;
  uint32_t owner_id_ = 0;  // the window it belongs to; 0 for none
};

}  // namespace desktop

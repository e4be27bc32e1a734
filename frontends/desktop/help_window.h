// The help window F1 opens: the help document drawn with the game's text
// rasteriser in a window of its own, outside the game's screens. It neither
// pauses the game nor ends anything when closed.
#pragma once

#include <SDL.h>

#include <memory>

#include "forms/picture.h"
#include "frontends/desktop/window.h"
#include "render/frame.h"
#include "render/text.h"

namespace desktop {

class HelpWindow {
 public:
  HelpWindow(render::TextRasterizer& text, int scale, const forms::Picture* icon);

  // F1: opens the window, or brings it to the front when it is open; it
  // belongs to `owner` (the game's window on view), when there is one.
  void open_or_raise(const Window* owner);
  // The game's window on view changed (a screen handed over): the help
  // window now belongs to that one.
  void follow_owner(const Window* owner);
  bool is_open() const { return window_ != nullptr; }
  // Takes the events aimed at the help window (its keys, its close button);
  // false for everything else.
  bool handle(const SDL_Event& e);
  // Draws the document when the window is new or was exposed.
  void paint();

 private:
  bool owns(uint32_t window_id) const { return window_ && window_->id() == window_id; }
  // Lays the document out at a text size that fits the display and draws it.
  void compose();

  render::TextRasterizer& text_;
  int scale_;
  const forms::Picture* icon_;
  std::unique_ptr<Window> window_;
  uint32_t owner_id_ = 0;  // the window it belongs to; 0 for none
  render::Frame page_;
};

}  // namespace desktop

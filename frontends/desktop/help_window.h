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

  // F1: opens the window, or brings it to the front when it is open.
  void open_or_raise();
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
  render::Frame page_;
};

}  // namespace desktop

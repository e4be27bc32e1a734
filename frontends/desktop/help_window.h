// The help window F1 opens: the help document drawn with the game's text
// rasteriser in a window of its own, outside the game's screens. It neither
// pauses the game nor ends anything when closed.
#pragma once

#include <SDL.h>

#include "forms/picture.h"
#include "frontends/desktop/side_window.h"
#include "frontends/desktop/window.h"
#include "lang/texts.h"
#include "play/key_bindings.h"
#include "render/frame.h"
#include "render/text.h"

namespace desktop {

class HelpWindow {
 public:
  // The document and the caption are in `words`' language; the document
  // names the stage keys `keys` binds.
  HelpWindow(render::TextRasterizer& text, int scale, const forms::Picture* icon, const lang::Words& words,
             const play::KeyBindings& keys);

  // F1: opens the window, or brings it to the front when it is open; it
  // belongs to `owner` (the game's window on view), when there is one. The
  // first start opens it `beside` its owner, leaving the title in sight.
  void open_or_raise(const Window* owner, bool beside = false);
  // The game's window on view changed (a screen handed over): the help
  // window now belongs to that one.
  void follow_owner(const Window* owner);
  bool is_open() const { return window_.is_open(); }
  // Takes the events aimed at the help window (its keys, its close button);
  // false for everything else.
  bool handle(const SDL_Event& e);
  // Draws the document when the window is new or was exposed.
  void paint();

 private:
  // Lays the document out at a text size that fits the display (and
  // `max_width` pixels, when not 0) and draws it.
  void compose(int max_width = 0);

  render::TextRasterizer& text_;
  int scale_;
  const forms::Picture* icon_;
  const lang::Words& words_;
  play::KeyBindings keys_;
  SideWindow window_;
  render::Frame page_;
};

}  // namespace desktop

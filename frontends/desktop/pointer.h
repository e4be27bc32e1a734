// Mouse input for a screen's window: window pixels become client twips
// (render::to_twips, from where the frame is placed in the window) and SDL's
// buttons the design's (forms::mouse).
// While a button is held the mouse is captured, so moves outside the window
// still reach the screen until the release.
#pragma once

#include <SDL.h>

#include "forms/screen.h"
#include "frontends/desktop/scale.h"
#include "play/live_view.h"
#include "render/canvas.h"

namespace desktop {

class Pointer {
 public:
  // Hands `view` a mouse event aimed at `screen`'s window, whose frame is
  // drawn `at` there (`screen` is nullptr for a window that has gone); false
  // for other events.
  bool handle(const SDL_Event& e, play::LiveView& view, forms::Screen* screen, const Placement& at);

 private:
  int held_ = 0;  // design button bits pressed in a screen's window
};

// SDL's button state mask as the design's button bits.
int design_buttons(uint32_t sdl_state);

}  // namespace desktop

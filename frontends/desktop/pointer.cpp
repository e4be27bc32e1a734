#include "frontends/desktop/pointer.h"

namespace desktop {

namespace {
int design_button(uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return forms::mouse::left;
    case SDL_BUTTON_RIGHT:
      return forms::mouse::right;
    case SDL_BUTTON_MIDDLE:
      return forms::mouse::middle;
    default:
      return 0;
  }
}
}  // namespace

int design_buttons(uint32_t sdl_state) {
  return ((sdl_state & SDL_BUTTON_LMASK) ? forms::mouse::left : 0) |
         ((sdl_state & SDL_BUTTON_RMASK) ? forms::mouse::right : 0) |
         ((sdl_state & SDL_BUTTON_MMASK) ? forms::mouse::middle : 0);
}

bool Pointer::handle(const SDL_Event& e, play::LiveView& view, forms::Screen* screen, const Placement& at) {
  const auto tx = [&](int x) { return render::to_twips(x - at.x, at.scale); };
  const auto ty = [&](int y) { return render::to_twips(y - at.y, at.scale); };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (const int b = design_button(e.button.button)) {
        if (!screen) return true;
        if (held_ == 0) SDL_CaptureMouse(SDL_TRUE);
        held_ |= b;
        view.pointer_down(*screen, tx(e.button.x), ty(e.button.y), b);
      }
      return true;
    case SDL_MOUSEBUTTONUP:
      if (const int b = design_button(e.button.button)) {
        // Released wherever it is: a click that closed its window (the
        // title's buttons) must not leave the mouse captured for good, which
        // would keep every other program and the window manager from it.
        held_ &= ~b;
        if (held_ == 0) SDL_CaptureMouse(SDL_FALSE);
        if (screen) view.pointer_up(*screen, tx(e.button.x), ty(e.button.y), b);
      }
      return true;
    case SDL_MOUSEMOTION:
      if (screen) view.pointer_move(*screen, tx(e.motion.x), ty(e.motion.y), design_buttons(e.motion.state));
      return true;
    default:
      return false;
  }
}

}  // namespace desktop

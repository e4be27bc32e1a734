#include "frontends/desktop/keymap.h"

#include "play/key_names.h"

namespace desktop {

int key_code(const SDL_Keysym& key) {
  // Letters and digits follow the keyboard layout, as the player reads them
  // on the keycaps; everything else, and layouts without Latin letters, by
  // position: SDL's scancodes are the keys' USB usages.
  const SDL_Keycode k = key.sym;
  if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9))
    return play::code_of_character(static_cast<char32_t>(k));
  if (const int code = play::code_at_usb(key.scancode)) return code;
  return play::other_key_at_usb(key.scancode);
}

}  // namespace desktop

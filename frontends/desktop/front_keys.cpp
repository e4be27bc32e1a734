/*
 * Sorts a key press into one of the front end's own actions, or none for the game to have.
 */
#include "frontends/desktop/front_keys.h"

namespace desktop {

FrontKey front_key(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  const Uint16 mod = key.keysym.mod;
  const bool alt = (mod & KMOD_ALT) != 0, ctrl = (mod & KMOD_CTRL) != 0;
  // Ctrl+Alt+Enter is left alone. A repeat is swallowed, or holding the key would flip full screen
  // back and forth.
  if (sym == SDLK_F11 || (alt && !ctrl && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)))
    return key.repeat ? FrontKey::swallowed : FrontKey::fullscreen;
  if (sym == SDLK_F2) return key.repeat ? FrontKey::swallowed : FrontKey::scores;
  if (sym == SDLK_F12) return key.repeat ? FrontKey::swallowed : FrontKey::screenshot;
  // Repeats are not filtered here, so a held Ctrl+Plus reports bigger again and again.
  if (ctrl && !alt) {
    // Plus shares its key with '=' on most layouts; the keypad has its own.
    if (sym == SDLK_PLUS || sym == SDLK_EQUALS || sym == SDLK_KP_PLUS) return FrontKey::bigger;
    if (sym == SDLK_MINUS || sym == SDLK_KP_MINUS) return FrontKey::smaller;
  }
  return FrontKey::none;
}

}  // namespace desktop

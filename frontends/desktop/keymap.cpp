#include "frontends/desktop/keymap.h"

#include "forms/input_codes.h"

namespace desktop {

namespace {

// Keys named by their position; the classic desktop codes where one exists.
int code_by_scancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return forms::key::a + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return forms::key::digit_0 + 1 + (sc - SDL_SCANCODE_1);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return forms::key::f1 + (sc - SDL_SCANCODE_F1);
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
    return forms::key::numpad_0 + 1 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_0:
      return forms::key::digit_0;
    case SDL_SCANCODE_KP_0:
      return forms::key::numpad_0;
    case SDL_SCANCODE_BACKSPACE:
      return forms::key::backspace;
    case SDL_SCANCODE_TAB:
      return forms::key::tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_RETURN2:
    case SDL_SCANCODE_KP_ENTER:
      return forms::key::enter;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return forms::key::shift;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
      return forms::key::ctrl;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
      return forms::key::alt;
    case SDL_SCANCODE_PAUSE:
      return 19;
    case SDL_SCANCODE_CAPSLOCK:
      return 20;
    case SDL_SCANCODE_ESCAPE:
      return forms::key::escape;
    case SDL_SCANCODE_SPACE:
      return forms::key::space;
    case SDL_SCANCODE_PAGEUP:
      return 33;
    case SDL_SCANCODE_PAGEDOWN:
      return 34;
    case SDL_SCANCODE_END:
      return 35;
    case SDL_SCANCODE_HOME:
      return 36;
    case SDL_SCANCODE_LEFT:
      return forms::key::left;
    case SDL_SCANCODE_UP:
      return forms::key::up;
    case SDL_SCANCODE_RIGHT:
      return forms::key::right;
    case SDL_SCANCODE_DOWN:
      return forms::key::down;
    case SDL_SCANCODE_INSERT:
      return 45;
    case SDL_SCANCODE_DELETE:
      return 46;
    case SDL_SCANCODE_LGUI:
      return 91;
    case SDL_SCANCODE_RGUI:
      return 92;
    case SDL_SCANCODE_APPLICATION:
      return 93;
    case SDL_SCANCODE_KP_MULTIPLY:
      return 106;
    case SDL_SCANCODE_KP_PLUS:
      return 107;
    case SDL_SCANCODE_KP_MINUS:
      return 109;
    case SDL_SCANCODE_KP_PERIOD:
      return 110;
    case SDL_SCANCODE_KP_DIVIDE:
      return 111;
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return 144;
    case SDL_SCANCODE_SCROLLLOCK:
      return 145;
    case SDL_SCANCODE_SEMICOLON:
      return 186;
    case SDL_SCANCODE_EQUALS:
      return 187;
    case SDL_SCANCODE_COMMA:
      return 188;
    case SDL_SCANCODE_MINUS:
      return 189;
    case SDL_SCANCODE_PERIOD:
      return 190;
    case SDL_SCANCODE_SLASH:
      return 191;
    case SDL_SCANCODE_GRAVE:
      return 192;
    case SDL_SCANCODE_LEFTBRACKET:
      return 219;
    case SDL_SCANCODE_BACKSLASH:
      return 220;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 221;
    case SDL_SCANCODE_APOSTROPHE:
      return 222;
    default:
      break;
  }
  // Beyond every classic code, so no stray key is taken for a game key.
  return 256 + static_cast<int>(sc);
}

}  // namespace

int key_code(const SDL_Keysym& key) {
  // Letters and digits follow the keyboard layout, as the player reads them
  // on the keycaps; everything else, and layouts without Latin letters, by
  // position.
  const SDL_Keycode k = key.sym;
  if (k >= SDLK_a && k <= SDLK_z) return forms::key::a + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return forms::key::digit_0 + (k - SDLK_0);
  return code_by_scancode(key.scancode);
}

}  // namespace desktop

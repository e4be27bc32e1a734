#include "platform/sdl/gamepad.h"

#include <algorithm>
#include <cstdio>

#include "core/forms/input_codes.h"

namespace live {

std::optional<int> key_for_button(int sdl_button) {
  // Compared as a plain number: SDL may report buttons newer than its enum.
  switch (sdl_button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return forms::key::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return forms::key::right;
    // Up and down are "any other key" on the stage: they stop the walk.
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return forms::key::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return forms::key::down;
    case SDL_CONTROLLER_BUTTON_A:
      return forms::key::z;
    case SDL_CONTROLLER_BUTTON_B:
      return forms::key::x;
    case SDL_CONTROLLER_BUTTON_START:
      return forms::key::a;
    default:
      return std::nullopt;
  }
}

Gamepads::Gamepads() { SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0"); }

void Gamepads::start() {
  if (started_) return;
  started_ = true;
  // Without pads the keyboard and mouse still play.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "zappolo: no game pads: %s\n", SDL_GetError());
}

void Gamepads::update() {
  if (started_) SDL_GameControllerUpdate();
}

int Gamepads::wait_limit_ms() const {
  // 10 ms keeps a button press within a fifth of a game step; with no pad,
  // a plugged-in one is looked for as often as SDL itself would.
  return pads_.empty() ? 3000 : 10;
}

std::optional<int> Gamepads::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) pads_.emplace_back(c);
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(pads_, [&](const auto& pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == e.cdevice.which;
      });
      return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
      return key_for_button(e.cbutton.button);
    default:
      return std::nullopt;
  }
}

}  // namespace live

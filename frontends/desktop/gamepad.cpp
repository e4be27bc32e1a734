#include "frontends/desktop/gamepad.h"

#include <algorithm>
#include <cstdio>

#include "os/key_repeat.h"

namespace desktop {

namespace {
// SDL's buttons and axes as the rules name them; nullopt for the others.
// Compared as plain numbers: SDL may report buttons newer than its enum.
std::optional<pad::Button> button_of(int sdl_button) {
  switch (sdl_button) {
    case SDL_CONTROLLER_BUTTON_A:
      return pad::Button::a;
    case SDL_CONTROLLER_BUTTON_B:
      return pad::Button::b;
    case SDL_CONTROLLER_BUTTON_START:
      return pad::Button::start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return pad::Button::dpad_up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return pad::Button::dpad_down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return pad::Button::dpad_left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return pad::Button::dpad_right;
    default:
      return std::nullopt;
  }
}

std::optional<pad::Axis> axis_of(int sdl_axis) {
  switch (sdl_axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return pad::Axis::left_x;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return pad::Axis::left_y;
    default:
      return std::nullopt;
  }
}
}  // namespace

KeyRepeat keyboard_repeat() {
  KeyRepeat out;
  if (const auto rate = os::keyboard_repeat_rate()) {
    out.delay_ms = rate->delay_ms;
    out.interval_ms = rate->interval_ms;
  }
  return out;
}

Gamepads::Gamepads(KeyRepeat repeat) : rules_(repeat) { SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0"); }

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

int Gamepads::wait_limit_ms(uint64_t now) const {
  // 10 ms keeps a button press within a fifth of a game step; with no pad,
  // a plugged-in one is looked for as often as SDL itself would.
  int limit = pads_.empty() ? 3000 : 10;
  if (const auto due = rules_.next_repeat())
    limit = std::min<int>(limit, *due > now ? static_cast<int>(*due - now) : 0);
  return limit;
}

std::optional<PadInput> Gamepads::handle(const SDL_Event& e, bool focus_on_button, uint64_t now) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) pads_.emplace_back(c);
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(pads_, [&](const auto& pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == e.cdevice.which;
      });
      if (pads_.empty()) rules_.stop_repeat();
      return std::nullopt;
    default:
      break;
  }
  // A held A repeats on the stage alone.
  if (focus_on_button) rules_.stop_repeat();
  if (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP) {
    if (const auto b = button_of(e.cbutton.button))
      return rules_.button(*b, e.type == SDL_CONTROLLERBUTTONDOWN, focus_on_button, now);
  } else if (e.type == SDL_CONTROLLERAXISMOTION) {
    if (const auto a = axis_of(e.caxis.axis)) return rules_.axis(*a, e.caxis.value, focus_on_button);
  }
  return std::nullopt;
}

std::optional<PadInput> Gamepads::take_repeat(uint64_t now) { return rules_.take_repeat(now); }

}  // namespace desktop

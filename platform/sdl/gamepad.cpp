#include "platform/sdl/gamepad.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>

#include "core/forms/input_codes.h"

namespace live {

namespace {
// How far the stick must lean to count as a push, and how far back before
// it can push again (so that a stick held near the edge does not flutter).
constexpr int kStickPush = 16000, kStickRest = 8000;

int lean(int value, int was) {
  if (value >= kStickPush) return 1;
  if (value <= -kStickPush) return -1;
  return (value < kStickRest && value > -kStickRest) ? 0 : was;
}
}  // namespace

KeyRepeat keyboard_repeat() {
  KeyRepeat out;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return out;
  unsigned int delay = 0, interval = 0;
  if (XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval) && delay > 0 && interval > 0) {
    out.delay_ms = static_cast<int>(delay);
    out.interval_ms = static_cast<int>(interval);
  }
  XCloseDisplay(display);
  return out;
}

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

Gamepads::Gamepads(KeyRepeat repeat) : rate_(repeat) { SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0"); }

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
  if (next_repeat_)
    limit = std::min<int>(limit, *next_repeat_ > now ? static_cast<int>(*next_repeat_ - now) : 0);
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
      if (pads_.empty()) next_repeat_.reset();
      return std::nullopt;
    default:
      return focus_on_button ? menu_input(e) : stage_input(e, now);
  }
}

std::optional<PadInput> Gamepads::menu_input(const SDL_Event& e) {
  next_repeat_.reset();
  using Kind = PadInput::Kind;
  if (e.type == SDL_CONTROLLERBUTTONDOWN) {
    switch (e.cbutton.button) {
      case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return PadInput{Kind::focus_next};
      case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return PadInput{Kind::focus_previous};
      case SDL_CONTROLLER_BUTTON_A:
      case SDL_CONTROLLER_BUTTON_START:
        return PadInput{Kind::key, forms::key::space};
      default:
        return std::nullopt;
    }
  }
  if (e.type == SDL_CONTROLLERAXISMOTION &&
      (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)) {
    int& was = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? stick_x_ : stick_y_;
    const int now = lean(e.caxis.value, was);
    const bool pushed = now != 0 && now != was;
    was = now;
    if (pushed) return PadInput{now > 0 ? Kind::focus_next : Kind::focus_previous};
  }
  return std::nullopt;
}

std::optional<PadInput> Gamepads::stage_input(const SDL_Event& e, uint64_t now) {
  if (e.type == SDL_CONTROLLERBUTTONUP && e.cbutton.button == SDL_CONTROLLER_BUTTON_A) next_repeat_.reset();
  if (e.type != SDL_CONTROLLERBUTTONDOWN) return std::nullopt;
  const auto key = key_for_button(e.cbutton.button);
  if (!key) return std::nullopt;
  // A held A lunges again and again, as a held Z does.
  if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) next_repeat_ = now + static_cast<uint64_t>(rate_.delay_ms);
  return PadInput{PadInput::Kind::key, *key};
}

std::optional<PadInput> Gamepads::take_repeat(uint64_t now) {
  if (!next_repeat_ || *next_repeat_ > now) return std::nullopt;
  next_repeat_ = now + static_cast<uint64_t>(rate_.interval_ms);
  return PadInput{PadInput::Kind::key, forms::key::z, true};
}

}  // namespace live

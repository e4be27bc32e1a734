// Game controllers through SDL: pads come and go while the game runs, and
// what their buttons and stick mean is pad::PadRules' (play/pad). The
// live loop hands every event here first.
//
// SDL left to itself polls every millisecond while any joystick is plugged
// in, which costs a few per cent of a core on a screen that waits. So the
// pads are read here instead: the loop calls update() before each wait and
// bounds the wait by wait_limit_ms(), and keys and the mouse still wake it
// at once.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "play/pad/pad_rules.h"

namespace desktop {

using pad::KeyRepeat;
using pad::PadInput;

// The keyboard's repeat rate as the window system has it; the defaults when
// it does not say.
KeyRepeat keyboard_repeat();

class Gamepads {
 public:
  explicit Gamepads(KeyRepeat repeat = {});
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens and closes pads as they are plugged in and out (SDL reports the
  // ones present at start as plugged in too). Returns what a button press or
  // a push of the stick stands for, if anything. `focus_on_button` says that
  // the screen on view has a control holding the focus; `now` is the
  // machine's milliseconds.
  std::optional<PadInput> handle(const SDL_Event& e, bool focus_on_button, uint64_t now);
  // A held lunge's next repeat, once it is due by `now`.
  std::optional<PadInput> take_repeat(uint64_t now);

  // Starts SDL's game controllers; the live loop calls it once the first
  // window is on the screen, since no pad is needed to show it. Until then
  // update() does nothing.
  void start();
  // Reads the pads and notices pads plugged in or out; what changed arrives
  // as events.
  void update();
  // How long the loop may sleep before the pads must be read again (or a
  // held button repeats) at `now`.
  int wait_limit_ms(uint64_t now) const;

 private:
  struct Closer {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  std::vector<std::unique_ptr<SDL_GameController, Closer>> pads_;
  pad::PadRules rules_;
  bool started_ = false;
};

}  // namespace desktop

// Game controllers as a second keyboard: the d-pad walks, A lunges, B steps
// into or out of a stall, Start pauses. Pads may come and go while the game
// runs. The live loop hands every event here first.
//
// SDL left to itself polls every millisecond while any joystick is plugged
// in, which costs a few per cent of a core on a screen that waits. So the
// pads are read here instead: the loop calls update() before each wait and
// bounds the wait by wait_limit_ms(), and keys and the mouse still wake it
// at once.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace live {

class Gamepads {
 public:
  Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens and closes pads as they are plugged in and out (SDL reports the
  // ones present at start as plugged in too). Returns the key code a button
  // press stands for, if it stands for one.
  std::optional<int> handle(const SDL_Event& e);

  // Starts SDL's game controllers; the live loop calls it once the first
  // window is on the screen, since no pad is needed to show it. Until then
  // update() does nothing.
  void start();
  // Reads the pads and notices pads plugged in or out; what changed arrives
  // as events.
  void update();
  // How long the loop may sleep before the pads must be read again.
  int wait_limit_ms() const;

 private:
  struct Closer {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  std::vector<std::unique_ptr<SDL_GameController, Closer>> pads_;
  bool started_ = false;
};

// The key a controller button stands for; nullopt for buttons without one.
std::optional<int> key_for_button(int sdl_button);

}  // namespace live

// Game controllers as a second keyboard: the d-pad walks, A lunges, B steps
// into or out of a stall, Start pauses. Pads may come and go while the game
// runs. The live loop hands every event here first.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace live {

class Gamepads {
 public:
  Gamepads() = default;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens and closes pads as they are plugged in and out (SDL reports the
  // ones present at start as plugged in too). Returns the key code a button
  // press stands for, if it stands for one.
  std::optional<int> handle(const SDL_Event& e);

 private:
  struct Closer {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  std::vector<std::unique_ptr<SDL_GameController, Closer>> pads_;
};

// The key a controller button stands for; nullopt for buttons without one.
std::optional<int> key_for_button(int sdl_button);

}  // namespace live

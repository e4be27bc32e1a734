// Game controllers: on the stage a second keyboard (the d-pad walks, A
// lunges and, held, lunges again at the keyboard's repeat rate, B steps into
// or out of a stall, Start pauses); on a screen whose button holds the focus
// (title, story, result) the d-pad and left stick move the focus and A or
// Start presses the button. Pads may come and go while the game runs. The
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

namespace live {

// What a pad's button or stick asks of the game.
struct PadInput {
  enum class Kind { key, focus_next, focus_previous } kind = Kind::key;
  int key = 0;          // for Kind::key: the key code it stands for
  bool repeat = false;  // a held button repeating, as a held key does
  bool operator==(const PadInput&) const = default;
};

// How a held key repeats: the first repeat after `delay_ms`, then one every
// `interval_ms`.
struct KeyRepeat {
  int delay_ms = 660, interval_ms = 40;  // the X server's own defaults
};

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
  std::optional<PadInput> menu_input(const SDL_Event& e);
  std::optional<PadInput> stage_input(const SDL_Event& e, uint64_t now);

  struct Closer {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
  };
  std::vector<std::unique_ptr<SDL_GameController, Closer>> pads_;
  KeyRepeat rate_;
  std::optional<uint64_t> next_repeat_;  // while A is held on the stage
  int stick_x_ = 0, stick_y_ = 0;        // where the left stick points: -1, 0 or 1
  bool started_ = false;
};

// The key a controller button stands for on the stage; nullopt for buttons
// without one.
std::optional<int> key_for_button(int sdl_button);

}  // namespace live

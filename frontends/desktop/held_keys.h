// Which key presses are a held key repeating. SDL says so itself, except
// across a hand-over from one screen's window to the next: the closing
// window takes SDL's record of the held keys with it (SDL lets go of every
// key when its window loses the focus), so the next repeat would arrive at
// the new window as a fresh press and, say, press the story's Skip at once.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace desktop {

class HeldKeys {
 public:
  // A press of a key carried over a closed window, within `carry_ms` of its
  // last press, counts as the same hold: the keyboard's repeat delay and a
  // little more, since the hand-over may come before the first repeat.
  explicit HeldKeys(uint64_t carry_ms) : carry_ms_(carry_ms) {}

  // A key went down at `ms` (milliseconds); true when it is the key held
  // down repeating.
  bool pressed(SDL_Scancode key, bool sdl_repeat, uint64_t ms);
  // A key went up. `real` is false when SDL let go of it only because its
  // window closed, not because the player did.
  void released(SDL_Scancode key, bool real);
  // The player let go of a key (the window system's own word, which SDL
  // does not pass on for a key it already let go of): nothing is carried
  // any more.
  void end_carries();
  // True while a key carried over a closed window may still come back as
  // the same hold at `ms`: only then does the window system's word on a
  // release matter.
  bool carrying(uint64_t ms) const;

 private:
  struct Key {
    uint64_t last_down = 0;
    bool carried = false;  // held over a closed window
  };
  void carry(Key& k, bool on);
  uint64_t carry_ms_;
  std::array<Key, SDL_NUM_SCANCODES> keys_{};
  size_t carried_ = 0;  // keys with `carried` set
};

}  // namespace desktop

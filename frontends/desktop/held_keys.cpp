#include "frontends/desktop/held_keys.h"

namespace desktop {

bool HeldKeys::pressed(SDL_Scancode key, bool sdl_repeat, uint64_t ms) {
  if (key < 0 || key >= SDL_NUM_SCANCODES) return sdl_repeat;
  Key& k = keys_[static_cast<size_t>(key)];
  const bool repeat = sdl_repeat || (k.carried && ms - k.last_down <= carry_ms_);
  carry(k, false);  // from here on SDL holds the key again and says so itself
  k.last_down = ms;
  return repeat;
}

void HeldKeys::end_carries() {
  for (Key& k : keys_) carry(k, false);
}

bool HeldKeys::carrying(uint64_t ms) const {
  if (carried_ == 0) return false;  // the usual case, asked after every event
  for (const Key& k : keys_)
    if (k.carried && ms - k.last_down <= carry_ms_) return true;
  return false;
}

void HeldKeys::carry(Key& k, bool on) {
  if (k.carried != on) carried_ = on ? carried_ + 1 : carried_ - 1;
  k.carried = on;
}

void HeldKeys::released(SDL_Scancode key, bool real) {
  if (key < 0 || key >= SDL_NUM_SCANCODES) return;
  carry(keys_[static_cast<size_t>(key)], !real);
}

}  // namespace desktop

// The random generator screens draw from: a 24-bit linear congruential
// sequence giving singles in [0, 1). Reached only through the runtime.
#pragma once

#include <cstdint>

namespace forms {

class Random {
 public:
  // Randomize: re-seed from a clock reading. `mix` comes from the front end
  // (the sim's --seed, the live game's entropy) so runs can differ or repeat.
  void Randomize(uint32_t clock_ms, uint32_t mix);
  // Rnd: the next single r, 0 <= r < 1.
  float Rnd();
  uint32_t state() const { return state_; }

 private:
  uint32_t state_ = 0x50000;
};

}  // namespace forms

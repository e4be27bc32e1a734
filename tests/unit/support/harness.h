// A whole game on a virtual clock, for tests: built and driven exactly as
// zappolo-sim drives it.
#pragma once

#include <cstdint>

#include "forms/virtual_driver.h"
#include "game/screens/game.h"

struct Harness {
  explicit Harness(uint32_t start_clock = 0, uint32_t seed = 0)
      : clock(start_clock), game(clock, seed), driver(clock, game.rt) {
    game.start();
  }
  void wait(uint64_t ms) { driver.wait(ms); }
  bool ticks(uint64_t n) { return driver.ticks(n); }
  // Keeps stepping gated ticks until `pred` holds; false after `max` ticks.
  template <typename Pred>
  bool step_until(uint64_t max, Pred pred) {
    for (uint64_t i = 0; i < max; ++i) {
      if (pred()) return true;
      if (!ticks(1)) return false;
    }
    return pred();
  }

  forms::VirtualClock clock;
  Game game;
  forms::VirtualDriver driver;
};

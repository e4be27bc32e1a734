// The machine's time as a slowed game sees it: from the moment it is made,
// it moves on at `percent` of the machine's pace. The live clock counts on
// it, so the game reads a slower clock and every timer and frame gate step
// comes that much later in the player's time; at 100 % it is the machine's
// time itself. Made by play::LiveGame.
#pragma once

#include <cstdint>

#include "play/away/live_clock.h"

namespace play {

class SlowedTime final : public away::TimeSource {
 public:
  // `machine` must outlive this; `percent` is one of play::kSpeeds.
  SlowedTime(const away::TimeSource& machine, int percent);

  uint64_t now_ms() const override;
  int percent() const { return percent_; }
  // The machine's milliseconds until this time has moved on by `ms`: what
  // a front end sleeps for a timer due `ms` from now.
  uint64_t machine_ms_for(uint64_t ms) const;

 private:
  const away::TimeSource& machine_;
  int percent_;
  uint64_t start_;  // the machine's time when this began: both read the same then
};

}  // namespace play

// Drives a runtime on a virtual clock: the sim's `wait` and `ticks`, and the
// tests' way of letting time pass.
#pragma once

#include <cstdint>

#include "forms/clock.h"
#include "forms/runtime.h"

namespace forms {

class VirtualDriver {
 public:
  VirtualDriver(VirtualClock& clock, Runtime& rt) : clock_(clock), rt_(rt) {}

  // Advances the clock by `ms`, firing every timer due on the way in time
  // order, those due at the very end included.
  void wait(uint64_t ms);

  // Advances until `n` more gated ticks have done their work, firing every
  // timer on the way. Stops early if the program ends. False if
  // `limit_ms` of virtual time pass first.
  bool ticks(uint64_t n, uint64_t limit_ms = 600000);

 private:
  VirtualClock& clock_;
  Runtime& rt_;
};

}  // namespace forms

// The machine's milliseconds, moved on by hand: a live clock's time source
// for tests that must not wait for real time.
#pragma once

#include <cstdint>

#include "play/away/live_clock.h"

class HandTime final : public away::TimeSource {
 public:
  explicit HandTime(uint64_t start = 5000) : now_(start) {}
  uint64_t now_ms() const override { return now_; }
  void pass(uint64_t ms) { now_ += ms; }

 private:
  uint64_t now_;
};

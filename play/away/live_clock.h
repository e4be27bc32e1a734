// The live game's clock, on the desktop and in the page: the machine's
// steady milliseconds (in a browser, performance.now()), less the time the
// game spent suspended, so that a suspended game resumes exactly where it
// stopped and the frame gate sees no gap. The frame gate reads the low 32
// bits, which wrap about every 49 days, as the design's timeGetTime does.
#pragma once

#include <chrono>
#include <cstdint>

#include "forms/clock.h"

namespace away {

// The machine's steady milliseconds, which the live clock counts from.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual uint64_t now_ms() const = 0;
};

// The C++ library's steady clock.
class SteadyTime final : public TimeSource {
 public:
  uint64_t now_ms() const override {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
  }
};

inline const TimeSource& steady_time() {
  static const SteadyTime steady;
  return steady;
}

class LiveClock final : public forms::Clock {
 public:
  // `machine` must outlive the clock; a test hands it a time of its own.
  explicit LiveClock(const TimeSource& machine = steady_time()) : machine_(machine) {}

  uint64_t now_ms() const override { return paused_ ? paused_at_ : machine_ms() - away_; }
  uint32_t timeGetTime() const override { return reading_at(now_ms()); }
  uint32_t reading_at(uint64_t t) const override { return static_cast<uint32_t>(t); }

  // Stands the clock still, or lets it go on from the reading it stopped at.
  void pause() {
    if (paused_) return;
    paused_at_ = now_ms();
    paused_ = true;
  }
  void resume() {
    if (!paused_) return;
    away_ = machine_ms() - paused_at_;
    paused_ = false;
  }
  bool paused() const { return paused_; }

 private:
  uint64_t machine_ms() const { return machine_.now_ms(); }
  const TimeSource& machine_;
  bool paused_ = false;
  uint64_t paused_at_ = 0;
  uint64_t away_ = 0;  // milliseconds spent paused so far
};

}  // namespace away

// The millisecond clock the runtime and the frame gate read.
#pragma once

#include <cstdint>

namespace forms {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic milliseconds since the clock's own origin; timers are kept on it.
  virtual uint64_t now_ms() const = 0;
  // The system's millisecond reading as an unsigned 32-bit count that wraps.
  virtual uint32_t timeGetTime() const = 0;
  // The reading timeGetTime gives at the instant `t` on now_ms, worked out
  // without taking a reading: the runtime asks it of timer deadlines, and
  // only the game's own readings may count (recordings note each one).
  virtual uint32_t reading_at(uint64_t t) const = 0;
};

// The sim's and the tests' clock: stands still until told to move.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(uint32_t start_reading = 0) : start_(start_reading) {}
  uint64_t now_ms() const override { return t_; }
  uint32_t timeGetTime() const override { return reading_at(t_); }
  uint32_t reading_at(uint64_t t) const override { return static_cast<uint32_t>(start_ + t); }
  void set(uint64_t t) { t_ = t; }
  void advance(uint64_t ms) { t_ += ms; }

 private:
  uint32_t start_;
  uint64_t t_ = 0;
};

}  // namespace forms

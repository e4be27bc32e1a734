#include "play/slowed_time.h"

namespace play {

SlowedTime::SlowedTime(const away::TimeSource& machine, int percent)
    : machine_(machine), percent_(percent), start_(machine.now_ms()) {}

// Counted from the start, rounded down: it never goes back, and a reading
// that was once due stays due.
uint64_t SlowedTime::now_ms() const {
  return start_ + (machine_.now_ms() - start_) * static_cast<uint64_t>(percent_) / 100;
}

// Rounded up, so that waking after it always finds the time come.
uint64_t SlowedTime::machine_ms_for(uint64_t ms) const {
  const auto p = static_cast<uint64_t>(percent_);
  return (ms * 100 + p - 1) / p;
}

}  // namespace play

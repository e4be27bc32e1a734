// The page's clock: performance.now() in whole milliseconds, standing still
// while the player is away (the tab hidden or the page without focus), so the
// game resumes exactly where it stopped. The frame gate reads it wrapped to
// 32 bits, as the game expects of its millisecond clock.
#pragma once

#include <cstdint>

#include "core/forms/clock.h"

namespace web {

class PageClock final : public forms::Clock {
 public:
  uint64_t now_ms() const override;
  uint32_t timeGetTime() const override { return reading_at(now_ms()); }
  uint32_t reading_at(uint64_t t) const override { return static_cast<uint32_t>(t); }

  // Stops the clock at its current reading, or lets it run on from there.
  void set_stopped(bool stopped);
  bool stopped() const { return stopped_; }

 private:
  uint64_t page_ms() const;  // performance.now(), whole milliseconds
  bool stopped_ = false;
  uint64_t stopped_at_ = 0;  // the reading it stands at while stopped
  uint64_t away_ms_ = 0;     // page time spent stopped, left out of readings
};

}  // namespace web

/*
 * Derives a clock that can stand still from the page's time, by subtracting the time spent
 * stopped.
 */
#include "platform/web/page_clock.h"

#include <emscripten/html5.h>

#include <cmath>

namespace web {

uint64_t PageClock::page_ms() const { return static_cast<uint64_t>(std::floor(emscripten_get_now())); }

uint64_t PageClock::now_ms() const { return stopped_ ? stopped_at_ : page_ms() - away_ms_; }

void PageClock::set_stopped(bool stopped) {
  if (stopped == stopped_) return;
  // stopped_at_ already leaves out earlier stops, so the difference is the new total: stopped at
  // reading 700, resumed at page time 1500, it is 800.
  if (stopped)
    stopped_at_ = now_ms();
  else
    away_ms_ = page_ms() - stopped_at_;
  stopped_ = stopped;
}

}  // namespace web

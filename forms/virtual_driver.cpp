/*
 * Runs the forms program on stepped time: the clock jumps straight to each timer's due instant,
 * which then fires.
 */
#include "forms/virtual_driver.h"

namespace forms {

void VirtualDriver::wait(uint64_t ms) {
  const uint64_t end = clock_.now_ms() + ms;
  for (;;) {
    const auto due = rt_.next_due();
    if (!due || *due > end) break;
    // An overdue timer fires at the present reading; the clock never steps back.
    if (*due > clock_.now_ms()) clock_.set(*due);
    rt_.fire_next_due();
  }
  clock_.set(end);
}

bool VirtualDriver::ticks(uint64_t n, uint64_t limit_ms) {
  const uint64_t target = rt_.gated_ticks() + n;
  const uint64_t limit = clock_.now_ms() + limit_ms;
  while (rt_.gated_ticks() < target && !rt_.ended()) {
    const auto due = rt_.next_due();
    if (!due || *due > limit) {
      clock_.set(limit);
      return false;
    }
    if (*due > clock_.now_ms()) clock_.set(*due);
    rt_.fire_next_due();
  }
  // Also reached when a handler ended the program, perhaps before n ticks.
  return true;
}

}  // namespace forms

// The live clock stands still while the game is suspended and goes on from
// the same reading, so that no timer and no frame gate sees the time away.
#include "play/away/live_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

TEST(LiveClock, ATimeAwayLeavesNoGap) {
  away::LiveClock clock;
  const uint64_t before = clock.now_ms();
  clock.pause();
  const uint64_t stopped = clock.now_ms();
  EXPECT_LE(stopped - before, 50u);
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  EXPECT_EQ(clock.now_ms(), stopped);
  EXPECT_EQ(clock.timeGetTime(), static_cast<uint32_t>(stopped));
  clock.pause();  // twice changes nothing
  clock.resume();
  // Far less than the 120 ms away has passed on the game's clock.
  EXPECT_LT(clock.now_ms() - stopped, 60u);
  EXPECT_FALSE(clock.paused());
  clock.resume();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_GE(clock.now_ms() - stopped, 20u);  // and it runs again
}

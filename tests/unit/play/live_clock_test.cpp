// The live clock stands still while the game is suspended and goes on from
// the same reading, so that no timer and no frame gate sees the time away.
#include "play/away/live_clock.h"

#include <gtest/gtest.h>

#include "support/hand_time.h"

namespace {

TEST(LiveClock, ATimeAwayLeavesNoGap) {
  HandTime machine(1'000'000);
  away::LiveClock clock(machine);
  EXPECT_EQ(clock.now_ms(), 1'000'000u);
  machine.pass(30);
  clock.pause();
  machine.pass(120);
  EXPECT_EQ(clock.now_ms(), 1'000'030u);  // stands still while paused
  EXPECT_TRUE(clock.paused());
  clock.pause();  // twice changes nothing
  machine.pass(5);
  clock.resume();
  EXPECT_FALSE(clock.paused());
  EXPECT_EQ(clock.now_ms(), 1'000'030u);  // goes on from the reading it stopped at
  machine.pass(20);
  clock.resume();  // twice changes nothing
  EXPECT_EQ(clock.now_ms(), 1'000'050u);
}

TEST(LiveClock, EveryTimeAwayAddsUp) {
  HandTime machine(0);
  away::LiveClock clock(machine);
  for (int i = 0; i < 3; ++i) {
    machine.pass(10);
    clock.pause();
    machine.pass(1000);
    clock.resume();
  }
  EXPECT_EQ(clock.now_ms(), 30u);
}

TEST(LiveClock, TheFrameGateReadsTheLow32Bits) {
  HandTime machine((uint64_t{1} << 32) + 7);  // about 49 days after the machine started
  away::LiveClock clock(machine);
  EXPECT_EQ(clock.timeGetTime(), 7u);
  EXPECT_EQ(clock.reading_at(clock.now_ms() + 3), 10u);
}

TEST(LiveClock, TheSteadyClockRunsForward) {
  away::LiveClock clock;
  const uint64_t first = clock.now_ms();
  EXPECT_GE(clock.now_ms(), first);
}

}  // namespace

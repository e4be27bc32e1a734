// A slowed game: its clock runs at the chosen share of the machine's, the
// front end sleeps that much longer for each timer, and its recording says
// its speed and holds the game's own readings, so it replays exactly.
#include "play/speed.h"

#include <gtest/gtest.h>

#include <sstream>

#include "play/live_game.h"
#include "play/record/replayer.h"
#include "play/slowed_time.h"
#include "support/hand_time.h"

namespace {

// What a live front end does: sleep until the next timer, then fire what is
// due; until the machine's time has moved on by `ms`.
void play_for(play::LiveGame& live, HandTime& machine, uint64_t ms) {
  const uint64_t until = machine.now_ms() + ms;
  while (machine.now_ms() < until) {
    const auto due = live.ms_to_next_due();
    ASSERT_TRUE(due);
    machine.pass(std::max<uint64_t>(1, std::min(*due, until - machine.now_ms())));
    while (live.fire_next_due()) {
    }
  }
}

// The header's lines up to the start event, '|' after each, the program's
// version left out.
std::string header_of(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line) && line != "0 start";)
    out += (line.starts_with("program ") ? "program" : line) + "|";
  return out;
}

}  // namespace

TEST(Speed, TheChoicesAndTheirSpelling) {
  struct Case {
    const char* text;
    std::optional<int> speed;
  };
  const Case cases[] = {{"100", 100}, {"75", 75}, {"50", 50},  {"50%", 50}, {"25", {}},   {"0", {}},
                        {"", {}},     {"%", {}},  {"050", {}}, {"75 ", {}}, {"half", {}}, {"-50", {}}};
  for (const Case& c : cases) EXPECT_EQ(play::parse_speed(c.text), c.speed) << '"' << c.text << '"';
  EXPECT_EQ(play::speed_choices(), "100, 75 or 50");
}

TEST(Speed, TheSlowedTimeRunsAtItsShareFromWhereItBegan) {
  for (const int percent : play::kSpeeds) {
    HandTime machine(1'000'000);
    const play::SlowedTime slowed(machine, percent);
    EXPECT_EQ(slowed.now_ms(), 1'000'000u) << percent;  // both read the same at first
    machine.pass(4000);
    EXPECT_EQ(slowed.now_ms(), 1'000'000u + 40u * static_cast<uint64_t>(percent)) << percent;
  }
  // Waking after machine_ms_for(d) always finds d more of its time come, and
  // not much more, however the machine's time falls between its whole steps.
  for (const int percent : play::kSpeeds)
    for (uint64_t offset = 0; offset < 7; ++offset)
      for (uint64_t d = 0; d < 100; ++d) {
        HandTime machine(1000);
        const play::SlowedTime slowed(machine, percent);
        machine.pass(offset);
        const uint64_t now = slowed.now_ms();
        machine.pass(slowed.machine_ms_for(d));
        EXPECT_GE(slowed.now_ms(), now + d) << percent << " " << offset << " " << d;
        EXPECT_LE(slowed.now_ms(), now + d + 1) << percent << " " << offset << " " << d;
      }
}

TEST(Speed, AHalfSpeedGameReadsHalfTheMachinesTimeAndItsRecordingReplays) {
  HandTime machine(5'000'000);
  play::LiveGame live(7, machine, lang::kJapaneseWords, 50);
  EXPECT_EQ(live.speed(), 50);
  std::ostringstream out;
  live.run().record(out);
  live.run().start();
  live.rt().key_down(32, false);  // the title's focused button: the story begins
  const uint32_t first = live.rt().timeGetTime();
  // The story's next timer is due twice as far off in the machine's time.
  const auto due = live.ms_to_next_due();
  ASSERT_TRUE(due && live.rt().next_due());
  EXPECT_EQ(*due, 2 * (*live.rt().next_due() - live.clock().now_ms()));
  EXPECT_GT(*due, 0u);
  play_for(live, machine, 20'000);
  const uint32_t game_ms = live.rt().timeGetTime() - first;
  EXPECT_GE(game_ms, 9'900u);
  EXPECT_LE(game_ms, 10'000u);
  EXPECT_GT(live.rt().gated_ticks(), 100u);  // it played on, at half the pace
  ASSERT_TRUE(live.run().finish());

  const std::string text = out.str();
  EXPECT_EQ(header_of(text), "ZAPPOLO recording 1|program|speed 50|seed 7|") << text.substr(0, 200);
  record::Replayer replay(text);
  EXPECT_EQ(replay.run(), record::Replayer::Progress::finished) << replay.report();
  EXPECT_EQ(replay.speed(), 50);
  ASSERT_NE(replay.game(), nullptr);
  EXPECT_EQ(replay.game()->rt.gated_ticks(), live.rt().gated_ticks());
}

TEST(Speed, AGameAtTheDesignsPaceIsWrittenAsItAlwaysWas) {
  HandTime machine(5'000'000);
  play::LiveGame live(7, machine);
  EXPECT_EQ(live.speed(), 100);
  std::ostringstream out;
  live.run().record(out);
  live.run().start();
  machine.pass(1000);
  EXPECT_EQ(live.rt().timeGetTime(), 5'001'000u);  // the machine's own time
  ASSERT_TRUE(live.run().finish());
  EXPECT_EQ(header_of(out.str()), "ZAPPOLO recording 1|program|seed 7|");
  record::Replayer replay(out.str());
  EXPECT_EQ(replay.run(), record::Replayer::Progress::finished) << replay.report();
  EXPECT_EQ(replay.speed(), 100);
}

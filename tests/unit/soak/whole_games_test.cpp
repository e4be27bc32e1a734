// Whole games under the sanitizers, from the title to the end: the
// play-through bot's rules mixed with random input (keys, pointer drags,
// pauses through scrolls, stage clears and the fade, waits the frame gate
// turns away), on both difficulties and from clocks that wrap past 2^32.
// After every gated tick the game must hold its invariants; a failure names
// the shard seed and the game, which replay it exactly.
//
// The shards share ZAPPOLO_SOAK_TICKS gated ticks (1,000,000 by default;
// `make soak` runs a longer share).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "forms/input_codes.h"
#include "game/assets/catalogue.h"
#include "game/screens/stage/stage_codes.h"
#include "support/bot.h"
#include "support/harness.h"

namespace {

constexpr int kShards = 16;
constexpr uint64_t kGameTicksMax = 60000;  // a game the bot plays for ever is closed here

// 0 for a value that is no whole number: the test then fails rather than
// soak nothing and pass.
uint64_t total_ticks() {
  const char* env = std::getenv("ZAPPOLO_SOAK_TICKS");
  if (!env) return 1000000;
  char* end = nullptr;
  const uint64_t n = std::strtoull(env, &end, 10);
  return *env >= '0' && *env <= '9' && *end == '\0' ? n : 0;
}

bool in_catalogue(const forms::Picture* p) {
  if (!p) return true;
  for (const forms::Picture& c : assets::all())
    if (&c == p) return true;
  return false;
}

template <typename T>
void check_place(const forms::ControlId& id, const T& c) {
  ASSERT_TRUE(std::isfinite(c.Left) && std::isfinite(c.Top) && std::isfinite(c.Width) &&
              std::isfinite(c.Height))
      << id.text();
}

// The invariants after a tick: one screen on view, the game-wide numbers and
// the stage's 16-bit counters within their stated bounds, every picture from
// the catalogue or none, every position a number.
void check_invariants(Game& g, std::vector<forms::ControlRef>& refs) {
  const Module1& m = g.m;
  const int loaded = g.form4.loaded() + g.form1.loaded() + g.form2.loaded() + g.form3.loaded();
  ASSERT_EQ(loaded, g.rt.ended() ? 0 : 1);
  ASSERT_GE(m.Life, 0);
  ASSERT_LE(m.Life, 6);
  // All 0 before the first stage; the ending sets Stage to 8 three seconds
  // before the reload sets RoomsPerStage from it.
  ASSERT_GE(m.Room, 0);
  ASSERT_LE(m.Room, m.RoomsPerStage);
  ASSERT_LE(m.RoomsPerStage, 17);
  ASSERT_LE(m.Stage, 14);
  ASSERT_GE(m.Score, 0);
  ASSERT_TRUE(m.EnemyTop == 0 || m.EnemyTop == 4 || m.EnemyTop == 8);
  forms::Screen* screen = g.rt.on_view();
  if (!screen) return;
  refs.clear();
  screen->list_controls(refs);
  for (const auto& ref : refs) {
    std::visit(
        [&](auto* c) {
          using T = std::remove_pointer_t<decltype(c)>;
          if constexpr (std::is_same_v<T, forms::Image>) {
            ASSERT_TRUE(in_catalogue(c->Picture)) << ref.id.text();
          }
          if constexpr (!std::is_same_v<T, forms::Timer>) check_place(ref.id, *c);
        },
        ref.ptr);
    if (testing::Test::HasFatalFailure()) return;
  }
  if (screen != &g.form2) return;
  const Form2& f = g.form2;
  ASSERT_GE(f.Act, 0);
  ASSERT_LE(f.Act, 30000);
  ASSERT_GE(f.Banner, 0);
  ASSERT_LE(f.Banner, 30000);
  ASSERT_GE(f.Hits, 0);
  ASSERT_LE(f.Hits, 3276);
  ASSERT_GE(f.Fade, 0);
  ASSERT_LE(f.Fade, 100);  // 90 ends a stage clear; a clear and the fade side by side add one step more
  ASSERT_GE(f.ScrollSteps, 0);
  ASSERT_LE(f.ScrollSteps, 10);
  ASSERT_GE(f.Pose, stage::slot::walk_right_1);
  ASSERT_LT(f.Pose, stage::slot::count);
  for (int16_t door : f.Door) ASSERT_TRUE(door == 0 || door == 1);
  for (int i = 0; i <= m.EnemyTop; ++i) {
    ASSERT_GE(f.EnemyAct[static_cast<size_t>(i)], 0);
    ASSERT_LE(f.EnemyAct[static_cast<size_t>(i)], 600);  // hit or gone within a few hundred ticks
    ASSERT_GE(f.EnemyPose[static_cast<size_t>(i)], stage::slot::walk_right_1);
    ASSERT_LE(f.EnemyPose[static_cast<size_t>(i)], stage::slot::nothing);
  }
  for (int16_t dx : f.Dx) ASSERT_LE(std::abs(dx), 4900);
}

// One random thing a player might do on the stage screen.
void poke(Game& g, std::mt19937& rng) {
  Form2& f = g.form2;
  switch (rng() % 6) {
    case 0:
      return g.rt.key_down(std::uniform_int_distribution<int>(0, 65535)(rng));
    case 1:
      return g.rt.mouse_down(f, {"Label1"}, 1 << (rng() % 3), 10, 10);
    case 2:
      return g.rt.mouse_move(f, {"Label1"}, 1, std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng), 5);
    case 3:
      return g.rt.click(f, {"Label2"});
    default: {
      namespace key = forms::key;
      static constexpr int kKeys[] = {key::left, key::right, key::right, key::z, key::x, key::a};
      return g.rt.key_down(kKeys[rng() % std::size(kKeys)]);
    }
  }
}

struct Played {
  uint64_t ticks = 0;
  int stage = 0;
  std::string end;
};

// One whole game from the title; `skill` is the share of main-loop ticks on
// which the bot decides (the rest is random input).
Played play_game(uint32_t seed, bool hard, double skill) {
  std::mt19937 rng(seed);
  // Clocks near 0, 2^31 and just short of the wrap at 2^32.
  static constexpr uint32_t kClocks[] = {0u, 0x80000000u - 30000u, 0u - 30000u};
  Harness h(kClocks[seed % 3] + rng() % 20000, seed);
  Game& g = h.game;
  if (hard)
    g.rt.click(g.form4, {"Command1", 1});
  else
    g.rt.key_down(rng() % 2 ? forms::key::space : forms::key::enter);
  const uint64_t start = g.rt.gated_ticks();
  std::vector<forms::ControlRef> refs;
  while (!g.rt.ended()) {
    const uint64_t ticks = g.rt.gated_ticks() - start;
    forms::Screen* screen = g.rt.on_view();
    if (ticks >= kGameTicksMax) {
      g.rt.close(*screen);
      break;
    }
    if (screen == &g.form1 && rng() % 100 == 0) g.rt.click(g.form1, {"Command1"});  // Skip
    if (screen == &g.form3 && rng() % 60 == 0) {
      rng() % 4 ? g.rt.click(g.form3, {"Command1"}) : g.rt.close(g.form3);
      break;
    }
    if (screen == &g.form2) {
      const bool running = g.form2.c().Timer1.Enabled;
      if (!running && rng() % 30 == 0) g.rt.click(g.form2, {"Label2"});  // a pause ends sooner or later
      if (running && std::uniform_real_distribution<double>(0, 1)(rng) < skill) {
        if (const auto key = bot::bot_key(g)) g.rt.key_down(*key);
      } else if (rng() % 4 == 0) {
        poke(g, rng);
      }
    }
    // Mostly a tick at a time; now and then (and always while paused, when
    // no timer is on) a wait the gate may turn away.
    if (rng() % 8 == 0 || !g.rt.next_due())
      h.wait(std::uniform_int_distribution<int>(1, 60)(rng));
    else
      h.ticks(1);
    check_invariants(g, refs);
    if (testing::Test::HasFatalFailure()) break;
  }
  return {g.rt.gated_ticks() - start, g.m.Stage, g.rt.ended() ? "ended" : "stopped"};
}

class WholeGames : public testing::TestWithParam<int> {};

TEST_P(WholeGames, KeepTheirInvariantsAfterEveryTick) {
  const int shard = GetParam();
  const uint64_t share = total_ticks() / kShards;
  ASSERT_GT(share, 0u) << "ZAPPOLO_SOAK_TICKS must be a whole number of at least " << kShards;
  static constexpr double kSkills[] = {0.98, 0.9, 0.5, 0.0};
  uint64_t ticks = 0;
  int games = 0, best = 0;
  while (ticks < share) {
    const uint32_t seed = static_cast<uint32_t>(shard * 100000 + games);
    const bool hard = (shard + games) % 2 == 1;
    const double skill = kSkills[games % std::size(kSkills)];
    SCOPED_TRACE("shard seed " + std::to_string(seed) + (hard ? " hard" : " easy") + " skill " +
                 std::to_string(skill));
    const Played p = play_game(seed, hard, skill);
    if (HasFatalFailure()) return;
    ASSERT_EQ(p.end, "ended");
    ticks += p.ticks;
    best = std::max(best, p.stage);
    ++games;
  }
  std::printf("soak shard %d: %d games, %llu gated ticks, best stage %d\n", shard, games,
              static_cast<unsigned long long>(ticks), best);
}

INSTANTIATE_TEST_SUITE_P(Shards, WholeGames, testing::Range(0, kShards));

}  // namespace

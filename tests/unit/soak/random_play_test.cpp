// Long runs of random input through the whole game: whatever a player does —
// mashing keys, pausing through scrolls, stage clears and the fade, dragging
// the pointer far off the strip — the game keeps its numbers in range and
// never crashes (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "game/screens/stage/stage_codes.h"
#include "support/harness.h"

namespace {

void check_invariants(Game& g) {
  const Module1& m = g.m;
  ASSERT_GE(m.Stage, 1);
  ASSERT_LE(m.Stage, 14);
  ASSERT_LE(m.Room, 17);
  ASSERT_GE(m.Score, 0);
  ASSERT_GE(m.Life, 0);
  ASSERT_LE(m.Life, 6);
  if (g.rt.on_view() != &g.form2) return;
  for (int i = 0; i <= m.EnemyTop; ++i) {
    ASSERT_GE(g.form2.EnemyPose[i], stage::slot::walk_right_1);
    ASSERT_LE(g.form2.EnemyPose[i], stage::slot::nothing);
  }
  ASSERT_GE(g.form2.Pose, stage::slot::walk_right_1);
  ASSERT_LT(g.form2.Pose, stage::slot::count);
}

// One random thing a player might do on the stage screen.
void poke(Game& g, std::mt19937& rng) {
  Form2& f = g.form2;
  switch (rng() % 8) {
    case 0:
      g.rt.key_down(std::uniform_int_distribution<int>(0, 65535)(rng));
      break;
    case 1:
      g.rt.mouse_down(f, {"Label1"}, forms::mouse::left << (rng() % 3), 10, 10);
      break;
    case 2:
      g.rt.mouse_move(f, {"Label1"}, 1, std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng), 5);
      break;
    case 3:
      g.rt.click(f, {"Label2"});
      break;
    default: {
      using namespace forms::key;
      static constexpr int kKeys[] = {left, right, right, right, z, z, x, a};
      g.rt.key_down(kKeys[rng() % std::size(kKeys)]);
    }
  }
}

// Mostly what a fair player does: lunge at an enemy close ahead, otherwise
// walk right; so runs reach the scrolls, the stage clears and the fade.
void play(Game& g) {
  Form2& f = g.form2;
  const auto& k = f.c();
  for (int i = 0; i <= g.m.EnemyTop; ++i) {
    const float ahead = k.MON[i].Left + 360 - k.MY0.Left;
    if (f.EnemyAct[i] >= stage::kWalking && ahead >= 0 && ahead <= 900) return g.rt.key_down(forms::key::z);
  }
  g.rt.key_down(forms::key::right);
}

}  // namespace

TEST(Soak, RandomPlayKeepsTheGameInRange) {
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    Harness h(4294960000u + seed, seed);  // the clock wraps past 2^32 on the way
    std::mt19937 rng(seed);
    Game& g = h.game;
    g.rt.key_down(seed % 2 ? forms::key::space : forms::key::tab);
    g.rt.key_down(forms::key::enter);
    for (int step = 0; step < 40000 && !g.rt.ended(); ++step) {
      forms::Screen* screen = g.rt.on_view();
      if (screen == &g.form1 && rng() % 50 == 0) g.rt.click(g.form1, {"Command1"});
      if (screen == &g.form2) rng() % 6 == 0 ? poke(g, rng) : play(g);
      // Mostly walking on; a paused game resumes sooner or later.
      if (screen == &g.form2 && !g.form2.c().Timer1.Enabled && rng() % 40 == 0)
        g.rt.click(g.form2, {"Label2"});
      if (screen == &g.form3) break;
      h.wait(std::uniform_int_distribution<int>(1, 120)(rng));
      check_invariants(g);
      if (HasFatalFailure()) return;
    }
    std::printf("seed %u: stage %d room %d score %d, %llu gated ticks, ended on %s\n", seed, g.m.Stage,
                g.m.Room, g.m.Score, static_cast<unsigned long long>(g.rt.gated_ticks()),
                g.rt.on_view() ? std::string(g.rt.on_view()->name()).c_str() : "nothing");
  }
}

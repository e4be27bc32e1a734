// A stage screen reached directly, as the story screen's game start and the
// blinds would leave it, plus shorthands for the stage's controls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "game/screens/stage/stage_codes.h"
#include "support/harness.h"

namespace slot = stage::slot;

class StageTest : public ::testing::Test {
 protected:
  // Starts a new game on the stage screen with enemies 0..enemy_top.
  void start(int16_t enemy_top = 4, int16_t stage = 1) {
    game_start(h.game.m, h.game.rt);
    h.game.m.EnemyTop = enemy_top;
    h.game.m.Stage = stage;
    h.game.rt.Unload(h.game.form4);
    h.game.rt.Show(h.game.form2);
  }
  // Starts a stage with the opening scroll skipped: the man stands at `left`
  // and every enemy is parked far to the right, out of the way.
  void start_in_room(float left = 1500, int16_t stage = 1, int16_t enemy_top = 4) {
    start(enemy_top, stage);
    k().MY0.Left = left;
    park_enemies();
  }
  void park_enemies() {
    for (auto& mon : k().MON) mon.Left = 100000;
  }
  // Puts enemy i with its centre at x.
  void enemy_centre_at(int i, float x) { k().MON[static_cast<size_t>(i)].Left = x - 360; }
  // The stage screen reloaded for the next stage, as a stage clear does.
  void reload() {
    h.game.rt.Unload(f());
    h.game.rt.Show(f());
  }
  void tick() { ASSERT_TRUE(h.ticks(1)); }
  void key(int code) { h.game.rt.key_down(code); }
  const forms::Picture* slot(int n) { return k().sd[static_cast<size_t>(n)].Picture; }

  Form2& f() { return h.game.form2; }
  Form2Controls& k() { return h.game.form2.c(); }
  Module1& m() { return h.game.m; }

  Harness h;
};

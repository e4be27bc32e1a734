// A game put straight onto the result screen with a given score.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "support/harness.h"
#include "support/screen_vars.h"

inline void show_result(Harness& h, int32_t score) {
  h.game.m.Score = score;
  h.game.rt.Unload(h.game.form4);
  h.game.rt.Show(h.game.form3);
}

class ResultTest : public ::testing::Test {
 protected:
  ResultTest() { show_result(h, 0); }
  Form3Controls& k() { return h.game.form3.c(); }
  long long pulse_tick() { return ScreenVars(h.game.form3)["PulseTick"]; }

  Harness h;
};

// A game advanced from the title into the story screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "forms/runtime.h"
#include "support/harness.h"
#include "support/screen_vars.h"

class StoryTest : public ::testing::Test {
 protected:
  StoryTest() { h.game.rt.key_down(forms::key::space); }

  Form1& story() { return h.game.form1; }
  Form1Controls& k() { return h.game.form1.c(); }
  long long var(const std::string& name) { return ScreenVars(story())[name]; }
  // What the blinds drew on the story screen so far.
  const std::vector<forms::Box>& boxes() { return std::as_const(story()).surface().boxes; }
  void skip() { h.game.rt.click(story(), {"Command1"}); }
  // Plays gated ticks until the script has run `n` of them in all.
  void play_to(long long n) {
    ASSERT_TRUE(h.step_until(500, [&] { return var("StoryTick") >= n; }));
    ASSERT_EQ(var("StoryTick"), n);
  }
  static std::string name_of(const forms::Picture* p) { return p ? p->name : "(none)"; }

  Harness h;
};

/*
 * Checks that Skip ends the script from wherever it stands without disturbing what is on screen. A
 * click sets StoryTick to 440, so the next gated tick is number 441, which stops Timer1 and starts
 * the blinds. The tests skip before the first tick, at ticks around each visibility change, and
 * repeatedly, then follow the screen through the blinds steps.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "story/story_fixture.h"

namespace {

TEST_F(StoryTest, SkipBeforeTheFirstTickStopsTheScriptThereAndTheHeroNeverMoves) {
  skip();
  EXPECT_EQ(var("StoryTick"), 440);
  ASSERT_TRUE(h.ticks(1));
  EXPECT_EQ(var("StoryTick"), 441);
  EXPECT_FALSE(k().Timer1.Enabled);
  EXPECT_TRUE(k().Timer2.Enabled);
  // Through the first two blinds steps nobody moves.
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(k().aa.Left, 3360);
    EXPECT_EQ(k().aa.Top, 1920);
    EXPECT_EQ(k().sds.Left, 4560);
    EXPECT_EQ(name_of(k().aa.Picture), "man_walk_left_1");
    // Two waits give two blinds steps; a third would unload the story screen being read.
    if (step < 2) h.wait(100);
  }
}

struct SkipCase {
  long long skip_at;  // gated ticks played before Skip
  bool sign_visible, balloon_visible;
};

// Skip freezes visibility as the script left it.
class SkipFreezes : public StoryTest, public ::testing::WithParamInterface<SkipCase> {};

// The tick after Skip must not invert the sign once more: skipping at 261 keeps it visible, at 262
// hidden. The balloon is visible from tick 191 and gone again at 331.
TEST_P(SkipFreezes, VisibilityStaysForTheRestOfTheStory) {
  const SkipCase& s = GetParam();
  play_to(s.skip_at);
  skip();
  ASSERT_TRUE(h.ticks(1));
  ASSERT_FALSE(k().Timer1.Enabled);
  for (int step = 0; step < 3; ++step) {
    EXPECT_EQ(k().Image1.Visible, s.sign_visible);
    EXPECT_EQ(k().aa00.Visible, s.balloon_visible);
    if (step < 2) h.wait(100);
  }
}

INSTANTIATE_TEST_SUITE_P(Story, SkipFreezes,
                         ::testing::Values(SkipCase{190, false, false}, SkipCase{191, false, true},
                                           SkipCase{261, true, true}, SkipCase{262, false, true},
                                           SkipCase{329, true, true}, SkipCase{330, false, true},
                                           SkipCase{331, false, false}));

// Everything of the story screen the player can see, plus when it ends.
std::string seen(Harness& h) {
  std::ostringstream out;
  Form1& f = h.game.form1;
  // Controls are read only while the screen is loaded; afterwards the text tells which screen took
  // over and the final offset.
  if (!f.loaded()) {
    out << "unloaded, on view " << (h.game.rt.on_view() ? h.game.rt.on_view()->name() : "none")
        << " BlindsOffset " << ScreenVars(f)["BlindsOffset"];
    return out.str();
  }
  const auto& c = f.c();
  out << c.aa.Left << ',' << c.aa.Top << ' ' << c.sds.Left << ' ' << c.aa00.Top << ' ' << c.aa00.Visible
      << c.Image1.Visible << ' ' << c.Timer1.Enabled << c.Timer2.Enabled << ' '
      << std::as_const(f).surface().boxes.size() << ' ' << (c.aa.Picture ? c.aa.Picture->name : "") << ' '
      << (c.sds.Picture ? c.sds.Picture->name : "");
  return out.str();
}

TEST(StorySkip, FurtherSkipsChangeNothingThatIsSeen) {
  // Both games start with the same clock and seed, so the extra clicks are the only difference
  // between them.
  Harness once, often;
  for (Harness* h : {&once, &often}) {
    h->game.rt.key_down(forms::key::space);
    ASSERT_TRUE(h->ticks(100));
    h->game.rt.click(h->game.form1, {"Command1"});
  }
  // A second Skip before the tick that stops the script.
  often.game.rt.click(often.game.form1, {"Command1"});
  // Step 0 stops the script, steps 1 to 3 are the blinds, and step 4 compares the games once more
  // after the unload.
  for (int step = 0; step < 5; ++step) {
    for (Harness* h : {&once, &often}) {
      if (step == 0)
        ASSERT_TRUE(h->ticks(1));
      else
        h->wait(100);  // one blinds step
    }
    EXPECT_EQ(seen(once), seen(often)) << "step " << step;
    // Skip once the script has stopped, and again during the blinds.
    if (often.game.form1.loaded()) often.game.rt.click(often.game.form1, {"Command1"});
  }
  EXPECT_FALSE(once.game.form1.loaded());
}

// The key reaches Command1 through the focus, so StoryTick jumps from 5 to 440 just as a click
// would make it.
TEST_F(StoryTest, SpaceActivatesSkipSinceItHoldsTheFocus) {
  ASSERT_TRUE(h.ticks(5));
  h.game.rt.key_down(forms::key::space);
  EXPECT_EQ(var("StoryTick"), 440);
}

}  // namespace

/*
 * Pins the state of the story screen as it stands right after the title screen opens it, before
 * any gated tick has run. The game's starting values, the window, the timers, the image order, the
 * picture holders and the script's variables are each compared with fixed numbers. The script
 * relies on several of these, above all on the order of the holders, since a pose is an index into
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "story/story_fixture.h"

namespace {

TEST_F(StoryTest, LoadRunsTheGameStartAndKeepsTheDifficulty) {
  EXPECT_EQ(h.game.rt.on_view(), &story());
  EXPECT_FALSE(h.game.form4.loaded());
  const Module1& m = h.game.m;
  EXPECT_EQ(m.Life, 6);
  EXPECT_EQ(m.LifeMax, 6);
  EXPECT_EQ(m.Score, 0);
  EXPECT_EQ(m.Stage, 1);
  EXPECT_EQ(m.DoorOdds, 8);
  EXPECT_EQ(m.CrLf, "\r\n");
  EXPECT_EQ(m.EnemyTop, 4);
}

// Uses its own Harness, because the StoryTest fixture has already left the title by the space key.
// The score of 999 is set before the click, so its return to 0 shows that the game start ran and
// left EnemyTop at 8.
TEST(StoryLoad, TheHardStartKeepsItsEnemyCount) {
  Harness h;
  h.game.m.Score = 999;
  h.game.rt.click(h.game.form4, {"Command1", 1});
  EXPECT_EQ(h.game.m.EnemyTop, 8);
  EXPECT_EQ(h.game.m.Score, 0);
}

TEST_F(StoryTest, WindowAndTimersAreAsDesigned) {
  const auto& d = story().design();
  EXPECT_EQ(story().caption(), "story");
  EXPECT_EQ(story().Width(), 4725);
  EXPECT_EQ(story().Height(), 3885);
  EXPECT_EQ(d.icon, nullptr);
  // The constant is above the int32_t maximum, so it is cast to the negative value with the same
  // bits.
  EXPECT_EQ(d.BackColor, static_cast<int32_t>(0x8000000CU));
  EXPECT_EQ(name_of(d.picture), "story_backdrop");
  EXPECT_EQ(story().focus(), (forms::ControlId{"Command1"}));
  EXPECT_EQ(k().Command1.Caption, "Skip");
  EXPECT_TRUE(k().Command1.Font.Name.empty());
  EXPECT_TRUE(k().Timer1.Enabled);
  EXPECT_EQ(k().Timer1.Interval, 15);
  EXPECT_FALSE(k().Timer2.Enabled);
  EXPECT_EQ(k().Timer2.Interval, 100);
  EXPECT_FALSE(k().Image1.Visible);
  EXPECT_FALSE(k().aa00.Visible);
  EXPECT_EQ(name_of(k().sds.Picture), "enemy_stride");
  EXPECT_EQ(name_of(k().aa.Picture), "man_walk_left_1");
}

TEST_F(StoryTest, ImagesStackHeroAtTheBack) {
  // The list runs from front to back, which puts aa, the hero, last.
  const std::vector<forms::ControlId> want = {{"Image1"}, {"sds"}, {"aa00"}, {"aa"}};
  const auto got = story().stacking();
  EXPECT_EQ(std::vector<forms::ControlId>(got.begin(), got.end()), want);
}

TEST_F(StoryTest, HoldersLieInTwoRowsBelowTheClientArea) {
  const char* pictures[] = {"man_walk_left_1", "man_walk_left_2",   "man_squat",        "man_sit_alarmed",
                            "man_sit_squint",  "man_sit_wide_eyed", "man_walk_right_1", "man_walk_right_2",
                            "man_strike",      "man_arms_out",      "enemy_stride",     "enemy_stand"};
  for (size_t n = 0; n < 12; ++n) {
    const forms::Image& s = k().sd[n];
    const float size = n == 0 ? 500 : 495;
    // Eight holders to a row: holder 9 lies at 480, 4320. At 495 wide on a 480 pitch, neighbours
    // overlap by 15.
    EXPECT_EQ(s.Left, 480.0f * static_cast<float>(n % 8)) << n;
    EXPECT_EQ(s.Top, n < 8 ? 3840 : 4320) << n;
    EXPECT_EQ(s.Width, size) << n;
    EXPECT_EQ(s.Height, size) << n;
    EXPECT_EQ(s.BorderStyle, forms::Border::single) << n;
    if (s.Picture) {
      EXPECT_EQ(s.Picture->name, pictures[n]) << n;
    }
  }
}

TEST_F(StoryTest, TheDumpListsEveryStoryVariableAtZero) {
  const ScreenVars v(story());
  // The size check makes a newly added variable fail here until it is listed below.
  EXPECT_EQ(v.size(), 8u);
  for (const char* name :
       {"StoryTick", "HeroPose", "HeroDx", "HeroDy", "ActorPose", "ActorDx", "BobOffset", "BlindsOffset"})
    EXPECT_EQ(v[name], 0) << name;
}

}  // namespace

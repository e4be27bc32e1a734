/*
 * Plays the story script by gated ticks and checks where the figures stand, which pictures they
 * show and what is visible. StoryTick counts the ticks played, and play_to steps until it reaches
 * a given value, so each parameter names the state after that many ticks. Tick 441 ends the script
 * by turning Timer1 off and Timer2 on, which hands over to the blinds.
 */
#include <gtest/gtest.h>

#include "story/story_fixture.h"

namespace {

TEST_F(StoryTest, TheFirstTwoGatedTicksSetSlotsAndBob) {
  ASSERT_TRUE(h.ticks(1));
  EXPECT_EQ(var("StoryTick"), 1);
  EXPECT_EQ(name_of(k().aa.Picture), "man_walk_left_1");
  // Compares pointers: the figure must show the holder's own picture, not merely one of the same
  // name.
  EXPECT_EQ(k().aa.Picture, k().sd[0].Picture);
  EXPECT_EQ(name_of(k().sds.Picture), "enemy_stand");
  EXPECT_EQ(k().sds.Picture, k().sd[11].Picture);
  EXPECT_EQ(k().aa00.Top, 1080);

  ASSERT_TRUE(h.ticks(1));
  EXPECT_EQ(name_of(k().sds.Picture), "enemy_stride");
  EXPECT_EQ(k().sds.Picture, k().sd[10].Picture);
  EXPECT_EQ(k().aa00.Top, 1110);
  ASSERT_TRUE(h.ticks(1));
  EXPECT_EQ(k().aa00.Top, 1080);
}

TEST_F(StoryTest, OnlyGatedTimer1EventsPlayTheScript) {
  h.wait(1000);  // some 66 Timer1 events, at most 20 of them gated
  EXPECT_GT(var("StoryTick"), 0);
  // Timer1 events that fail the gate must not advance the script, so the two counts have to agree
  // exactly.
  EXPECT_EQ(var("StoryTick"), static_cast<long long>(h.game.rt.gated_ticks()));
}

struct Place {
  long long story_tick;  // gated ticks played
  float hero_left, hero_top, actor_left;
};

// Where the hero and the enemy stand at the end of each scene range.
class ScenePlaces : public StoryTest, public ::testing::WithParamInterface<Place> {};

TEST_P(ScenePlaces, HeroAndEnemyReachTheirPlaces) {
  const Place& p = GetParam();
  play_to(p.story_tick);
  EXPECT_EQ(k().aa.Left, p.hero_left);
  EXPECT_EQ(k().aa.Top, p.hero_top);
  EXPECT_EQ(k().sds.Left, p.actor_left);
  EXPECT_EQ(k().sds.Top, 1920);
}

// Ticks 10 to 60 take the hero from 3360 to 860, an average of 50 a tick. From 70 to 100 he rises
// 1500 and by 130 he is back down. The enemy covers 2100 between 190 and 260, or 30 a tick. Tick
// 441 moves nobody.
INSTANTIATE_TEST_SUITE_P(Story, ScenePlaces,
                         ::testing::Values(Place{10, 3360, 1920, 4560}, Place{60, 860, 1920, 4560},
                                           Place{70, 760, 1920, 4560}, Place{100, 460, 420, 4560},
                                           Place{130, 160, 1920, 4560}, Place{190, 160, 1920, 4560},
                                           Place{260, 160, 1920, 2460}, Place{330, 160, 1920, 2460},
                                           Place{390, -140, 1920, 2460}, Place{440, 1110, 1920, 2460},
                                           Place{441, 1110, 1920, 2460}));

struct Pose {
  long long story_tick;
  int hero_pose;
  const char* picture;
};

class HeroPoses : public StoryTest, public ::testing::WithParamInterface<Pose> {};

TEST_P(HeroPoses, HeroShowsTheSlotOfHisScene) {
  const Pose& p = GetParam();
  play_to(p.story_tick);
  EXPECT_EQ(var("HeroPose"), p.hero_pose);
  EXPECT_EQ(name_of(k().aa.Picture), p.picture);
  // HeroPose is the holder index itself; at() throws if the script ever leaves the array's range.
  EXPECT_EQ(k().aa.Picture, k().sd.at(static_cast<size_t>(p.hero_pose)).Picture);
}

// Pairs such as 60 and 61, 130 and 131, or 330 and 331 straddle a change of scene. While he walks
// the pose alternates by tick: even ticks show slot 0 or 6, odd ones slot 1 or 7.
INSTANTIATE_TEST_SUITE_P(Story, HeroPoses,
                         ::testing::Values(Pose{10, 0, "man_walk_left_1"}, Pose{11, 1, "man_walk_left_2"},
                                           Pose{12, 0, "man_walk_left_1"}, Pose{59, 1, "man_walk_left_2"},
                                           Pose{60, 0, "man_walk_left_1"}, Pose{61, 3, "man_sit_alarmed"},
                                           Pose{130, 3, "man_sit_alarmed"}, Pose{131, 4, "man_sit_squint"},
                                           Pose{161, 5, "man_sit_wide_eyed"},
                                           Pose{330, 5, "man_sit_wide_eyed"},
                                           Pose{331, 6, "man_walk_right_1"}, Pose{391, 7, "man_walk_right_2"},
                                           Pose{392, 6, "man_walk_right_1"},
                                           Pose{440, 6, "man_walk_right_1"}));

TEST_F(StoryTest, WithoutSkipTheScriptStopsOnThe441stGatedTick) {
  play_to(440);
  EXPECT_TRUE(k().Timer1.Enabled);
  EXPECT_FALSE(k().Timer2.Enabled);
  ASSERT_TRUE(h.ticks(1));
  EXPECT_EQ(var("StoryTick"), 441);
  EXPECT_FALSE(k().Timer1.Enabled);
  EXPECT_TRUE(k().Timer2.Enabled);
  EXPECT_FALSE(k().Image1.Visible);  // inverted 70 times
  EXPECT_FALSE(k().aa00.Visible);
  EXPECT_EQ(h.game.rt.gated_ticks(), 441u);
}

// The blinking covers ticks 261 to 330. The first inversion shows the sign and the seventieth
// hides it, so an even number of inversions leaves it hidden for the rest of the script.
TEST_F(StoryTest, TheSignBlinksEveryTickOfScenes26To32) {
  play_to(260);
  EXPECT_FALSE(k().Image1.Visible);
  for (int i = 0; i < 70; ++i) {
    ASSERT_TRUE(h.ticks(1));
    EXPECT_EQ(k().Image1.Visible, i % 2 == 0) << "blink tick " << i;
  }
}

TEST_F(StoryTest, BobTopAlternatesEvenWhileTheBalloonIsHidden) {
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(h.ticks(1));
    EXPECT_FALSE(k().aa00.Visible);
    EXPECT_EQ(k().aa00.Top, i % 2 == 0 ? 1080 : 1110);
    // Top is set from the offset before it flips, so the two are one tick apart: the first tick
    // places the balloon at 1080 + 0 and leaves 30, the next places it at 1080 + 30 and leaves 0.
    EXPECT_EQ(var("BobOffset"), i % 2 == 0 ? 30 : 0);
  }
}

}  // namespace

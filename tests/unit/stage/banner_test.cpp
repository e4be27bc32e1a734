// The combo banner, started by the main loop when the hit count changes.
#include <string>
#include <vector>

#include "stage_fixture.h"

namespace {

// Plays lunges through the main loop and watches the banner control coo slide in from its parked
// place at -1170 and back out again. A rise in f().Hits sets the caption and restarts the counter
// f().Banner, from which conb() picks each tick's step. Two tests leave the loop out and call
// conb() directly to pin down those steps and the counter's upper limit. Others check what a
// pause, a chained lunge or a reload does to a banner under way.
class BannerTest : public StageTest {
 protected:
  void SetUp() override { start_in_room(2000); }
  // An enemy placed so the lunge of the next tick reaches it.
  void enemy_in_reach(int i) { enemy_centre_at(i, 2400); }
};

TEST_F(BannerTest, OneHitShowsTheBannerRunningEighteenTicks) {
  key(forms::key::z);
  enemy_in_reach(0);
  std::vector<float> lefts;
  // Six steps of 400, three of 100 and the same back make 18 moves; the last two ticks show that
  // the banner stays parked.
  for (int t = 0; t < 20; ++t) {
    tick();
    if (t == 0) {
      EXPECT_EQ(k().coo.Caption, "1HITs!");
    }
    lefts.push_back(k().coo.Left);
  }
  const std::vector<float> expected = {-770, -370, 30,  430, 830, 1230, 1330, 1430,  1530,  1430,
                                       1330, 1230, 830, 430, 30,  -370, -770, -1170, -1170, -1170};
  EXPECT_EQ(lefts, expected);
}

TEST_F(BannerTest, HitsOnThreeTicksRestartTheBannerWithTheCount) {
  key(forms::key::z);
  tick();  // Pose 2 from here on
  std::vector<std::string> captions;
  for (int t = 0; t < 3; ++t) {
    enemy_centre_at(t, k().MY0.Left + 360);
    tick();
    captions.push_back(k().coo.Caption);
    EXPECT_EQ(k().coo.Left, -770) << t;  // restarted from the parked place
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"1HITs!", "2HITs!", "3HITs!"}));
}

TEST_F(BannerTest, TwoHitsInOneTickSkipANumber) {
  key(forms::key::z);
  tick();
  enemy_centre_at(0, k().MY0.Left + 300);
  enemy_centre_at(1, k().MY0.Left + 400);
  tick();
  EXPECT_EQ(f().Hits, 2);
  EXPECT_EQ(k().coo.Caption, "2HITs!");
}

TEST_F(BannerTest, ChainedLungeCarriesTheCount) {
  key(forms::key::z);
  tick();
  enemy_centre_at(0, k().MY0.Left + 300);
  enemy_centre_at(1, k().MY0.Left + 400);
  tick();
  park_enemies();
  // The lunge is over by tick 9, and an idle tick 10 would clear Hits, so a later request would
  // count from one again.
  for (int t = 3; t <= 9; ++t) tick();
  key(forms::key::z);  // arrives after tick 9: the next lunge starts on tick 10
  tick();
  enemy_centre_at(2, k().MY0.Left + 360);
  tick();
  EXPECT_EQ(k().coo.Caption, "3HITs!");
}

TEST_F(BannerTest, HitCountFallingBackToZeroStartsNoBanner) {
  key(forms::key::z);
  tick();
  enemy_centre_at(0, k().MY0.Left + 360);
  tick();
  park_enemies();
  for (int t = 3; t <= 10; ++t) tick();
  EXPECT_EQ(f().Hits, 0);  // cleared in the normal state
  // The hit on tick 2 restarts the counter at 15 and ticks 2 to 10 each add one; a second start
  // when Hits fell to zero would leave a smaller number.
  EXPECT_EQ(f().Banner, 15 + 9);
  EXPECT_EQ(k().coo.Caption, "1HITs!");
}

TEST_F(BannerTest, PauseFreezesTheBanner) {
  key(forms::key::z);
  tick();
  enemy_centre_at(0, k().MY0.Left + 360);
  tick();
  tick();
  key(forms::key::a);
  const float left = k().coo.Left;
  h.wait(3000);
  EXPECT_EQ(k().coo.Left, left);
}

TEST_F(BannerTest, ConbStepsByTheBannerCounter) {
  struct Row {
    int16_t banner;
    float step;
  };
  const Row rows[] = {{14, 0},    {15, 400},  {20, 400},  {21, 100}, {23, 100}, {24, -100},
                      {26, -100}, {27, -400}, {32, -400}, {33, 0},   {200, 0}};
  for (const auto& r : rows) {
    f().Banner = r.banner;
    k().coo.Left = 0;
    f().conb();
    EXPECT_EQ(k().coo.Left, r.step) << r.banner;
    EXPECT_EQ(f().Banner, r.banner + 1);
  }
}

TEST_F(BannerTest, BannerCountStopsBeforeLeavingSixteenBits) {
  f().Banner = 30000;
  f().conb();
  EXPECT_EQ(f().Banner, 30000);
  EXPECT_EQ(k().coo.Left, -1170);
}

TEST_F(BannerTest, NextStageParksAnInterruptedBanner) {
  key(forms::key::z);
  tick();
  enemy_centre_at(0, k().MY0.Left + 360);
  tick();
  tick();
  reload();
  // Two ticks of banner had brought it to -370, so it is the reload that parks it.
  EXPECT_EQ(k().coo.Left, -1170);
  EXPECT_EQ(k().coo.Caption, "HITs!");
  EXPECT_EQ(f().Banner, stage::kBannerAtRest);
}

}  // namespace

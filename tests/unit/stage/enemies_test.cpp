// The enemies' step: hits, contacts, score, phases and the left edge.
#include <vector>

#include "stage_fixture.h"

namespace {

// Calls cpu(), the enemies' step, directly instead of through the main loop, after setting the
// man's state and the enemies' places by hand. The man's Pose decides whether the step can strike
// an enemy, and his Act whether an enemy can cost him a life. The step also carries enemies
// through walking, reeling, blinking and re-entry, so tests that loop over cases put phases, lives
// or counts back before the next pass. The man's left edge is at 2000, which puts his centre at
// 2360.
class EnemiesTest : public StageTest {
 protected:
  void SetUp() override {
    start_in_room(2000);
    f().Act = stage::kWalking;
  }
  // One enemy step with the man shown lunging.
  void lunging_step() {
    f().Pose = slot::strike;
    f().cpu();
  }
};

struct Edge {
  float centre;  // enemy centre relative to the man's left edge
  bool hit;
};

// The man is 720 wide, so centres from 0 to 720 count and half a unit outside either end misses.
// These bounds hold only if the check uses the enemy's place before the step moves it.
TEST_F(EnemiesTest, LungeHitsAnEnemyWhoseCentreIsWithinTheManBothEndsIncluded) {
  const Edge cases[] = {{-0.5f, false}, {0, true}, {360, true}, {720, true}, {720.5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.centre);
    park_enemies();
    // The previous pass may have left this enemy reeling, and the case needs a walking one.
    f().EnemyAct[0] = stage::kWalking;
    f().Hits = 0;
    enemy_centre_at(0, 2000 + c.centre);
    f().Act = 10;  // lunging: no contact
    lunging_step();
    EXPECT_EQ(f().EnemyAct[0], c.hit ? 11 : stage::kWalking + 1);
    EXPECT_EQ(f().Hits, c.hit ? 1 : 0);
  }
}

TEST_F(EnemiesTest, ContactWhenTheManCentreIsWithinTheEnemyBothEndsIncluded) {
  const Edge cases[] = {{-0.5f, false}, {0, true}, {720, true}, {720.5f, false}};
  // Here `centre` is the man's centre relative to the enemy's left edge.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.centre);
    park_enemies();
    m().Life = 6;
    f().Act = stage::kWalking;
    f().Pose = slot::walk_right_1;
    // For a centre of 720 this gives 1640, which puts the enemy's right edge exactly on the man's
    // centre at 2360.
    k().MON[0].Left = 2360 - c.centre;
    f().cpu();
    EXPECT_EQ(m().Life, c.hit ? 5 : 6);
    EXPECT_EQ(f().Act, c.hit ? 20 : stage::kWalking);
  }
}

TEST_F(EnemiesTest, OnlyWalkingEnemiesTouchAndOnlyANormalManIsTouched) {
  enemy_centre_at(0, 2360);
  f().EnemyAct[0] = 12;  // blinking
  f().cpu();
  EXPECT_EQ(m().Life, 6);
  f().EnemyAct[0] = stage::kWalking;
  f().Act = stage::kWalking - 1;  // recovering
  f().cpu();
  EXPECT_EQ(m().Life, 6);
}

TEST_F(EnemiesTest, TwoEnemiesOverTheManCostOneLife) {
  enemy_centre_at(0, 2360);
  enemy_centre_at(1, 2300);
  f().cpu();
  EXPECT_EQ(m().Life, 5);
  // The first contact takes Act to 20, which is no longer the normal state, so the second enemy
  // finds a man it cannot touch.
  EXPECT_EQ(f().Act, 20);
}

TEST_F(EnemiesTest, AHitEnemyCannotTouchInTheSameTick) {
  enemy_centre_at(0, 2360);
  // With Act normal a contact would be possible, so only the enemy's new phase keeps the life from
  // being lost.
  f().Act = stage::kWalking;
  lunging_step();
  EXPECT_EQ(f().EnemyAct[0], 11);
  EXPECT_EQ(m().Life, 6);
}

struct Award {
  int16_t stage;
  int16_t hits_before;
};

TEST_F(EnemiesTest, EachHitPaysStageTimesTenToThirteenPlusTenTimesTheCount) {
  const Award cases[] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}, {14, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stage << "/" << c.hits_before);
    m().Stage = c.stage;
    // The award contains a random draw, so it is repeated 30 times and held against its bounds: a
    // sixth hit in stage 14 pays from 140 + 60 to 182 + 60.
    for (int draw = 0; draw < 30; ++draw) {
      park_enemies();
      f().EnemyAct[0] = stage::kWalking;
      f().Hits = c.hits_before;
      enemy_centre_at(0, 2360);
      m().Score = 1000;
      lunging_step();
      const int count = c.hits_before + 1;
      EXPECT_EQ(f().Hits, count);
      EXPECT_GE(m().Score, 1000 + 10 * c.stage + 10 * count);
      EXPECT_LE(m().Score, 1000 + 13 * c.stage + 10 * count);
    }
  }
}

TEST_F(EnemiesTest, ThreeHitsInOneStepCountUpAndPayInTurn) {
  m().Stage = 2;
  m().Score = 0;
  for (int i = 0; i < 3; ++i) enemy_centre_at(i, 2360);
  lunging_step();
  EXPECT_EQ(f().Hits, 3);
  // 2(10 + 3r) + 10, + 20, + 30 for three draws r in [0, 1).
  EXPECT_GE(m().Score, 3 * 20 + 60);
  EXPECT_LE(m().Score, 3 * 26 + 60);
}

TEST_F(EnemiesTest, HitCountStopsWhereTenTimesItStillFits) {
  // Ten times 3276 is 32760, which fits in sixteen bits, while 3277 would give 32770; the hit is
  // still paid although the count stays.
  f().Hits = 3276;
  enemy_centre_at(0, 2360);
  m().Score = 0;
  lunging_step();
  EXPECT_EQ(f().Hits, 3276);
  EXPECT_GE(m().Score, 32760 + 10);
}

TEST_F(EnemiesTest, KnockedBlinkingAndReentryWithTheDrift) {
  enemy_centre_at(0, 2360);
  const float start_left = k().MON[0].Left;
  lunging_step();  // the tick of the hit
  f().Pose = slot::walk_right_1;
  f().Act = 10;  // keep the man out of it
  std::vector<int16_t> poses = {f().EnemyPose[0]};
  std::vector<float> lefts = {k().MON[0].Left};
  for (int t = 1; t <= 9; ++t) {
    f().cpu();
    poses.push_back(f().EnemyPose[0]);
    lefts.push_back(k().MON[0].Left);
  }
  const int16_t reel = slot::enemy_reel, gone = slot::nothing;
  EXPECT_EQ(poses, (std::vector<int16_t>{reel, reel, gone, reel, gone, reel, gone, reel, gone, reel}));
  // The hit step and the nine after it, ten in all, carry the enemy 120 to the right.
  EXPECT_EQ(lefts.back(), start_left + 120);
  EXPECT_EQ(k().MON[0].Picture, slot(slot::enemy_reel));
  EXPECT_EQ(f().EnemyAct[0], 20);
  f().cpu();  // the tenth tick after the hit: back in from the right
  EXPECT_EQ(f().EnemyPose[0], slot::enemy_stride);
  EXPECT_EQ(f().EnemyAct[0], stage::kWalking + 1);
  const float jump = k().MON[0].Left - (start_left + 120);
  EXPECT_GE(jump, 3900);
  EXPECT_LE(jump, 4900);
}

TEST_F(EnemiesTest, WalkingAlternatesFramesAtTheStageSpeed) {
  m().Stage = 3;
  k().MON[0].Left = 3000;
  f().EnemyPose[0] = slot::enemy_stand;
  f().cpu();
  EXPECT_EQ(f().EnemyPose[0], slot::enemy_stride);
  EXPECT_EQ(k().MON[0].Left, 3000 - 40);
  // Enemy 0 has its step in Dx[1], one index up.
  EXPECT_EQ(f().Dx[1], -40);
  f().cpu();
  EXPECT_EQ(f().EnemyPose[0], slot::enemy_stand);
  EXPECT_EQ(k().MON[0].Picture, slot(slot::enemy_stand));
}

TEST_F(EnemiesTest, WalkingOffTheLeftEdgeRestartsFromTheRight) {
  k().MON[0].Left = -720 + 30;  // right edge at 30: the next step takes it to 0
  f().cpu();
  EXPECT_EQ(f().EnemyAct[0], 21);
  const float gone = k().MON[0].Left;
  EXPECT_EQ(gone, -720);
  f().cpu();
  EXPECT_EQ(f().EnemyPose[0], slot::enemy_stride);
  EXPECT_EQ(k().MON[0].Picture, slot(slot::enemy_stride));
  EXPECT_EQ(f().EnemyAct[0], stage::kWalking + 1);
  EXPECT_GE(k().MON[0].Left - gone, 3900);
  EXPECT_LE(k().MON[0].Left - gone, 4900);
}

TEST_F(EnemiesTest, EnemiesAboveEnemyTopAreNeverStepped) {
  for (int i = 5; i <= 8; ++i) enemy_centre_at(i, 2360);
  f().EnemyAct[5] = stage::kWalking;
  for (int t = 0; t < 5; ++t) lunging_step();
  EXPECT_EQ(f().Hits, 0);
  EXPECT_EQ(m().Life, 6);
  // Still the placed 2360 - 360, so not even the walk was applied.
  EXPECT_EQ(k().MON[5].Left, 2000);
  EXPECT_EQ(f().EnemyAct[5], stage::kWalking);
}

TEST_F(EnemiesTest, StepEndsWithTheStatusLine) {
  m().Score = 4321;
  f().cpu();
  EXPECT_EQ(k().Lab.Caption, "SCORE:04321 LIFE:6/6 STAGE:1-0/4");
}

}  // namespace

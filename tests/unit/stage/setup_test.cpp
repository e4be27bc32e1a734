// Load, the door roll and the status line.
#include "forms/numeric.h"
#include "stage_fixture.h"

namespace {

class SetupTest : public StageTest {};

TEST_F(SetupTest, LoadResetsWhatItOwns) {
  start(4, 2);
  EXPECT_EQ(m().Life, m().LifeMax);
  EXPECT_EQ(m().Room, 0);
  EXPECT_EQ(m().RoomsPerStage, 5);
  EXPECT_EQ(f().Act, stage::kWalking);
  EXPECT_EQ(f().Banner, stage::kBannerAtRest);
  EXPECT_EQ(f().Fade, 0);
  EXPECT_EQ(f().ScrollSteps, 10);
  EXPECT_EQ(f().Pose, slot::walk_right_1);
  EXPECT_EQ(k().coo.Left, -1170);
  EXPECT_EQ(k().Lab.Caption, "SCORE:00000 LIFE:6/6 STAGE:2-0/5");
}

TEST_F(SetupTest, FirstLoadStepsEnemiesFromZeroCounters) {
  start(4);
  for (int i = 0; i <= 4; ++i) {
    SCOPED_TRACE(i);
    // The walking pose formula met slot 0: |0 - 5| + 4, the crossed door.
    EXPECT_EQ(f().EnemyPose[i], slot::door_taken);
    EXPECT_EQ(k().MON[i].Picture, slot(slot::door_taken));
    EXPECT_EQ(f().EnemyAct[i], 200);
  }
}

// The same Form2 object is unloaded and shown again, so act values set here are still there when
// the load steps the enemies. Act 10 leaves enemy 0 at 5760 + 20 and act 14 leaves enemy 1 at 6600
// + 10; both counters return to walking only after that step.
TEST_F(SetupTest, ReloadStepsEnemiesFromThePreviousStageBeforeResetting) {
  start(4);
  f().EnemyAct[0] = 10;  // knocked away when the stage ended
  f().EnemyAct[1] = 14;  // blinking
  // A visible pose, so that the empty picture expected below must come from the blink.
  f().EnemyPose[1] = slot::enemy_reel;
  f().Act = 20;
  reload();
  EXPECT_EQ(k().MON[0].Left, 5760 + 20);
  EXPECT_EQ(k().MON[0].Picture, slot(slot::enemy_reel));
  EXPECT_EQ(k().MON[1].Left, 6600 + 10);
  EXPECT_EQ(k().MON[1].Picture, slot(slot::nothing));
  EXPECT_EQ(f().EnemyAct[0], stage::kWalking);
  EXPECT_EQ(f().EnemyAct[1], stage::kWalking);
  EXPECT_EQ(f().Act, stage::kWalking);
}

TEST_F(SetupTest, EasyLeavesTheLastFourEnemiesAlone) {
  start(4);
  const float design[] = {7200, 6840, 6360, 7560};
  // EnemyTop is 4 and inclusive, so 200 ticks step enemies 0 to 4 while 5 to 8 keep their starting
  // values.
  for (int i = 0; i < 200; ++i) tick();
  for (int i = 5; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(k().MON[i].Left, design[i - 5]);
    EXPECT_EQ(f().EnemyAct[i], 0);
    EXPECT_EQ(f().EnemyPose[i], 0);  // never stepped
  }
}

TEST_F(SetupTest, DoorsShowTheirRolledState) {
  start();
  for (int round = 0; round < 20; ++round) {
    f().doo();
    for (int i = 0; i < 5; ++i) {
      // Asserted, not just expected, because the value goes into the slot index on the next line.
      ASSERT_TRUE(f().Door[i] == 0 || f().Door[i] == 1);
      EXPECT_EQ(k().KKKK[i].Picture, slot(slot::door_free + f().Door[i]));
    }
  }
}

TEST_F(SetupTest, DoorOddsOfOneOccupiesEveryStall) {
  start();
  // Set after start(), whose game start puts the odds at 8.
  m().DoorOdds = 1;
  f().doo();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f().Door[i], 1);
}

struct ScoreField {
  int32_t score;
  const char* field;
};

TEST_F(SetupTest, StatusLineScoreFieldKeepsFiveDigits) {
  start(4, 2);
  // Short scores are padded with zeros on the left, while long ones keep their leading digits:
  // 123456 shows as 12345, not 23456.
  const ScoreField cases[] = {{0, "00000"},      {1234, "01234"},       {99999, "99999"},
                              {123456, "12345"}, {2000000000, "20000"}, {7, "00007"}};
  for (const auto& c : cases) {
    m().Score = c.score;
    m().Life = 5;
    m().Room = 1;
    f().HYO();
    EXPECT_EQ(k().Lab.Caption, std::string("SCORE:") + c.field + " LIFE:5/6 STAGE:2-1/5");
  }
}

TEST_F(SetupTest, StatusLineRedLevelFollowsLivesLost) {
  start();
  // The level is 255 * (6 - life) / 6 with halves rounded to even: 212.5 gives 212, 127.5 gives
  // 128 and 42.5 gives 42.
  const int red[] = {255, 212, 170, 128, 85, 42, 0};  // Life 0..6
  for (int life = 0; life <= 6; ++life) {
    m().Life = static_cast<int16_t>(life);
    f().HYO();
    EXPECT_EQ(k().Lab.BackColor, forms::RGB(red[life], 0, 0)) << life;
  }
}

}  // namespace

// Room scrolls, the goal item, the stage clear with its bonus, and the ending.
#include <vector>

#include "stage_fixture.h"

namespace {

class RoomsTest : public StageTest {
 protected:
  // Walks the man into the right edge: the next tick hands over to Timer2.
  void to_right_edge() { k().MY0.Left = 4275 - 720; }
  // One room change from a hand-over: the hand-over tick and ten scroll steps.
  void cross_room() {
    to_right_edge();
    park_enemies();
    tick();
    ASSERT_TRUE(k().Timer2.Enabled);
    for (int s = 0; s < 10; ++s) tick();
    ASSERT_TRUE(k().Timer1.Enabled);
  }
  // Starts a stage whose last room has been reached.
  void start_in_last_room(int16_t stage) {
    start(4, stage);
    park_enemies();
    m().Room = m().RoomsPerStage;
  }
};

TEST_F(RoomsTest, OpeningScrollCarriesTheManLeftAndCountsRoomOne) {
  start();
  tick();
  EXPECT_FALSE(k().Timer1.Enabled);
  EXPECT_TRUE(k().Timer2.Enabled);
  EXPECT_EQ(k().MY0.Left, 3600);
  EXPECT_EQ(k().Lab.Caption, "SCORE:00000 LIFE:6/6 STAGE:1-0/4");
  EXPECT_EQ(k().Lab.BackColor, 0);
  f().Door = {7, 7, 7, 7, 7};  // no roll can leave these
  const float enemy0 = k().MON[0].Left;
  std::vector<float> lefts;
  for (int s = 0; s < 10; ++s) {
    EXPECT_EQ(m().Room, 0);
    tick();
    lefts.push_back(k().MY0.Left);
  }
  const std::vector<float> expected = {3244.5f, 2889, 2533.5f, 2178, 1822.5f, 1467, 1111.5f, 756, 400.5f, 45};
  EXPECT_EQ(lefts, expected);
  EXPECT_EQ(k().MON[0].Left, enemy0 - 3555);
  EXPECT_EQ(m().Room, 1);
  EXPECT_EQ(f().ScrollSteps, 10);
  EXPECT_TRUE(k().Timer1.Enabled);
  EXPECT_FALSE(k().Timer2.Enabled);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(f().Door[i] == 0 || f().Door[i] == 1);
    EXPECT_EQ(k().KKKK[i].Picture, slot(slot::door_free + f().Door[i]));
  }
  park_enemies();
  tick();
  EXPECT_EQ(k().Lab.Caption, "SCORE:00000 LIFE:6/6 STAGE:1-1/4");
  EXPECT_EQ(k().Lab.BackColor, 0);
}

TEST_F(RoomsTest, ScrollRestartsEnemiesPushedBeyondTheLeftEdge) {
  start_in_room(3555);
  k().MON[0].Left = -720 + 100;  // right edge 100: the first step takes it past 0
  f().EnemyPose[0] = slot::enemy_stand;
  k().MON[1].Left = 2000;
  f().EnemyAct[1] = 12;  // blinking
  tick();                // hand-over; both enemies take a step first
  const float before = k().MON[0].Left;
  const auto* picture = k().MON[0].Picture;
  tick();
  EXPECT_EQ(f().EnemyPose[0], slot::enemy_stride);
  EXPECT_EQ(f().EnemyAct[0], stage::kWalking);
  EXPECT_EQ(k().MON[0].Picture, picture);  // repainted only by its next step
  const float jump = k().MON[0].Left - static_cast<float>(before - 355.5);
  EXPECT_GE(jump, 3900);
  EXPECT_LT(jump, 4900);
  EXPECT_EQ(f().EnemyAct[1], 13);  // keeps its phase
}

TEST_F(RoomsTest, StageOneHasFourRoomsWithTheGoalItemInTheLast) {
  start();
  park_enemies();
  tick();
  for (int s = 0; s < 10; ++s) tick();
  ASSERT_EQ(m().Room, 1);
  for (int room = 2; room <= 4; ++room) {
    EXPECT_EQ(k().boxs.Top, 840);
    EXPECT_NE(k().boxs.Picture, slot(slot::toilet_roll));
    cross_room();
    EXPECT_EQ(m().Room, room);
  }
  EXPECT_EQ(k().boxs.Top, 1800);
  EXPECT_EQ(k().boxs.Left, 3360);
  EXPECT_EQ(k().boxs.Picture, slot(slot::toilet_roll));
  EXPECT_EQ(k().boxs.Width, 720);
  // The fourth walk to the right edge clears the stage.
  to_right_edge();
  tick();
  const int32_t score = m().Score;
  for (int t = 1; t <= 17; ++t) {
    tick();
    EXPECT_TRUE(k().Label3.Visible) << t;
    EXPECT_EQ(k().Label3.Caption, "BONUS\r\n 1000PTS");
    EXPECT_EQ(f().Fade, 5 * t);
    EXPECT_EQ(m().Stage, 1);
  }
  tick();
  EXPECT_EQ(m().Score, score + 1000);
  EXPECT_EQ(m().Stage, 2);
  EXPECT_EQ(m().Room, 0);
  EXPECT_EQ(m().RoomsPerStage, 5);
  EXPECT_FALSE(k().Label3.Visible);
  EXPECT_EQ(k().boxs.Top, 840);
  EXPECT_TRUE(k().Timer1.Enabled);
  EXPECT_FALSE(k().Timer2.Enabled);
  EXPECT_EQ(f().Fade, 0);
}

TEST_F(RoomsTest, StageThreeClearPaysThreeThousandAndOpensStageFourWithSevenRooms) {
  start_in_last_room(3);
  m().Score = 500;
  tick();  // hand-over from the design position
  tick();
  EXPECT_EQ(k().Label3.Caption, "BONUS\r\n 3000PTS");
  for (int t = 2; t <= 18; ++t) tick();
  EXPECT_EQ(m().Score, 3500);
  EXPECT_EQ(m().Stage, 4);
  EXPECT_EQ(m().RoomsPerStage, 7);
}

struct Ending {
  int16_t stage;
  const char* bonus;
};

TEST_F(RoomsTest, EveryMultipleOfSevenShowsTheEndingAndGoesOnFromStageEight) {
  const Ending cases[] = {{7, "BONUS\r\n 7000PTS"}, {14, "BONUS\r\n 14000PTS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    if (h.game.form2.loaded()) h.game.rt.Unload(f());
    start_in_last_room(c.stage);
    m().Score = 1234;
    tick();
    tick();
    EXPECT_TRUE(k().Label4.Visible);
    EXPECT_TRUE(k().Label3.Visible);
    EXPECT_EQ(k().Label3.Caption, c.bonus);
    EXPECT_FALSE(k().Timer2.Enabled);
    EXPECT_TRUE(k().Timer4.Enabled);
    EXPECT_EQ(m().Stage, 8);
    EXPECT_EQ(f().Fade, 5);
    const uint64_t gated = h.game.rt.gated_ticks();
    h.wait(2900);
    EXPECT_TRUE(k().Label4.Visible);  // still the ending
    EXPECT_EQ(h.game.rt.gated_ticks(), gated);
    h.wait(150);
    EXPECT_FALSE(k().Label4.Visible);  // the screen was reloaded
    EXPECT_EQ(m().Stage, 8);
    EXPECT_EQ(m().RoomsPerStage, 11);
    EXPECT_EQ(m().Score, 1234);  // no bonus paid
  }
}

TEST_F(RoomsTest, PauseDuringAStageClearRunsTheMainLoopBesideIt) {
  start_in_last_room(2);
  tick();
  tick();
  h.game.rt.click(f(), {"Label2"});
  EXPECT_TRUE(k().Timer1.Enabled);
  EXPECT_TRUE(k().Timer2.Enabled);
  // Still at the right edge, the main loop stops itself at its first tick.
  ASSERT_TRUE(h.step_until(5, [&] { return !k().Timer1.Enabled; }));
  EXPECT_TRUE(k().Timer2.Enabled);
  ASSERT_TRUE(h.step_until(30, [&] { return m().Stage == 3; }));
}

TEST_F(RoomsTest, PauseDuringAScrollRunsTheMainLoopBesideIt) {
  start_in_room(3555);
  tick();
  tick();
  h.game.rt.click(f(), {"Label2"});
  EXPECT_TRUE(k().Timer1.Enabled);
  EXPECT_TRUE(k().Timer2.Enabled);
  const int16_t enemy_act = f().EnemyAct[0];
  // The two share the gate's windows, so the scroll takes many more ticks.
  ASSERT_TRUE(h.step_until(200, [&] { return m().Room == 1; }));
  EXPECT_GT(f().EnemyAct[0], enemy_act + 9);  // the main loop ran meanwhile
  EXPECT_TRUE(k().Timer1.Enabled);
  EXPECT_FALSE(k().Timer2.Enabled);
}

}  // namespace

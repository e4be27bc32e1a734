// Losing the last life: the status line, the veil and the result screen.
#include <vector>

#include "forms/numeric.h"
#include "stage_fixture.h"

namespace {

class FadeTest : public StageTest {
 protected:
  void enemy_on_man() { k().MON[0].Left = k().MY0.Left; }
};

TEST_F(FadeTest, SixContactsEndInTheVeilAndTheResultScreen) {
  start_in_room(3000);
  std::vector<int> lost_on;
  for (int t = 0; t < 200 && m().Life > 0; ++t) {
    enemy_on_man();
    const int16_t lives = m().Life;
    tick();
    if (m().Life < lives) lost_on.push_back(t);
  }
  // One life per contact, each after the 22-tick recovery.
  EXPECT_EQ(lost_on, (std::vector<int>{0, 22, 44, 66, 88, 110}));
  EXPECT_EQ(k().Lab.Caption, "SCORE:00000 LIFE:0/6 STAGE:1-0/4");
  EXPECT_EQ(k().Lab.BackColor, forms::RGB(255, 0, 0));
  EXPECT_FALSE(k().Timer1.Enabled);
  EXPECT_TRUE(k().Timer3.Enabled);
  EXPECT_FALSE(k().Shape1.Visible);

  const int grey[] = {0, 51, 102, 153, 204, 255, 306, 357};
  for (int t = 0; t < 7; ++t) {
    tick();
    EXPECT_TRUE(k().Shape1.Visible);
    EXPECT_EQ(f().Act, grey[t]);
    const int shown = grey[t] > 255 ? 255 : grey[t];
    EXPECT_EQ(k().Shape1.FillColor, forms::RGB(shown, shown, shown)) << t;
    EXPECT_TRUE(f().loaded());
  }
  tick();
  EXPECT_EQ(f().Act, grey[7]);
  EXPECT_FALSE(f().loaded());
  EXPECT_TRUE(h.game.form3.loaded());
  EXPECT_EQ(f().Fade, 80);
}

TEST_F(FadeTest, PauseDuringTheFadeRunsOneMainLoopTickThatStopsAgain) {
  start_in_room(3000);
  m().Life = 1;
  enemy_on_man();
  tick();
  ASSERT_TRUE(k().Timer3.Enabled);
  tick();
  h.game.rt.click(f(), {"Label2"});
  ASSERT_TRUE(h.step_until(5, [&] { return !k().Timer1.Enabled; }));
  EXPECT_TRUE(k().Timer3.Enabled);
  ASSERT_TRUE(h.step_until(20, [&] { return h.game.form3.loaded(); }));
}

TEST_F(FadeTest, ReachingTheEdgeAndLosingTheLastLifeInOneTick) {
  start_in_room(4275 - 720);
  m().Life = 1;
  enemy_on_man();
  tick();
  EXPECT_EQ(m().Life, 0);
  EXPECT_FALSE(k().Timer1.Enabled);
  EXPECT_TRUE(k().Timer2.Enabled);
  EXPECT_TRUE(k().Timer3.Enabled);
  // The scroll and the fade share the gate; the completed scroll switches the
  // main loop on, whose next tick finds no life and switches it off again.
  bool main_loop_back = false;
  bool fade_went_on = false;
  ASSERT_TRUE(h.step_until(60, [&] {
    if (!f().loaded()) return true;
    if (k().Timer1.Enabled) main_loop_back = true;
    if (main_loop_back && !k().Timer1.Enabled && k().Timer3.Enabled) fade_went_on = true;
    return false;
  }));
  EXPECT_TRUE(main_loop_back);
  EXPECT_TRUE(fade_went_on);
  EXPECT_EQ(m().Room, 1);
  EXPECT_TRUE(h.game.form3.loaded());
  EXPECT_EQ(f().Fade, 80);
}

}  // namespace

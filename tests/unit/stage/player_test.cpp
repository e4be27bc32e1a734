// The man: walking, the left edge, the lunge, the knock-back and the stalls,
// played through the main loop.
#include <vector>

#include "stage_fixture.h"

namespace {

// Sends keys, mouse events and clicks, runs ticks, and reads the result from MY0.Left, Pose and
// Act. Requests wait in DirKey and Action until a tick takes them up, and Act decides whether the
// man obeys: a lunge drops them, the blink after a knock-back does not. Act is also the clock of
// each sequence and, from kWalking up, the normal state in which an enemy can hurt him. The tests
// count ticks exactly, so one tick more or less before a key can change the outcome.
class PlayerTest : public StageTest {
 protected:
  // One tick; returns how far the man moved in it.
  float moved() {
    const float before = k().MY0.Left;
    tick();
    return k().MY0.Left - before;
  }
  // Puts an enemy right on the man, so the next tick touches him.
  void enemy_on_man() { k().MON[0].Left = k().MY0.Left; }
};

struct Speed {
  int16_t stage;
  float step;
};

TEST_F(PlayerTest, WalkingSpeedFollowsTheStage) {
  const Speed cases[] = {{1, 30}, {2, 35}, {7, 60}, {14, 95}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    m().Stage = c.stage;
    if (h.game.form2.loaded())
      reload();
    else
      start_in_room(1500, c.stage);
    // A reload puts the man back at his design place near the right edge, so each pass moves him
    // to 1500, with room to walk both ways.
    k().MY0.Left = 1500;
    park_enemies();
    key(forms::key::right);
    EXPECT_EQ(moved(), c.step);
    EXPECT_EQ(moved(), c.step);  // the request lasts
    key(forms::key::left);
    EXPECT_EQ(moved(), -c.step);
  }
}

TEST_F(PlayerTest, WalkFramesAlternateOnlyWhileMoving) {
  start_in_room();
  key(forms::key::right);
  tick();
  EXPECT_EQ(f().Pose, slot::walk_right_2);
  tick();
  EXPECT_EQ(f().Pose, slot::walk_right_1);
  tick();
  EXPECT_EQ(k().MY0.Picture, slot(slot::walk_right_2));
  key(forms::key::x + 1);  // Y: any other key stops him
  tick();
  // The third moving tick ended on the second frame; had the standing tick alternated, the first
  // frame would show here.
  EXPECT_EQ(f().Pose, slot::walk_right_2);
}

TEST_F(PlayerTest, LeftEdgeStopsTheMan) {
  start_in_room(20);
  key(forms::key::left);
  tick();
  // A step of 30 from 20 would reach -10, so the edge cuts it to 0.
  EXPECT_EQ(k().MY0.Left, 0);
  tick();
  EXPECT_EQ(k().MY0.Left, 0);
}

TEST_F(PlayerTest, LungeGoesOutAndBackInEightTicksAndRecoversOnTheNinth) {
  start_in_room();
  key(forms::key::z);
  std::vector<float> steps;
  std::vector<int16_t> poses;
  for (int t = 1; t <= 9; ++t) {
    steps.push_back(moved());
    poses.push_back(f().Pose);
  }
  // Four steps of 75 out make 300 and four back cancel them, so a lunge leaves him where he
  // started.
  EXPECT_EQ(steps, (std::vector<float>{75, 75, 75, 75, -75, -75, -75, -75, 0}));
  const int16_t strike = slot::strike, stand = slot::walk_right_1;
  EXPECT_EQ(poses,
            (std::vector<int16_t>{strike, strike, strike, strike, strike, strike, strike, strike, stand}));
  EXPECT_EQ(k().MY0.Picture, slot(slot::walk_right_1));
  EXPECT_EQ(f().Act, stage::kWalking + 1);
}

TEST_F(PlayerTest, LungeAddsToAWalkOnItsFirstTickAndThenStands) {
  start_in_room();
  key(forms::key::right);
  tick();
  h.game.rt.mouse_down(f(), {"Label1"}, forms::mouse::left, 10, 10);  // left button lunges, walk kept
  EXPECT_EQ(moved(), 30 + 75);
  key(forms::key::right);  // dropped: he is lunging
  for (int t = 2; t <= 9; ++t) tick();
  // He stands, so the lunge has used up the earlier walk and the key pressed meanwhile was not
  // saved for later.
  EXPECT_EQ(moved(), 0);
}

TEST_F(PlayerTest, RequestsDuringALungeAreDropped) {
  start_in_room(1260 - 360);  // centre over stall 1
  // The stall under him is free, so only the lunge can be the reason the request is refused.
  f().Door[1] = 0;
  key(forms::key::z);
  tick();
  tick();
  key(forms::key::x);  // a stall request in mid-lunge
  tick();
  for (int t = 4; t <= 9; ++t) tick();
  EXPECT_EQ(f().Act, stage::kWalking + 1);
  EXPECT_EQ(f().Pose, slot::walk_right_1);
}

TEST_F(PlayerTest, KnockBackSequence) {
  start_in_room(2500);
  enemy_on_man();
  tick();  // tick 0: the contact
  EXPECT_EQ(m().Life, 5);
  EXPECT_EQ(f().Act, 20);
  park_enemies();
  std::vector<float> steps;
  std::vector<int16_t> poses;
  for (int t = 1; t <= 22; ++t) {
    // The enemy returns one tick early: tick 21 must still do no harm, and tick 22 must cost a
    // life.
    if (t >= 21) enemy_on_man();
    const int16_t lives = m().Life;
    steps.push_back(moved());
    poses.push_back(f().Pose);
    // Vulnerable again from tick 22 only.
    EXPECT_EQ(m().Life, t == 22 ? lives - 1 : lives) << t;
  }
  const std::vector<float> expected_steps = {-150, -150, -150, -150, -70, -70, -70, -70, 0, 0, 0,
                                             0,    0,    0,    0,    0,   0,   0,   0,   0, 0, 0};
  EXPECT_EQ(steps, expected_steps);
  const int16_t out = slot::arms_out, on = slot::walk_right_1, off = slot::nothing;
  const std::vector<int16_t> expected_poses = {out, out, out, out, out, out, out, out, on,  off, on,
                                               off, on,  off, on,  off, on,  off, on,  off, on,  on};
  EXPECT_EQ(poses, expected_poses);
}

TEST_F(PlayerTest, KnockBackStopsAtTheLeftEdge) {
  start_in_room(200);
  enemy_on_man();
  tick();
  park_enemies();
  for (int t = 1; t <= 8; ++t) tick();
  EXPECT_EQ(k().MY0.Left, 0);
}

TEST_F(PlayerTest, RequestsDuringTheBlinkAreKept) {
  start_in_room(2500);
  enemy_on_man();
  tick();
  park_enemies();
  for (int t = 1; t <= 9; ++t) tick();
  key(forms::key::right);
  EXPECT_EQ(moved(), 30);  // tick 10 walks
}

TEST_F(PlayerTest, LungeDuringTheBlinkEndsIt) {
  start_in_room(2500);
  enemy_on_man();
  tick();
  park_enemies();
  // The blink lasts from tick 9 to tick 21 after the contact, so tick 12 is well inside it.
  for (int t = 1; t <= 12; ++t) tick();
  key(forms::key::z);
  EXPECT_EQ(moved(), 75);
  for (int t = 2; t <= 9; ++t) tick();
  EXPECT_GE(f().Act, stage::kWalking);  // normal at once, not blinking any more
  enemy_on_man();
  tick();
  EXPECT_EQ(m().Life, 4);
}

TEST_F(PlayerTest, StallInHiddenAndOut) {
  start_in_room(1260 - 360);  // centre 1260: stall 1
  f().Door[1] = 0;
  key(forms::key::x);
  std::vector<int16_t> poses;
  for (int t = 0; t < 5; ++t) {
    tick();
    poses.push_back(f().Pose);
  }
  const int16_t back = slot::man_back, hidden = slot::nothing, front = slot::man_front,
                stand = slot::walk_right_1;
  EXPECT_EQ(poses, (std::vector<int16_t>{back, back, hidden, hidden, hidden}));
  // Act counts the steps in and then holds at 3 while he hides, until a second request brings him
  // out.
  EXPECT_EQ(f().Act, 3);
  EXPECT_EQ(k().MY0.Picture, nullptr);  // nothing shows of him
  enemy_on_man();
  tick();
  EXPECT_EQ(m().Life, 6);  // no harm inside
  park_enemies();
  key(forms::key::x);
  poses.clear();
  for (int t = 0; t < 3; ++t) {
    tick();
    poses.push_back(f().Pose);
  }
  EXPECT_EQ(poses, (std::vector<int16_t>{front, front, stand}));
  EXPECT_EQ(f().Act, stage::kWalking + 1);
}

TEST_F(PlayerTest, NoWalkingInAStall) {
  start_in_room(1260 - 360);
  f().Door[1] = 0;
  key(forms::key::x);
  tick();
  key(forms::key::right);
  EXPECT_EQ(moved(), 0);
  EXPECT_EQ(f().DirKey, 0);
}

TEST_F(PlayerTest, OccupiedStallCannotBeEntered) {
  start_in_room(1260 - 360);
  f().Door[1] = 1;
  key(forms::key::x);
  tick();
  EXPECT_EQ(f().Act, stage::kWalking + 1);
  EXPECT_EQ(f().Pose, slot::walk_right_1);
}

TEST_F(PlayerTest, StallRequestWhileSteppingInStepsStraightOut) {
  start_in_room(1260 - 360);
  f().Door[1] = 0;
  key(forms::key::x);
  tick();  // Act 0 -> 1
  key(forms::key::x);
  tick();
  // From Act 1 a second request goes straight to the way out, so the hidden pose never appears.
  EXPECT_EQ(f().Pose, slot::man_front);
}

TEST_F(PlayerTest, StallRequestWhileSteppingOutDoesNothing) {
  start_in_room(1260 - 360);
  f().Door[1] = 0;
  f().Act = 6;
  key(forms::key::x);
  tick();
  EXPECT_EQ(f().Pose, slot::man_front);
  EXPECT_EQ(f().Act, 7);
}

TEST_F(PlayerTest, StallDuringTheBlinkIsGranted) {
  // The knock-back covers 4 * 150 + 4 * 70 = 880, so starting 880 further right lands his centre
  // on 1260.
  start_in_room(1260 - 360 + 880);  // knocked back onto stall 1
  f().Door[1] = 0;
  enemy_on_man();
  tick();
  park_enemies();
  for (int t = 1; t <= 11; ++t) tick();
  key(forms::key::x);
  tick();
  EXPECT_EQ(f().Pose, slot::man_back);
}

TEST_F(PlayerTest, CentreBeyondTheStallsHasNoStallUnderIt) {
  start_in_room(4300);
  // His centre, 4300 + 360 = 4660, lies past the five stalls, which are 840 apart and end at 4200.
  // With all doors free, only his place can refuse him.
  f().Door = {0, 0, 0, 0, 0};
  k().Timer2.Enabled = false;
  key(forms::key::x);
  tick();
  EXPECT_GE(f().Act, stage::kWalking);
}

TEST_F(PlayerTest, LastKeyWinsBeforeATick) {
  start_in_room();
  key(forms::key::z);
  key(forms::key::right);  // the arrow overwrites the lunge
  // A step of 30 rather than 105 shows that the arrow key cleared the lunge; the left mouse
  // button, by contrast, keeps a walk.
  EXPECT_EQ(moved(), 30);
  EXPECT_EQ(f().Pose, slot::walk_right_2);
}

TEST_F(PlayerTest, MouseSteersByHorizontalMovement) {
  start_in_room();
  auto move = [&](float x, float y) { h.game.rt.mouse_move(f(), {"Label1"}, 0, x, y); };
  move(100, 10);  // MousePrev starts at 0: a move to the right
  EXPECT_EQ(f().DirKey, forms::key::right);
  move(50, 10);
  EXPECT_EQ(f().DirKey, forms::key::left);
  move(50, 300);  // vertical only
  EXPECT_EQ(f().DirKey, forms::key::left);
  // The comparison uses the unrounded place: 50.5 lies to the right of the stored 50, even though
  // it is then stored as 50 again.
  move(50.5f, 10);
  EXPECT_EQ(f().DirKey, forms::key::right);
  EXPECT_EQ(f().MousePrev, 50);  // halves to even
  move(1e6f, 10);
  EXPECT_EQ(f().MousePrev, 32767);
  move(-1e6f, 10);
  EXPECT_EQ(f().MousePrev, -32768);
  EXPECT_EQ(f().DirKey, forms::key::left);
}

TEST_F(PlayerTest, MouseButtonsRequestActions) {
  start_in_room();
  h.game.rt.mouse_down(f(), {"Label1"}, forms::mouse::right, 0, 0);
  EXPECT_EQ(f().Action, stage::kStall);
  h.game.rt.mouse_down(f(), {"Label1"}, forms::mouse::middle, 0, 0);
  EXPECT_EQ(f().Action, forms::mouse::middle);  // the button itself, which no tick takes for a request
  EXPECT_FALSE(k().Timer1.Enabled);
}

TEST_F(PlayerTest, PauseFreezesAndKeepsTheLastRequests) {
  start_in_room();
  key(forms::key::a);
  EXPECT_FALSE(k().Timer1.Enabled);
  // Requests are still noted during a pause, but with no tick to take them up he stays at 1500
  // until the click on Label2 resumes the loop.
  key(forms::key::right);
  h.wait(2000);
  EXPECT_EQ(k().MY0.Left, 1500);
  h.game.rt.click(f(), {"Label2"});
  EXPECT_TRUE(k().Timer1.Enabled);
  EXPECT_EQ(moved(), 30);
}

TEST_F(PlayerTest, LongStandStopsCountingInsideSixteenBits) {
  start_in_room();
  f().Act = 30000;
  tick();
  EXPECT_EQ(f().Act, 30000);
  enemy_on_man();
  tick();
  EXPECT_EQ(m().Life, 5);  // still the normal state
}

struct PendingWalk {
  int16_t stage;
  bool scrolls;
};

TEST_F(PlayerTest, PendingWalkLeftCarriesIntoTheNextStage) {
  const PendingWalk cases[] = {{4, true}, {5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    if (!h.game.form2.loaded()) start();
    m().Stage = c.stage;
    f().DirKey = forms::key::left;
    reload();
    // After the reload he stands at 3600, past the hand-over limit of 4275 - 720 = 3555, and the
    // kept walk moves him first. Stage 4 steps 45 to 3555, still on the limit, so the scroll
    // starts; stage 5 steps 50 to 3550, so the main loop goes on.
    tick();
    EXPECT_EQ(k().MY0.Left, 3600 - (5 * c.stage + 25));
    EXPECT_EQ(k().Timer2.Enabled, c.scrolls);
    EXPECT_EQ(k().Timer1.Enabled, !c.scrolls);
  }
}

}  // namespace

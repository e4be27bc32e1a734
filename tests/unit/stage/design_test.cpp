// The stage screen as it loads: window, controls, pictures, stacking.
#include <string>
#include <vector>

#include "forms/numeric.h"
#include "game/assets/catalogue.h"
#include "stage_fixture.h"

namespace {

// Loads the stage screen and compares it with the design: window, timers, picture holders,
// starting places, front-to-back order and the names in the state dump. Nothing is played here;
// each test calls start() itself and reads the form and its controls straight afterwards. The
// stacking and state tests compare whole lists, so adding, renaming or reordering a control or
// variable there means changing the expected list with it.
class DesignTest : public StageTest {};

TEST_F(DesignTest, WindowIsGreyWithTheDesignOuterSize) {
  start();
  EXPECT_EQ(f().caption(), "ZAPPOLO");
  EXPECT_EQ(f().design().BackColor, forms::RGB(128, 128, 128));
  EXPECT_EQ(f().Width(), 4275);
  EXPECT_EQ(f().Height(), 3000);
}

TEST_F(DesignTest, TimersComeFirstInLayoutOrderWithTheirIntervals) {
  start();
  std::vector<forms::ControlRef> controls;
  f().list_controls(controls);
  // Ends the test here if fewer than four controls are listed, since the loop below indexes them
  // unchecked.
  ASSERT_GE(controls.size(), 4u);
  const char* names[] = {"Timer4", "Timer3", "Timer2", "Timer1"};
  const int intervals[] = {3000, 500, 50, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(controls[i].id.name, names[i]);
    EXPECT_EQ(std::get<forms::Timer*>(controls[i].ptr)->Interval, intervals[i]);
  }
}

TEST_F(DesignTest, HoldersCarryTheSlotPictures) {
  start();
  const char* pictures[] = {"man_walk_right_1", "man_walk_right_2", "man_strike", "man_arms_out",
                            "enemy_stride",     "enemy_stand",      "enemy_reel", "blaze_face",
                            "door_plain",       "door_crossed",     nullptr,      "man_back",
                            "man_front",        "toilet_roll"};
  for (int n = 0; n < 14; ++n) {
    SCOPED_TRACE(n);
    const auto& sd = k().sd[n];
    EXPECT_EQ(sd.Picture, pictures[n] ? assets::find(pictures[n]) : nullptr);
    // Eight holders to a row, 480 apart: holder 9 has 9 % 8 = 1, so it sits at 600 in the second
    // row, at 3360.
    EXPECT_EQ(sd.Left, 120 + 480 * (n % 8));
    EXPECT_EQ(sd.Top, n < 8 ? 2880 : 3360);
    EXPECT_GE(sd.Top, 2625);  // below the client area
    EXPECT_EQ(sd.BorderStyle, forms::Border::single);
  }
}

TEST_F(DesignTest, ActorsStartAtTheirDesignPlaces) {
  start(8);
  // Load's enemy step has moved every enemy once; the man has not moved.
  EXPECT_EQ(k().MY0.Left, 3600);
  EXPECT_EQ(k().MY0.Top, 1800);
  EXPECT_EQ(k().boxs.Left, 3360);
  EXPECT_EQ(k().boxs.Top, 840);
  EXPECT_FALSE(k().boxs.Stretch);
  EXPECT_EQ(k().boxs.Picture, assets::find("go_sign"));
  const float design[] = {5760, 6600, 6240, 6960, 7320, 7200, 6840, 6360, 7560};
  // One step in stage 1 is 30 to the left, so MON(0) has gone from 5760 to 5730.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(k().MON[i].Left, design[i] - 30) << i;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(k().KKKK[i].Left, 840 * i) << i;
  EXPECT_FALSE(k().Label3.Visible);
  EXPECT_FALSE(k().Label4.Visible);
  EXPECT_FALSE(k().Shape1.Visible);
  EXPECT_EQ(k().Shape1.DrawMode, 14);
}

TEST_F(DesignTest, StackingPutsEnemiesOverTheManAndTheVeilUnderTheTexts) {
  start();
  std::vector<std::string> order;
  for (const auto& id : f().stacking()) order.push_back(id.text());
  // The list runs from front to back: the veil Shape1 comes after Label4 and Label3, so both texts
  // stay visible over it, and higher enemy numbers cover lower ones.
  const std::vector<std::string> expected = {"Label4",  "Label3",  "Shape1",  "Label2",  "coo",    "MON(8)",
                                             "MON(7)",  "MON(6)",  "MON(5)",  "Label1",  "MON(4)", "MON(3)",
                                             "MON(2)",  "MON(1)",  "MON(0)",  "MY0",     "boxs",   "Lab",
                                             "KKKK(4)", "KKKK(3)", "KKKK(2)", "KKKK(1)", "KKKK(0)"};
  EXPECT_EQ(order, expected);
}

// Keeps the names and drops the values; an array is written with its length, so nine entries of
// EnemyAct become EnemyAct[9] and a changed size fails the comparison too.
struct NameSink : forms::VarSink {
  std::vector<std::string> names;
  void var(std::string_view name, long long) override { names.emplace_back(name); }
  void var(std::string_view name, std::span<const int16_t> values) override {
    names.emplace_back(std::string(name) + "[" + std::to_string(values.size()) + "]");
  }
};

TEST_F(DesignTest, StateDumpListsEveryScreenVariable) {
  start();
  NameSink sink;
  f().dump_vars(sink);
  const std::vector<std::string> expected = {
      "ScrollSteps", "DirKey", "Action",    "MousePrev", "Door[5]",     "Pose",         "Fade",
      "Act",         "Hits",   "HitsShown", "Banner",    "EnemyAct[9]", "EnemyPose[9]", "Dx[10]"};
  EXPECT_EQ(sink.names, expected);
}

}  // namespace

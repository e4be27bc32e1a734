/*
 * Checks the result screen's points line, its state when first shown and its tab order. The score
 * goes into the game before the form is shown, because the points line is filled in at load and
 * later changes to the score do not reach it. The parameterised cases therefore build their own
 * harness, while the fixture tests start from a screen already shown with a score of 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "result/result_fixture.h"

namespace {

struct PointsCase {
  int32_t score;
  const char* text;
};

class Points : public ::testing::TestWithParam<PointsCase> {};

TEST_P(Points, EveryDigitWithoutBlankZerosOrSeparators) {
  Harness h;
  show_result(h, GetParam().score);
  EXPECT_EQ(h.game.form3.c().Text1.Text, GetParam().text);
}

// The values include the largest 32-bit score, and a negative one that keeps its sign.
INSTANTIATE_TEST_SUITE_P(Result, Points,
                         ::testing::Values(PointsCase{0, "POINT:0"}, PointsCase{7, "POINT:7"},
                                           PointsCase{123456, "POINT:123456"},
                                           PointsCase{1000000, "POINT:1000000"},
                                           PointsCase{2147483647, "POINT:2147483647"},
                                           PointsCase{-5, "POINT:-5"}));

// The ticks give the running timer a chance to rewrite the text, which must still show the 0 from
// load.
TEST_F(ResultTest, TheScoreIsReadOnlyAtLoad) {
  h.game.m.Score = 4321;
  ASSERT_TRUE(h.ticks(3));
  EXPECT_EQ(k().Text1.Text, "POINT:0");
}

TEST_F(ResultTest, WindowAndControlsAreAsDesigned) {
  const Form3& f = h.game.form3;
  EXPECT_EQ(f.caption(), "エンガチョ（死語）扱い");
  EXPECT_EQ(f.design().BackColor, 0);
  EXPECT_EQ(f.design().icon, nullptr);
  EXPECT_EQ(f.Width(), 4770);
  EXPECT_EQ(f.Height(), 3735);
  EXPECT_EQ(f.focus(), (forms::ControlId{"Command1"}));
  EXPECT_EQ(k().Command1.Caption, "やめる");
  EXPECT_TRUE(k().Text1.Locked);
  EXPECT_TRUE(k().Timer1.Enabled);
  EXPECT_EQ(k().Timer1.Interval, 1);
  const std::vector<forms::ControlId> want = {{"Image1", 1}, {"Image1", 0}, {"Image2"}};
  EXPECT_EQ(std::vector<forms::ControlId>(f.stacking().begin(), f.stacking().end()), want);
  const ScreenVars v(f);
  EXPECT_EQ(v.size(), 1u);
  EXPECT_EQ(v["PulseTick"], 0);
}

TEST_F(ResultTest, TabMovesTheFocusToThePointsLineAndBack) {
  h.game.rt.key_down(forms::key::tab);
  EXPECT_EQ(h.game.form3.focus(), (forms::ControlId{"Text1"}));
  h.game.rt.key_down(forms::key::tab);
  EXPECT_EQ(h.game.form3.focus(), (forms::ControlId{"Command1"}));
}

}  // namespace

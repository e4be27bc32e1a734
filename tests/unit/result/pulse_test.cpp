#include <gtest/gtest.h>

#include <string>

#include "result/result_fixture.h"

namespace {

struct PulseCase {
  uint64_t ticks;        // gated ticks since load
  long long pulse_tick;  // after them
  float height;          // of both words
};

class Pulse : public ResultTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(Pulse, BothWordsTakeTheSineHeight) {
  const PulseCase& p = GetParam();
  ASSERT_TRUE(h.ticks(p.ticks));
  EXPECT_EQ(pulse_tick(), p.pulse_tick);
  for (const forms::Image& word : k().Image1) {
    EXPECT_NEAR(word.Height, p.height, 0.001);
    EXPECT_EQ(word.Top, 480);
    EXPECT_EQ(word.Width, 2040);
  }
  EXPECT_EQ(k().Image1[0].Left, 240);
  EXPECT_EQ(k().Image1[1].Left, 2400);
  EXPECT_EQ(k().Image2.Height, 1095);
}

// 360 sizes the words with 360 and wraps; the next tick sizes them with 1.
INSTANTIATE_TEST_SUITE_P(Result, Pulse,
                         ::testing::Values(PulseCase{1, 1, 1239.9703f}, PulseCase{24, 24, 1799.7441f},
                                           PulseCase{71, 71, 600.1316f}, PulseCase{359, 359, 640.9054f},
                                           PulseCase{360, 0, 656.6530f}, PulseCase{361, 1, 1239.9703f}));

TEST_F(ResultTest, HeightsStayWithin600And1800AndWordsKeepTheirDesignUntilTheFirstTick) {
  EXPECT_EQ(k().Image1[0].Height, 1200);
  h.wait(50);  // the gate holds back every 1 ms event up to here
  EXPECT_EQ(pulse_tick(), 0);
  EXPECT_EQ(k().Image1[0].Height, 1200);
  for (int i = 0; i < 400; ++i) {
    ASSERT_TRUE(h.ticks(1));
    EXPECT_GE(k().Image1[0].Height, 600);
    EXPECT_LE(k().Image1[0].Height, 1800);
    EXPECT_EQ(k().Image1[0].Height, k().Image1[1].Height);
  }
}

struct QuitCase {
  const char* how;
};

class Quit : public ResultTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(Quit, EndsTheProgramAtOnce) {
  ASSERT_TRUE(h.ticks(2));
  if (std::string(GetParam().how) == "click")
    h.game.rt.click(h.game.form3, {"Command1"});
  else
    h.game.rt.key_down(forms::key::space);
  EXPECT_TRUE(h.game.rt.ended());
  EXPECT_FALSE(h.game.form3.loaded());
  EXPECT_EQ(h.game.rt.on_view(), nullptr);
  const auto ticked = h.game.rt.gated_ticks();
  h.wait(1000);
  EXPECT_EQ(h.game.rt.gated_ticks(), ticked);  // no timer is left to tick
}

INSTANTIATE_TEST_SUITE_P(Result, Quit, ::testing::Values(QuitCase{"click"}, QuitCase{"space"}));

// Quitting is the program's end, not just this screen's unload.
TEST(ResultQuit, EndsTheProgramEvenWithAnotherScreenLoaded) {
  Harness h;
  h.game.rt.Show(h.game.form3);  // the title stays loaded behind it
  h.game.rt.click(h.game.form3, {"Command1"});
  EXPECT_TRUE(h.game.rt.ended());
  EXPECT_FALSE(h.game.form4.loaded());
}

}  // namespace

/*
 * Checks the closing blinds of the story screen, first in play and then by calling draw_blinds on
 * a bare surface. In play, each of three Timer2 events, 100 ms apart, adds 20 to BlindsOffset, and
 * the third also replaces the story with the stage. The direct calls cover what that unload takes
 * away, the set at offset 40, and how the number of bars depends on the screen's height.
 */
#include "game/screens/story/blinds.h"

#include <gtest/gtest.h>

#include "story/story_fixture.h"

namespace {

// Checks that `boxes[first..first+count)` are full-width bars from `offset` at a 50-twip pitch.
void expect_bars(const std::vector<forms::Box>& boxes, size_t first, size_t count, float offset) {
  // Stops this helper before the loop can index past the end of the vector.
  ASSERT_GE(boxes.size(), first + count);
  for (size_t i = 0; i < count; ++i) {
    const forms::Box& b = boxes[first + i];
    const float y = 50.0f * static_cast<float>(i) + offset;
    EXPECT_EQ(b.x1, 0) << i;
    EXPECT_EQ(b.y1, y) << i;
    // The bar spans the story window's outer width, 4725, not its client width.
    EXPECT_EQ(b.x2, 4725) << i;
    EXPECT_EQ(b.y2, y + 10) << i;
    EXPECT_EQ(b.colour, 0) << i;
  }
}

class BlindsTest : public StoryTest {
 protected:
  // One gated tick after Skip stops the script and enables Timer2, so each test's waits count from
  // the moment the blinds are armed.
  void SetUp() override {
    skip();
    ASSERT_TRUE(h.ticks(1));
    ASSERT_TRUE(k().Timer2.Enabled);
    ASSERT_TRUE(boxes().empty());
  }
};

TEST_F(BlindsTest, ThreeUngatedStepsThenTheStageReplacesTheStory) {
  const auto gated = h.game.rt.gated_ticks();
  h.wait(100);
  EXPECT_EQ(boxes().size(), 389u);
  expect_bars(boxes(), 0, 389, 0);
  EXPECT_EQ(var("BlindsOffset"), 20);

  // 99 ms and then 1 ms pin the interval: the second set must not come early.
  h.wait(99);
  EXPECT_EQ(boxes().size(), 389u);
  h.wait(1);
  EXPECT_EQ(boxes().size(), 778u);
  // Sets pile up on the surface, so the second begins at index 389. It is drawn at the offset
  // before the step's own increase, 20, which then becomes 40.
  expect_bars(boxes(), 389, 389, 20);
  EXPECT_EQ(var("BlindsOffset"), 40);
  EXPECT_EQ(h.game.rt.gated_ticks(), gated);  // the blinds never pass the gate

  h.wait(100);
  EXPECT_FALSE(story().loaded());
  EXPECT_EQ(h.game.rt.on_view(), &h.game.form2);
  EXPECT_TRUE(h.game.form2.loaded());
  EXPECT_EQ(var("BlindsOffset"), 60);

  h.wait(1000);  // no fourth step
  EXPECT_EQ(var("BlindsOffset"), 60);
  EXPECT_FALSE(h.game.rt.ended());
}

class BlindsBars : public StoryTest, public ::testing::WithParamInterface<int16_t> {};

// The third set never outlives the unload, so each set is drawn here directly.
TEST_P(BlindsBars, EachSetHas389BarsAtItsOffset) {
  forms::Surface surface;
  story::draw_blinds(surface, story(), GetParam());
  EXPECT_EQ(surface.boxes.size(), 389u);
  expect_bars(surface.boxes, 0, 389, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Blinds, BlindsBars, ::testing::Values<int16_t>(0, 20, 40));

// A screen of any client height, to see the bar count follow the height.
struct NoControls {
  template <typename V>
  void visit(V&&) {}
};

class TallScreen final : public forms::ScreenWithControls<NoControls> {
 public:
  TallScreen(forms::Runtime& rt, float client_height)
      : ScreenWithControls(rt), d_{.name = "Tall", .client_width = 4635, .client_height = client_height} {}
  const forms::ScreenDesign& design() const override { return d_; }
  std::span<const forms::ControlId> stacking() const override { return {}; }

 private:
  forms::ScreenDesign d_;
};

struct HeightCase {
  float client_height;  // the outer height is 375 more
  size_t bars;
};

class BlindsHeight : public ::testing::TestWithParam<HeightCase> {};

// The count is the outer height divided by 10, rounded down, plus one. Client height 3500 gives
// 3875 outer and 387 + 1 = 388 bars; 3505 gives 3880 and 389. Bars are still 50 apart, so the last
// of 389 starts at 19400.
TEST_P(BlindsHeight, BarCountIsOuterHeightOverTenInclusive) {
  Harness h;
  TallScreen screen(h.game.rt, GetParam().client_height);
  forms::Surface surface;
  story::draw_blinds(surface, screen, 0);
  EXPECT_EQ(surface.boxes.size(), GetParam().bars);
  EXPECT_EQ(surface.boxes.back().y1, 50.0f * static_cast<float>(GetParam().bars - 1));
}

INSTANTIATE_TEST_SUITE_P(Blinds, BlindsHeight,
                         ::testing::Values(HeightCase{3500, 388}, HeightCase{3505, 389},
                                           HeightCase{3510, 389}, HeightCase{3515, 390}));

}  // namespace

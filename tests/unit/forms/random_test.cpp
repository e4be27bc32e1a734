// The generator is pinned: a changed sequence would change every recorded run.
#include "forms/random.h"

#include <gtest/gtest.h>

// Checks that equal Randomize arguments give the same sequence, that changing either argument
// changes the first number drawn, and that a fixed seed gives fixed values. Each test makes its
// own generators, so none depends on draws made in another.
TEST(Random, SequenceIsPinnedAndInRange) {
  forms::Random r;
  r.Randomize(1000, 0);
  const uint32_t seeded = r.state();
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(r.Rnd());
  forms::Random again;
  again.Randomize(1000, 0);
  EXPECT_EQ(again.state(), seeded);
  for (float v : first) EXPECT_EQ(again.Rnd(), v);

  for (int i = 0; i < 100000; ++i) {
    const float v = r.Rnd();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

TEST(Random, SeedMixAndClockBothChangeTheSequence) {
  forms::Random a, b, c;
  a.Randomize(1000, 0);
  b.Randomize(1001, 0);
  c.Randomize(1000, 1);
  const float va = a.Rnd();
  EXPECT_NE(va, b.Rnd());
  EXPECT_NE(va, c.Rnd());
}

TEST(Random, KnownValues) {
  forms::Random r;
  r.Randomize(0, 0);
  // Pinned from the generator as shipped.
  const float expected[] = {0.883299828f, 0.785140216f, 0.281950593f, 0.372024834f};
  // Compared exactly, with no tolerance: even a change in the last bit fails.
  for (float e : expected) EXPECT_EQ(r.Rnd(), e);
}

// The number rules every screen relies on.
#include "forms/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace forms;

TEST(Numeric, RoundsHalvesToEvenIntoSixteenAndThirtyTwoBits) {
  struct Case {
    double in;
    int32_t out;
  };
  const Case cases[] = {{0.5, 0},     {1.5, 2},     {2.5, 2},      {-0.5, 0},      {-1.5, -2},
                        {-2.5, -2},   {2.4999, 2},  {2.5001, 3},   {-355.5, -356}, {42.5, 42},
                        {212.5, 212}, {127.5, 128}, {4899.5, 4900}};
  for (const auto& c : cases) {
    EXPECT_EQ(CInt(c.in), c.out) << c.in;
    EXPECT_EQ(CLng(c.in), c.out) << c.in;
  }
}

TEST(Numeric, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(CInt(40000.0), 32767);
  EXPECT_EQ(CInt(-40000.0), -32768);
  EXPECT_EQ(CInt(std::numeric_limits<double>::infinity()), 32767);
  EXPECT_EQ(CLng(1e12), 2147483647);
  EXPECT_EQ(CLng(-1e12), -2147483647 - 1);
}

TEST(Numeric, IntIsFloor) {
  EXPECT_EQ(Int(2.9), 2);
  EXPECT_EQ(Int(-0.1), -1);
  EXPECT_EQ(Int(-3.0), -3);
}

TEST(Numeric, StrHasTheSignPosition) {
  EXPECT_EQ(Str(3000), " 3000");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-7), "-7");
}

TEST(Numeric, RgbClampsComponents) {
  EXPECT_EQ(RGB(0, 0, 0), 0);
  EXPECT_EQ(RGB(255, 0, 0), 255);
  EXPECT_EQ(RGB(0, 128, 0), 128 * 256);
  EXPECT_EQ(RGB(357, 357, 357), 0xFFFFFF);
  EXPECT_EQ(RGB(306, 0, 64), 255 + 64 * 65536);
}

// The result screen's words take Sin(tick / 15) for ticks 1..360: every one of
// those heights is the one the C library's sine gave when the recordings were
// made, and the bits are pinned so that any system running this test checks
// the same numbers (15 of the 360 sines are a last place away from glibc's,
// a difference the single-precision height does not keep).
TEST(Numeric, SinGivesTheRecordedHeightsWithPinnedBits) {
  for (int tick = 1; tick <= 360; ++tick) {
    const double x = tick / 15.0;
    EXPECT_EQ(static_cast<float>(Sin(x) * 600.0 + 1200.0), static_cast<float>(std::sin(x) * 600.0 + 1200.0))
        << "tick " << tick;
  }
  struct Case {
    double x;
    double sin;
  };
  const Case pinned[] = {{1 / 15.0, 0x1.10dd4bf0b40f2p-4},
                         {24 / 15.0, 0x1.ffc81c7e042c5p-1},
                         {-24 / 15.0, -0x1.ffc81c7e042c5p-1},
                         {71 / 15.0, -0x1.ffe340ad16e52p-1},
                         {313 / 15.0, 0x1.cdd8b8e19e472p-1},
                         {360 / 15.0, -0x1.cfa7f7919140ep-1},
                         {0.0, 0.0}};
  for (const auto& c : pinned) EXPECT_EQ(Sin(c.x), c.sin) << c.x;
  EXPECT_TRUE(std::isnan(Sin(std::numeric_limits<double>::infinity())));
}

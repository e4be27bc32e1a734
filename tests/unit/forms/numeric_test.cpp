// The number rules every screen relies on.
#include "forms/numeric.h"

#include <gtest/gtest.h>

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

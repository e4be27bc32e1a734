// The number rules every screen shares: how fractions become integers, how
// numbers become text, how colours are composed and what a sine is. Screens call these instead
// of re-deriving a rounding inline, so one rule holds everywhere.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace forms {

// Round to nearest, halves to the even neighbour, saturating at the type's
// range (the game never leaves it; saturating keeps an impossible case defined).
template <typename Int>
inline Int round_even(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);  // default FE_TONEAREST: ties to even
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (r <= lo) return std::numeric_limits<Int>::min();
  if (r >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(r);
}

// A fraction stored into a 16-bit integer variable.
inline int16_t CInt(double v) { return round_even<int16_t>(v); }
// A fraction stored into a 32-bit integer variable.
inline int32_t CLng(double v) { return round_even<int32_t>(v); }

// Int: rounds down.
inline double Int(double v) { return std::floor(v); }

// Sin, the same to the last bit on every system: the C libraries' sines may
// differ in the last place (glibc's, Microsoft's, the page's), so the game
// takes none of them. Only additions, subtractions and multiplications in a
// fixed order, each rounded as IEEE 754 says everywhere (the build keeps the
// compiler from fusing them). The angle is brought within a quarter turn of 0
// by a whole number of quarter turns, split so that the subtraction is exact
// for every angle the game uses (well under 2^20 quarter turns), then the
// sine or cosine series is summed, small terms first.
namespace detail {
// |y| <= pi/4, and t the small part of the angle that y could not hold.
inline double sin_near_zero(double y, double t) {
  const double z = y * y;
  const double p =
      -1.0 / 6 +
      z * (1.0 / 120 +
           z * (-1.0 / 5040 +
                z * (1.0 / 362880 +
                     z * (-1.0 / 39916800 + z * (1.0 / 6227020800 + z * (-1.0 / 1307674368000 +
                                                                         z * (1.0 / 355687428096000)))))));
  return y + (t + y * z * p);
}
inline double cos_near_zero(double y, double t) {
  const double z = y * y;
  const double q =
      1.0 / 24 +
      z * (-1.0 / 720 + z * (1.0 / 40320 + z * (-1.0 / 3628800 +
                                                z * (1.0 / 479001600 + z * (-1.0 / 87178291200 +
                                                                            z * (1.0 / 20922789888000))))));
  // 1 - z/2 loses the low bits of z/2: they are added back.
  const double half = 0.5 * z;
  const double w = 1.0 - half;
  return w + (((1.0 - w) - half) + (z * z * q - y * t));
}
}  // namespace detail

inline double Sin(double x) {
  constexpr double kQuartersPerRadian = 6.36619772367581382433e-01;  // 2 / pi
  constexpr double kQuarterHigh = 1.57079632673412561417e+00;        // pi / 2, its first 33 bits
  constexpr double kQuarterLow = 6.07710050650619224932e-11;         // the rest of pi / 2
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  const double n = std::nearbyint(x * kQuartersPerRadian);
  const double high = x - n * kQuarterHigh;  // exact: n has at most 20 bits
  const double low = n * kQuarterLow;
  const double y = high - low;
  const double t = (high - y) - low;
  switch (static_cast<long long>(std::fmod(n, 4.0) + 4.0) % 4) {
    case 0:
      return detail::sin_near_zero(y, t);
    case 1:
      return detail::cos_near_zero(y, t);
    case 2:
      return -detail::sin_near_zero(y, t);
    default:
      return -detail::cos_near_zero(y, t);
  }
}

// Str: decimal text with a leading blank for n >= 0 (the sign position).
inline std::string Str(long long n) { return n >= 0 ? " " + std::to_string(n) : std::to_string(n); }

// Colour = R + 256 G + 65536 B; a component above 255 counts as 255 (and one
// below 0 as 0).
inline int32_t RGB(long long r, long long g, long long b) {
  auto clamp = [](long long c) { return c < 0 ? 0 : (c > 255 ? 255 : c); };
  return static_cast<int32_t>(clamp(r) + 256 * clamp(g) + 65536 * clamp(b));
}

inline int red_of(int32_t colour) { return colour & 0xFF; }
inline int green_of(int32_t colour) { return (colour >> 8) & 0xFF; }
inline int blue_of(int32_t colour) { return (colour >> 16) & 0xFF; }

// Twips per screen pixel at scale 1, and per point of a font size. Only
// render/ turns twips into pixels (render::to_px, render::client_rect)
// and window pixels back into twips (render::to_twips).
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kTwipsPerPoint = 20;

}  // namespace forms

// The number rules every screen shares: how fractions become integers, how
// numbers become text and how colours are composed. Screens call these instead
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

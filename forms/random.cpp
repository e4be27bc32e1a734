#include "forms/random.h"

namespace forms {

namespace {
constexpr uint32_t kMask24 = 0xFFFFFF;

// A 32-bit avalanche so neighbouring clock readings give unrelated seeds.
uint32_t mix32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
}  // namespace

void Random::Randomize(uint32_t clock_ms, uint32_t mix) {
  state_ = mix32(clock_ms ^ mix32(mix + 0x9e3779b9U)) & kMask24;
}

float Random::Rnd() {
  state_ = (state_ * 0x43FD43FDU + 0xC39EC3U) & kMask24;
  // 24 bits fit a single exactly, so the quotient is exact and below 1.
  return static_cast<float>(state_) / 16777216.0f;
}

}  // namespace forms

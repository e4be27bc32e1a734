// The stage screen's own codes: the requests its inputs leave in Action, the
// act value that means walking, and the picture slots sd(0) to sd(13) that
// poses and doors show. The design table of sd (form2_design.h) gives each
// slot its picture in this order.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "forms/input_codes.h"

namespace stage {

// Action requests, read by the next gated tick. A mouse press on the strip
// stores its button as the request, so the left button lunges and the
// right one steps into or out of a stall.
inline constexpr int16_t kLunge = 1, kStall = 2;
static_assert(kLunge == forms::mouse::left && kStall == forms::mouse::right);

// Act (the man) and EnemyAct (each enemy) from here on: walking, free to hit
// and be hit. Smaller values count through a lunge, a stall, a knock-back.
inline constexpr int16_t kWalking = 200;

// Banner at rest: a count past the eighteen ticks the banner moves in.
inline constexpr int16_t kBannerAtRest = 200;

// The picture slots: the index into sd of each sprite.
namespace slot {
inline constexpr int16_t walk_right_1 = 0;  // the man standing, and his first walking frame
inline constexpr int16_t walk_right_2 = 1;
inline constexpr int16_t strike = 2;    // lunging
inline constexpr int16_t arms_out = 3;  // knocked back
inline constexpr int16_t enemy_stride = 4;
inline constexpr int16_t enemy_stand = 5;
inline constexpr int16_t enemy_reel = 6;  // knocked away
inline constexpr int16_t blaze_face = 7;
inline constexpr int16_t door_free = 8;     // Door(i) = 0: the stall is free ...
inline constexpr int16_t door_taken = 9;    // ... and 1: taken; the slot is 8 + Door(i)
inline constexpr int16_t nothing = 10;      // no picture: a blink's dark half, hidden in a stall
inline constexpr int16_t man_back = 11;     // stepping into a stall
inline constexpr int16_t man_front = 12;    // stepping out of it
inline constexpr int16_t toilet_roll = 13;  // the goal item of a stage's last room
inline constexpr int16_t count = 14;
}  // namespace slot

// The game's way of swapping between two slots a < b: |pose - b| + a turns a
// into b and b into a (any other pose lands where that sum puts it).
inline int16_t alternate(int16_t pose, int16_t a, int16_t b) {
  return static_cast<int16_t>(std::abs(pose - b) + a);
}

}  // namespace stage

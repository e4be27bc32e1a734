// The play-through bot's rules (tests/bot/play.py plays them through the
// sim; bot.same_moves holds the two alike), in process for the soak and the
// close table: lunge when an enemy is
// in reach at the next tick, hide in a free stall when a lunge would leave an
// opening, step out once nothing can reach him, otherwise walk right.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "forms/input_codes.h"
#include "game/screens/game.h"
#include "game/screens/stage/stage_codes.h"

namespace bot {

namespace detail {

constexpr float kManWidth = 720;
constexpr float kStallWidth = 840;

// True if some enemy would escape a lunge started now and touch him on its
// ninth tick, the first in which he can be hurt again.
inline bool lunge_leaves_opening(float man, const std::vector<float>& centres, float speed) {
  static constexpr std::array<float, 8> kOffsets = {0, 75, 150, 225, 300, 225, 150, 75};
  for (float c : centres) {
    bool hit = false;
    for (size_t k = 0; k < kOffsets.size() && !hit; ++k) {
      const float ck = c - static_cast<float>(k) * speed;
      hit = man + kOffsets[k] <= ck && ck <= man + kOffsets[k] + detail::kManWidth;
    }
    const float c9 = c - 8 * speed;
    if (!hit && man <= c9 && c9 <= man + detail::kManWidth) return true;
  }
  return false;
}

}  // namespace detail

// The key the bot presses before the next main-loop tick, if any. Called
// while the stage screen is on view and its main loop runs.
inline std::optional<int> bot_key(Game& g) {
  Form2& f = g.form2;
  const auto& k = f.c();
  const float man = k.MY0.Left;
  const float speed = 5.0f * g.m.Stage + 25;
  std::vector<float> centres;  // of the walking enemies, as shown now
  for (int i = 0; i <= g.m.EnemyTop && i < 9; ++i)
    if (f.EnemyAct[static_cast<size_t>(i)] >= stage::kWalking)
      centres.push_back(k.MON[static_cast<size_t>(i)].Left + detail::kManWidth / 2);
  const int act = f.Act;
  if (act <= 3) {  // in a stall: out once nothing can reach him while he steps out
    bool clear = true;
    for (float c : centres) clear = clear && (c < man || c - 3 * speed > man + detail::kManWidth + 60);
    return act == 3 && clear ? std::optional<int>(forms::key::x) : std::nullopt;
  }
  if (act >= 6 && act < 186) return std::nullopt;  // requests are dropped now
  bool in_reach = false, near = false;
  for (float c : centres) {
    in_reach = in_reach || (man <= c && c <= man + detail::kManWidth);
    near = near || (man <= c && c <= man + detail::kManWidth + 2 * speed + 30);
  }
  const int stall = static_cast<int>(std::floor((man + detail::kManWidth / 2) / detail::kStallWidth));
  if (near && detail::lunge_leaves_opening(man, centres, speed) && stall >= 0 && stall < 5 &&
      f.Door[static_cast<size_t>(stall)] == 0)
    return forms::key::x;
  if (in_reach) return forms::key::z;
  if (f.DirKey != forms::key::right) return forms::key::right;
  return std::nullopt;
}

}  // namespace bot

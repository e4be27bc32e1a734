// How fast the live game runs, as a share of the design's pace: 100 % (the
// design), 75 % or 50 % for a player who cannot keep up. The front end
// slows the clock it hands the game (slowed_time.h); the game itself, its
// steps and its numbers, are the design's at every speed. Read by the
// desktop's --speed and settings, the page's setting and the recordings'
// header.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace play {

inline constexpr int kDesignSpeed = 100;
// The speeds a player may choose, in percent, the design's first.
inline constexpr std::array<int, 3> kSpeeds{100, 75, 50};

// "100", "75" or "50" (a trailing "%" allowed); nullopt for anything else.
// Inline, as the recordings' reader takes it too and stands below play/.
inline std::optional<int> parse_speed(std::string_view text) {
  if (text.ends_with('%')) text.remove_suffix(1);
  for (int speed : kSpeeds)
    if (text == std::to_string(speed)) return speed;
  return std::nullopt;
}

// "100, 75 or 50": the choices, for messages.
inline std::string speed_choices() {
  std::string out;
  for (size_t i = 0; i < kSpeeds.size(); ++i)
    out += (i == 0 ? "" : i + 1 == kSpeeds.size() ? " or " : ", ") + std::to_string(kSpeeds[i]);
  return out;
}

}  // namespace play

/*
 * Settles the scale from three sources, each asked only when the one before is silent: the
 * caller's request, the environment, then the size of display 0. The display is asked through SDL,
 * so SDL's video must be up before choose_scale() runs without a request.
 */
#include "platform/sdl/scale.h"

#include <SDL.h>

#include <charconv>
#include <cstdlib>

namespace live {

namespace {
// Room for a window manager's borders and title bar, which do not grow with S.
inline constexpr int kFrameAllowanceW = 16;
inline constexpr int kFrameAllowanceH = 40;
// "Comfortably": the window takes at most this share of the usable area.
inline constexpr int kShareNumerator = 85, kShareDenominator = 100;
}  // namespace

std::optional<int> parse_scale(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Conversion stops at the first character that is no digit, so "2x" is refused because `ptr`
  // falls short of `end`; "0" and "17" fail the range.
  if (text.empty() || ec != std::errc{} || ptr != end || value < 1 || value > kMaxScale) return std::nullopt;
  return value;
}

std::optional<int> scale_override(const char* env, std::string& error) {
  // A variable set to nothing counts as unset, without an error.
  if (!env || !*env) return std::nullopt;
  const auto value = parse_scale(env);
  if (!value) error = std::string("ZAPPOLO_SCALE must be a whole number from 1 to 16, not \"") + env + "\"";
  return value;
}

int fitting_scale(int client_w, int client_h, int usable_w, int usable_h) {
  const long long room_w = static_cast<long long>(usable_w) * kShareNumerator / kShareDenominator;
  const long long room_h = static_cast<long long>(usable_h) * kShareNumerator / kShareDenominator;
  int s = 1;
  // Tries the next scale up, so 1 comes back even where it does not fit. A 320x240 client on
  // 1920x1040 has room for 1632x884: scale 3 needs 976x760, scale 4 needs 1296x1000 and is too
  // tall, so 3 it is.
  while (s < kMaxScale && static_cast<long long>(client_w) * (s + 1) + kFrameAllowanceW <= room_w &&
         static_cast<long long>(client_h) * (s + 1) + kFrameAllowanceH <= room_h)
    ++s;
  return s;
}

ScaleChoice choose_scale(int client_w, int client_h, std::optional<int> requested) {
  ScaleChoice out;
  if (requested) {
    out.scale = *requested;
    return out;
  }
  if (auto forced = scale_override(std::getenv("ZAPPOLO_SCALE"), out.error)) {
    out.scale = *forced;
    return out;
  }
  // A malformed override ends here with its error instead of falling back to the display.
  if (!out.error.empty()) return out;
  SDL_Rect usable{};
  // The full bounds serve when the usable ones cannot be had; if both fail, the scale stays 1.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0) return out;
  out.scale = fitting_scale(client_w, client_h, usable.w, usable.h);
  return out;
}

}  // namespace live

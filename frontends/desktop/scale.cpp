/*
 * Picks the whole-number scale for the windows and centres a frame in a larger one. The sources
 * are tried in order of priority, then the result is held to what the screen can show. Only the
 * display query touches SDL and only choose_scale reads the environment; the rest works on its
 * arguments alone.
 */
#include "frontends/desktop/scale.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace desktop {

namespace {
// Room for a window manager's borders and title bar, which do not grow with S.
inline constexpr int kFrameAllowanceW = 16;
inline constexpr int kFrameAllowanceH = 40;

Size usable_area() {
  SDL_Rect usable{};
  // The full bounds are the fallback when the usable ones cannot be had. If both fail, the size is
  // 0x0, which the callers take as unknown.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 && SDL_GetDisplayBounds(0, &usable) != 0) return {};
  return {usable.w, usable.h};
}
}  // namespace

std::optional<int> parse_scale(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The parse must reach the end of the text, so "3x" fails, as do " 3" and "+3"; a number too
  // large for int sets ec.
  if (text.empty() || ec != std::errc{} || ptr != end || value < 1 || value > kMaxScale) return std::nullopt;
  return value;
}

std::optional<int> scale_override(const char* env, std::string& error) {
  // An empty variable counts as unset, not as an error.
  if (!env || !*env) return std::nullopt;
  const auto value = parse_scale(env);
  if (!value) error = std::string("ZAPPOLO_SCALE must be a whole number from 1 to 16, not \"") + env + "\"";
  return value;
}

int fitting_scale(int client_w, int client_h, int usable_w, int usable_h, int percent) {
  // For a 320x240 client on 1920x1040 at 85 percent the room is 1632x884. Scale 3 needs 760 rows
  // and fits, 4 needs 1000 and does not, so the answer is 3; at 100 percent it is 4.
  const long long room_w = static_cast<long long>(usable_w) * percent / 100;
  const long long room_h = static_cast<long long>(usable_h) * percent / 100;
  int s = 1;
  while (s < kMaxScale && static_cast<long long>(client_w) * (s + 1) + kFrameAllowanceW <= room_w &&
         static_cast<long long>(client_h) * (s + 1) + kFrameAllowanceH <= room_h)
    ++s;
  return s;
}

ScaleChoice resolve_scale(std::optional<int> requested, const char* env, std::optional<int> saved,
                          Size client, Size usable) {
  ScaleChoice out;
  const bool known = usable.w > 0 && usable.h > 0;
  std::optional<int> asked = requested;
  if (!asked) asked = scale_override(env, out.error);
  // A malformed variable stops here without trying the saved scale. It is not read when the
  // command line gave one.
  if (!out.error.empty()) return out;
  if (!asked) asked = saved;
  if (!asked) {
    out.scale = known ? fitting_scale(client.w, client.h, usable.w, usable.h) : 1;
    return out;
  }
  out.scale = *asked;
  const int fits = known ? fitting_scale(client.w, client.h, usable.w, usable.h, 100) : kMaxScale;
  if (out.scale > fits) {
    // A window larger than the screen would put its title bar out of reach.
    out.note = "scale " + std::to_string(out.scale) + " does not fit the screen's " +
               std::to_string(usable.w) + "x" + std::to_string(usable.h) + " usable pixels: using " +
               std::to_string(fits);
    out.scale = fits;
  }
  return out;
}

ScaleChoice choose_scale(Size client, std::optional<int> requested, std::optional<int> saved) {
  return resolve_scale(requested, std::getenv("ZAPPOLO_SCALE"), saved, client, usable_area());
}

int largest_scale(Size client) {
  const Size usable = usable_area();
  if (usable.w <= 0 || usable.h <= 0) return kMaxScale;
  return fitting_scale(client.w, client.h, usable.w, usable.h, 100);
}

Placement place_frame(Size client, Size window) {
  Placement p;
  // Guards the divisions below.
  if (client.w <= 0 || client.h <= 0) return p;
  // 320x240 in 1920x1080 gives min(6, 4) = 4, placed at 320, 60. In a window smaller than the
  // client the scale stays 1 and the offsets turn negative, cropping around the centre.
  p.scale = std::max(1, std::min(window.w / client.w, window.h / client.h));
  p.x = (window.w - client.w * p.scale) / 2;
  p.y = (window.h - client.h * p.scale) / 2;
  return p;
}

}  // namespace desktop

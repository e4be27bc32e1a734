// The integer scale S of every window (its client size: render::client_rect).
// Chosen once at start by the live front end, before any window opens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace live {

inline constexpr int kMaxScale = 16;

struct ScaleChoice {
  int scale = 1;
  std::string error;  // set when ZAPPOLO_SCALE holds something unusable
};

// `requested` (the command line's) when set, else ZAPPOLO_SCALE (1..16)
// when set; otherwise the largest scale at which a
// window of `client_w` x `client_h` pixels (at scale 1), with its frame,
// fits comfortably in the display's usable area; at least 1.
ScaleChoice choose_scale(int client_w, int client_h, std::optional<int> requested);

// A scale written as a whole number from 1 to kMaxScale, else nullopt.
std::optional<int> parse_scale(std::string_view text);

// The override alone: nullopt when unset, an error text when malformed.
std::optional<int> scale_override(const char* env, std::string& error);

// The fitting rule alone, for a usable area of `usable_w` x `usable_h`.
int fitting_scale(int client_w, int client_h, int usable_w, int usable_h);

}  // namespace live

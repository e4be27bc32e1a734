// The integer scale S of the windows (their client size: render::client_rect)
// and where a frame sits in a window larger than it (full screen). Chosen at
// start by the live front end; Ctrl+Plus and Ctrl+Minus change it later.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

inline constexpr int kMaxScale = 16;

struct ScaleChoice {
  int scale = 1;
  std::string error;  // set when ZAPPOLO_SCALE holds something unusable
  std::string note;   // set when the scale asked for was lowered to fit
};

// A size in pixels.
struct Size {
  int w = 0, h = 0;
};

// The scale of the windows: `requested` (the command line's), else
// ZAPPOLO_SCALE (`env`), else `saved` (the settings'), each lowered to the
// largest that fits `usable` with a note; with none of them, the largest
// that fits comfortably. `client` is the largest screen at scale 1; an
// empty `usable` (unknown display) fits anything.
ScaleChoice resolve_scale(std::optional<int> requested, const char* env, std::optional<int> saved,
                          Size client, Size usable);

// The same with ZAPPOLO_SCALE and the first display's usable area.
ScaleChoice choose_scale(Size client, std::optional<int> requested, std::optional<int> saved);

// The largest scale at which the window fits the first display's usable
// area, frame and all: the bound of Ctrl+Plus.
int largest_scale(Size client);

// A scale written as a whole number from 1 to kMaxScale, else nullopt.
std::optional<int> parse_scale(std::string_view text);

// The override alone: nullopt when unset, an error text when malformed.
std::optional<int> scale_override(const char* env, std::string& error);

// The largest scale at which a window of `client_w` x `client_h` pixels (at
// scale 1), with its frame, takes at most `percent` of a usable area of
// `usable_w` x `usable_h` (85: comfortably); at least 1.
int fitting_scale(int client_w, int client_h, int usable_w, int usable_h, int percent = 85);

// Where a frame of `client` pixels at scale 1 is drawn in a window of
// `window` pixels: the largest integer scale that fits (at least 1), centred.
struct Placement {
  int scale = 1;
  int x = 0, y = 0;  // the frame's top-left corner in the window
};
Placement place_frame(Size client, Size window);

}  // namespace desktop

// How fast the player's keyboard repeats a held key, so that a held pad
// button repeats as a held key does.
#pragma once

#include <optional>

namespace os {

struct KeyRepeatRate {
  int delay_ms = 0;     // from the press to the first repeat
  int interval_ms = 0;  // between repeats
};

// As the window system has it; nullopt when it cannot say (no display, or
// no such setting).
std::optional<KeyRepeatRate> keyboard_repeat_rate();

}  // namespace os

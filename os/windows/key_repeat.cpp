// Windows keeps the keyboard's repeat in steps: a delay of 0..3 quarter
// seconds after the first quarter, and a speed of 0..31 from about 2.5 to
// about 30 repeats a second.
#include "os/key_repeat.h"

#include <windows.h>

#include <cmath>

namespace os {

std::optional<KeyRepeatRate> keyboard_repeat_rate() {
  UINT delay = 0;
  DWORD speed = 0;
  if (!SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &delay, 0) || delay > 3 ||
      !SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &speed, 0) || speed > 31)
    return std::nullopt;
  return KeyRepeatRate{static_cast<int>(250 * (delay + 1)),
                       static_cast<int>(std::lround(1000.0 / (2.5 + speed * 27.5 / 31.0)))};
}

}  // namespace os

// The X server's keyboard repeat, asked on a connection of its own, which
// needs no window and is closed again at once.
#include "os/key_repeat.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace os {

std::optional<KeyRepeatRate> keyboard_repeat_rate() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::nullopt;
  unsigned int delay = 0, interval = 0;
  std::optional<KeyRepeatRate> rate;
  if (XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval) && delay > 0 && interval > 0)
    rate = KeyRepeatRate{static_cast<int>(delay), static_cast<int>(interval)};
  XCloseDisplay(display);
  return rate;
}

}  // namespace os

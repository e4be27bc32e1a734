#include "frontends/desktop/display.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "play/message/printable.h"

namespace desktop {

namespace {
bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Drivers that open no window a person could see.
bool draws_nowhere(const char* driver) {
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}
}  // namespace

std::string open_display() {
  std::string tried;  // what the player's environment points at
  if (!set("SDL_VIDEODRIVER")) {
    // Only the systems the environment names, in SDL's own order.
    std::string drivers;
    if (set("DISPLAY")) {
      drivers = "x11";
      tried = std::string("DISPLAY=") + std::getenv("DISPLAY");
    }
    if (set("WAYLAND_DISPLAY")) {
      drivers += drivers.empty() ? "wayland" : ",wayland";
      tried += (tried.empty() ? "WAYLAND_DISPLAY=" : ", WAYLAND_DISPLAY=") +
               std::string(std::getenv("WAYLAND_DISPLAY"));
    }
    if (drivers.empty()) return "no display: DISPLAY and WAYLAND_DISPLAY are not set";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (tried.empty()) return std::string("no display: ") + SDL_GetError();
    return "no display: cannot open " + tried + " (" + SDL_GetError() + ")";
  }
  return {};
}

void say(std::string_view message) {
  std::fprintf(stderr, "zappolo: %s\n", message::printable(message).c_str());
}

void report_fatal(const std::string& message) {
  say(message);
  if (SDL_WasInit(SDL_INIT_VIDEO) && !draws_nowhere(SDL_GetCurrentVideoDriver()))
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "ZAPPOLO", message.c_str(), nullptr);
}

}  // namespace desktop

#include "frontends/desktop/display.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "play/message/printable.h"

namespace desktop {

namespace {
[[maybe_unused]] bool set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Drivers that open no window a person could see.
bool draws_nowhere(const char* driver) {
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}
}  // namespace

// Native Wayland windows are never used: with Debian 12's SDL (2.26) a
// window there has no surface to copy frames to unless it goes through
// OpenGL, and with the decorations library Debian recommends SDL crashes on
// the change from one screen's window to the next (without it the windows
// have no title bar and no close button). XWayland draws them as on X11.
std::string open_display() {
  std::string tried;  // what the player's environment points at
  std::string note;   // said once the display is open
#if !defined(_WIN32)  // Windows has one display system, always there
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool wayland_asked = asked && std::strstr(asked, "wayland") != nullptr;
  if (!asked || !*asked || wayland_asked) {
    if (!set("DISPLAY")) {
      if (wayland_asked)
        return "no display: the game draws on Wayland only through XWayland, and DISPLAY is not set";
      if (set("WAYLAND_DISPLAY"))
        return std::string("no display: WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY") +
               " is set, but the game draws on Wayland only through XWayland, and DISPLAY is not set";
      return "no display: DISPLAY and WAYLAND_DISPLAY are not set";
    }
    tried = std::string("DISPLAY=") + std::getenv("DISPLAY");
    if (wayland_asked) {
      SDL_version v;
      SDL_GetVersion(&v);
      note = "SDL_VIDEODRIVER=" + std::string(asked) + ": drawing through XWayland on " + tried +
             " instead: SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
             std::to_string(v.patch) +
             " gives this game's Wayland windows nothing to draw on and loses them between screens";
    }
    // The player's own setting gives way only to this.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (tried.empty()) return std::string("no display: ") + SDL_GetError();
    return "no display: cannot open " + tried + " (" + SDL_GetError() + ")";
  }
  if (!note.empty()) std::fprintf(stderr, "zappolo: %s\n", note.c_str());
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

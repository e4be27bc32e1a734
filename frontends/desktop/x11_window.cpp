// SDL's windows and events handed to the window system's own calls (os/),
// which know nothing of SDL. Only X11 windows and events go through; on
// another window system these do nothing.
#include "frontends/desktop/x11_window.h"

#include "os/window_manager.h"

namespace desktop {

namespace {

os::NativeWindow native(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
#if defined(SDL_VIDEO_DRIVER_X11)
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return {info.info.x11.display, static_cast<unsigned long>(info.info.x11.window)};
#else
  (void)window;
#endif
  return {};
}

// The X event inside `msg`; nullptr for any other window system's.
const void* x11_event(const SDL_SysWMmsg& msg) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (msg.subsystem == SDL_SYSWM_X11) return &msg.msg.x11.event;
#else
  (void)msg;
#endif
  return nullptr;
}

}  // namespace

void mark_as_dialog(SDL_Window* window) { os::mark_as_dialog(native(window)); }

void show_window(SDL_Window* window) {
  os::map_window(native(window));
  // Mapped already, SDL waits for nothing; otherwise it waits as it always does.
  SDL_ShowWindow(window);
}

bool any_key_down(SDL_Window* window) { return os::any_key_down(native(window)); }

bool is_key_release(const SDL_SysWMmsg& msg) {
  const void* event = x11_event(msg);
  return event && os::is_key_release(event);
}

void leave_wm_fullscreen(SDL_Window* window) { os::leave_wm_fullscreen(native(window)); }

void retitle(SDL_Window* window, const std::string& caption_utf8) {
  os::retitle(native(window), caption_utf8);
}

std::optional<bool> wm_fullscreen(SDL_Window* window) { return os::wm_fullscreen(native(window)); }

}  // namespace desktop

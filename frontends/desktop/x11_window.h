// What only X11 can tell a window manager, or be told by it: that a game
// window is a fixed dialog (no maximise and no minimise button, no resizing
// frame), and that the window manager put a window in or out of full screen
// by itself. SDL's windows and events in, os/window_manager.h's calls out;
// elsewhere these do nothing.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>
#include <string>

namespace desktop {

// Call before the window is first shown: window managers read these when
// they take a window on.
void mark_as_dialog(SDL_Window* window);

// Shows a new window: mapped through os::map_window first, which asks the
// window manager again while it does not answer, then shown by SDL.
void show_window(SDL_Window* window);

// Whether the window manager now holds `window` full screen, asked of the X
// server; nullopt where this cannot be told.
std::optional<bool> wm_fullscreen(SDL_Window* window);

// True for an X event that is a key let go of: with the autorepeat SDL asks
// for, only the player's own releases come as events.
bool is_key_release(const SDL_SysWMmsg& msg);

// True while any key of the keyboard is held down, as the X server knows it
// (asked through `window`'s connection); false where this cannot be told.
bool any_key_down(SDL_Window* window);

// Asks the window manager to take `window` out of full screen, whoever put it
// there: SDL asks only when it put it there itself, and not every window
// manager hears its request for a window that opened full screen.
void leave_wm_fullscreen(SDL_Window* window);

// Makes `caption` the window's title in full, where SDL alone leaves a
// Japanese one out (os/window_manager.h).
void retitle(SDL_Window* window, const std::string& caption_utf8);

}  // namespace desktop

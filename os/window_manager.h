// What only the window system can tell a window manager, or be told by it:
// that a game window is a fixed dialog (no maximise and no minimise button,
// no resizing frame), that a window is to be mapped, that the window manager
// put a window in or out of full screen by itself, and whether a key is still
// held down. On a window
// system without these they do nothing and answer "no".
#pragma once

#include <optional>
#include <string_view>

namespace os {

// A window as the window system knows it (on X11: its Display* and Window);
// the front end's window library hands these over. An empty one does nothing.
struct NativeWindow {
  void* display = nullptr;
  unsigned long window = 0;
};

// Call once before the front end's window library opens the display, so
// that its own error handler passes errors on to this one. SDL's event loop
// wakes itself with a message sent from a second connection to its newest
// window; when that window closes first (a screen handing over, the game
// ending), the X server answers BadWindow, and Xlib's default handler would
// print it and end the program with status 1. That error is dropped; every
// other goes to Xlib's default.
void ignore_messages_to_closed_windows();

// Call before the window is first shown: window managers read these when
// they take a window on.
void mark_as_dialog(NativeWindow w);

// Asks for `w` to be mapped and waits until it is, asking again while the
// window manager does not answer; call it just before the window library
// shows a new window. Some window managers, busy starting, read a request and
// answer it only once some later event reaches them (openbox 3.6 does so with
// requests that came while it loaded its theme), and a library that only
// waits for the map (SDL 2.26 does) would then wait for ever. Gives up after
// a while, and leaves the rest to the window library.
void map_window(NativeWindow w);

// Whether the window manager now holds `w` full screen, asked of the window
// system; nullopt where this cannot be told.
std::optional<bool> wm_fullscreen(NativeWindow w);

// True for a window-system event that is a key let go of.
bool is_key_release(const void* event);

// True while any key of the keyboard is held down, as the window system
// knows it (asked through `w`'s connection); false where this cannot be told.
bool any_key_down(NativeWindow w);

// Asks the window manager to take `w` out of full screen, whoever put it
// there.
void leave_wm_fullscreen(NativeWindow w);

// Titles `w` anew with `utf8`, in every language: Debian 12's SDL changes an
// X11 window's UTF-8 title only where the program's C locale can hold it,
// which the game's own ("C") cannot, so Japanese titles would stay as they
// were. Elsewhere the front end's window library does it right, and this
// does nothing.
void retitle(NativeWindow w, std::string_view utf8);

}  // namespace os

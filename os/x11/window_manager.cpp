#include "os/window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <poll.h>

#include <chrono>

namespace os {

namespace {

bool x11_window_of(NativeWindow w, Display*& display, ::Window& xwindow) {
  if (!w.display || !w.window) return false;
  display = static_cast<Display*>(w.display);
  xwindow = static_cast<::Window>(w.window);
  return true;
}

// The Motif window-manager hints, as every X11 window manager reads them.
struct MotifHints {
  unsigned long flags, functions, decorations;
  long input_mode;
  unsigned long status;
};
constexpr unsigned long kHintsFunctions = 1, kHintsDecorations = 2;
constexpr unsigned long kFuncMove = 4, kFuncClose = 32;
constexpr unsigned long kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16;

int on_x_error(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  // Xlib hands out its own handler only as the one another replaces.
  const XErrorHandler current = XSetErrorHandler(nullptr);
  const XErrorHandler xlib_default = XSetErrorHandler(current);
  return xlib_default(display, error);
}

// A MapNotify of `window` seen in the event queue.
struct MapSeen {
  ::Window window;
  bool seen;
};

// Notes the map and takes no event out of the queue: the window library
// reads them all itself afterwards.
Bool note_map(Display*, XEvent* event, XPointer arg) {
  MapSeen* m = reinterpret_cast<MapSeen*>(arg);
  if (event->type == MapNotify && event->xmap.window == m->window) m->seen = true;
  return False;
}

// Sends what is waiting to the server and reads what has come, without
// waiting.
bool map_seen(Display* display, MapSeen& m) {
  XEvent none;
  XCheckIfEvent(display, &none, note_map, reinterpret_cast<XPointer>(&m));
  return m.seen;
}

}  // namespace

void ignore_messages_to_closed_windows() { XSetErrorHandler(on_x_error); }

void mark_as_dialog(NativeWindow window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_window_of(window, display, xwindow)) return;
  // Moving and closing only: no resizing, no minimise and no maximise (full
  // screen is asked for apart, and window managers grant it all the same).
  MotifHints hints{kHintsFunctions | kHintsDecorations, kFuncMove | kFuncClose,
                   kDecorBorder | kDecorTitle | kDecorMenu, 0, 0};
  const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, xwindow, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&hints), 5);
  // Every screen is a fixed dialog, and says so.
  const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
  Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(display, xwindow, type, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&dialog), 1);
  XFlush(display);
}

void map_window(NativeWindow window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_window_of(window, display, xwindow)) return;
  using Clock = std::chrono::steady_clock;
  // A window manager at work maps a window within milliseconds, one on a
  // loaded machine within a few hundred. Asking again is harmless: the server
  // drops the request for a window already mapped, and a window manager that
  // holds the window already answers it as it did the first.
  constexpr auto kAskAgain = std::chrono::milliseconds(250);
  constexpr auto kPatience = std::chrono::seconds(10);
  MapSeen m{xwindow, false};
  const Clock::time_point start = Clock::now();
  Clock::time_point asked = start;
  XMapRaised(display, xwindow);
  while (!map_seen(display, m)) {
    const Clock::time_point now = Clock::now();
    if (now - start >= kPatience) return;
    if (now - asked >= kAskAgain) {
      // A new request is a new event at the window manager: it wakes it.
      XMapWindow(display, xwindow);
      asked = now;
      continue;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1,
         static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(asked + kAskAgain - now).count()));
  }
}

bool any_key_down(NativeWindow window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_window_of(window, display, xwindow)) return false;
  char keys[32] = {};
  XQueryKeymap(display, keys);
  for (char k : keys)
    if (k != 0) return true;
  return false;
}

void retitle(NativeWindow window, std::string_view utf8) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_window_of(window, display, xwindow)) return;
  // What window managers show; WM_NAME, in the locale's bytes, is SDL's.
  XChangeProperty(display, xwindow, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
  XFlush(display);
}

bool is_key_release(const void* event) { return static_cast<const XEvent*>(event)->type == KeyRelease; }

void leave_wm_fullscreen(NativeWindow window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_window_of(window, display, xwindow)) return;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = xwindow;
  e.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = 0;  // remove
  e.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
  e.xclient.data.l[3] = 1;  // from an application
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
             &e);
  XFlush(display);
}

std::optional<bool> wm_fullscreen(NativeWindow window) {
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!x11_window_of(window, display, xwindow)) return std::nullopt;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  bool on = false;
  if (XGetWindowProperty(display, xwindow, state, 0, 64, False, XA_ATOM, &type, &format, &count, &left,
                         &data) == Success &&
      data) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) on = on || atoms[i] == fullscreen;
    XFree(data);
  }
  return on;
}

}  // namespace os

"""A player's keyboard and mouse on one X display, through the XTest extension.

The server makes real events of these, as from its own keyboard and pointer:
they go where the focus and the pointer are, as a player's would. One
connection per display, kept open, so that sending sixty moves a second costs
no process of its own.
"""
import ctypes
import ctypes.util


def _lib(name):
    path = ctypes.util.find_library(name)
    if not path:
        raise RuntimeError(f"lib{name} is not installed (run scripts/install-deps)")
    return ctypes.CDLL(path)


_x11 = _lib("X11")
_xtst = _lib("Xtst")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XStringToKeysym.restype = ctypes.c_ulong
_x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x11.XKeysymToKeycode.restype = ctypes.c_ubyte
_x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]


class Display:
    def __init__(self, name):
        self._dpy = _x11.XOpenDisplay(name.encode())
        if not self._dpy:
            raise RuntimeError(f"cannot open the X display {name}")
        self._codes = {}

    def close(self):
        if self._dpy:
            _x11.XCloseDisplay(self._dpy)
            self._dpy = None

    def _code(self, key):
        if key not in self._codes:
            code = _x11.XKeysymToKeycode(self._dpy, _x11.XStringToKeysym(key.encode()))
            if not code:
                raise RuntimeError(f"no key {key!r} on this keyboard")
            self._codes[key] = code
        return self._codes[key]

    def tap(self, key):
        """Presses and lets go of a key (an X keysym name: "z", "Left")."""
        code = self._code(key)
        _xtst.XTestFakeKeyEvent(self._dpy, code, 1, 0)
        _xtst.XTestFakeKeyEvent(self._dpy, code, 0, 0)
        _x11.XFlush(self._dpy)

    def move(self, x, y):
        """Puts the pointer at (x, y) on the screen."""
        _xtst.XTestFakeMotionEvent(self._dpy, -1, int(x), int(y), 0)
        _x11.XFlush(self._dpy)

# SPDX-License-Identifier: GPL-3.0-or-later
"""A small window of the harness's own, mapped to learn whether the window manager manages windows.

The window manager has managed a window once it has reparented it into its frame and set its
WM_STATE (ICCCM 4.1.3.1). Talks to the X server through Xlib with ctypes, so the harness needs no
program of its own for it.
"""

import ctypes
import ctypes.util
import time

_xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong
_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XDefaultRootWindow.restype = _Window
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XCreateSimpleWindow.restype = _Window
_xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, _Window] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
_xlib.XStoreName.argtypes = [ctypes.c_void_p, _Window, ctypes.c_char_p]
_xlib.XMapWindow.argtypes = [ctypes.c_void_p, _Window]
_xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, _Window]
_xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xlib.XInternAtom.restype = _Atom
_xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_xlib.XFree.argtypes = [ctypes.c_void_p]
_xlib.XQueryTree.argtypes = [ctypes.c_void_p, _Window, ctypes.POINTER(_Window), ctypes.POINTER(_Window),
                             ctypes.POINTER(ctypes.POINTER(_Window)), ctypes.POINTER(ctypes.c_uint)]
_xlib.XGetWindowProperty.argtypes = [ctypes.c_void_p, _Window, _Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int,
                                     _Atom, ctypes.POINTER(_Atom), ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_void_p)]
# Xlib's own handler ends the process on any X error; here an error is only a failed question.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)
_xlib.XSetErrorHandler(_ERROR_HANDLER)

NORMAL_STATE = 1


class ProbeWindow:
    """A 16x16 window on display name; a context manager that destroys it and disconnects."""

    def __init__(self, name):
        self.display = _xlib.XOpenDisplay(name.encode())
        if not self.display:
            raise RuntimeError("the probe window cannot connect to " + name)
        self.root = _xlib.XDefaultRootWindow(self.display)
        self.window = _xlib.XCreateSimpleWindow(self.display, self.root, 0, 0, 16, 16, 0, 0, 0)
        _xlib.XStoreName(self.display, self.window, b"window manager probe")
        self.wm_state = _xlib.XInternAtom(self.display, b"WM_STATE", 0)
        self.client_list = _xlib.XInternAtom(self.display, b"_NET_CLIENT_LIST", 0)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        _xlib.XCloseDisplay(self.display)  # the window, if still there, goes with the connection

    def map(self):
        _xlib.XMapWindow(self.display, self.window)
        _xlib.XSync(self.display, 0)

    def managed(self):
        """Whether the window manager has taken the window: reparented it and set its WM_STATE."""
        return self._parent() not in (None, self.root) and self._cardinals(self.window, self.wm_state)[:1] == [NORMAL_STATE]

    def listed(self):
        """Whether the window manager lists the window among its clients (_NET_CLIENT_LIST)."""
        return self.window in self._cardinals(self.root, self.client_list)

    def destroy_and_wait_unlisted(self, timeout):
        """Destroys the window; True once the window manager no longer lists it."""
        _xlib.XDestroyWindow(self.display, self.window)
        _xlib.XSync(self.display, 0)
        deadline = time.monotonic() + timeout
        while self.listed():
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.02)
        return True

    def _parent(self):
        root, parent = _Window(), _Window()
        children, count = ctypes.POINTER(_Window)(), ctypes.c_uint()
        if not _xlib.XQueryTree(self.display, self.window, ctypes.byref(root), ctypes.byref(parent),
                                ctypes.byref(children), ctypes.byref(count)):
            return None
        if children:
            _xlib.XFree(children)
        return parent.value

    def _cardinals(self, window, atom):
        """A 32-bit property's values (longs, as Xlib gives them), or [] where it is not set."""
        kind, fmt = _Atom(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = _xlib.XGetWindowProperty(self.display, window, atom, 0, 4096, 0, 0, ctypes.byref(kind),
                                          ctypes.byref(fmt), ctypes.byref(count), ctypes.byref(after),
                                          ctypes.byref(data))
        if status != 0 or not data:
            return []
        try:
            if fmt.value != 32:
                return []
            return list(ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[:count.value])
        finally:
            _xlib.XFree(data)

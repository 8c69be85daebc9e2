# SPDX-License-Identifier: GPL-3.0-or-later
"""An X display split into two monitors side by side, at the display scales 1 and 2, for the tests
that move a window from one monitor to another.

The monitors are RandR monitors of one X screen, which Qt takes for screens of their own; each
program started on the display gets their scales through QT_SCREEN_SCALE_FACTORS, by name. The
scales are whole: at a fractional scale Qt asks the window manager for sizes in steps of whole
device pixels per logical unit (2 at scale 1.5), so a window mapped there comes out a device pixel
short of its size, one resized there does not, and the two cannot be compared pixel for pixel.
"""

from xsession import Display

SCALES = (("m100", 1.0), ("m200", 2.0))
# Each monitor's size in device pixels: room for the window and its frame at scale 2, so that the
# window manager never fits the window to the monitor.
WIDTH, HEIGHT = 1200, 1800


def display():
    return Display(size="%dx%dx24" % (WIDTH * len(SCALES), HEIGHT), monitors=[(name, WIDTH) for name, _ in SCALES])


def scale_factors():
    return ";".join("%s=%g" % (name, scale) for name, scale in SCALES)


def monitor_at(x):
    """The name of the monitor that holds the X server's column x."""
    return SCALES[min(max(x, 0) // WIDTH, len(SCALES) - 1)][0]

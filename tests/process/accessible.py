# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as an assistive technology sees it from outside: a private session bus with
accessibility turned on, and the program's tree read through the AT-SPI registry.

Needs Debian's python3 with the AT-SPI bindings (python3-gi, gir1.2-atspi-2.0) and the AT-SPI bus
(at-spi2-core).
"""

import os
import shutil
import subprocess
import tempfile
import warnings

from xsession import fail


class SessionBus:
    """A private D-Bus session bus for the test and the program; the AT-SPI bus comes up on it by
    activation, as on a desktop."""

    def __enter__(self):
        # The AT-SPI bus launcher puts its bus's socket in the runtime folder, or in ~/.cache
        # where there is none: the same path for every test, so that tests run side by side
        # took over each other's AT-SPI bus. Each bus gets a runtime folder of its own.
        self.runtime_dir = tempfile.mkdtemp(prefix="tavix-bus-")
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir),
                             capture_output=True, text=True, check=True).stdout.split()
        self.address, self.pid = out[0], int(out[1])
        return self

    def __exit__(self, *exc):
        # The bus launcher and the registry it activated end when their bus goes away.
        os.kill(self.pid, 15)
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


def turn_accessibility_on():
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


class Tree:
    """The program's accessible tree as the registry shows it, read afresh each time."""

    def __init__(self, Atspi, pid):
        self.Atspi = Atspi
        self.pid = pid

    def application(self):
        desktop = self.Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.pid and app.get_child_count() > 0:
                # Names change while the game runs: a screen reader hears of it from events, this
                # test asks again each time.
                app.set_cache_mask(self.Atspi.Cache.NONE)
                return app
        return None

    def nodes(self):
        app = self.application()
        return list(walk(app)) if app is not None else []

    def named(self, name):
        found = [n for n in self.nodes() if n.get_name() == name]
        return found[0] if len(found) == 1 else None

    def names(self, role):
        return sorted(n.get_name() for n in self.nodes() if self.role(n) == role)

    # The roles the window's objects take, in the words AT-SPI gave them before 2.56, which calls a
    # push button "button": compared by their value, a screen reader's test reads the same on both.
    ROLES = (("FRAME", "frame"), ("LABEL", "label"), ("PUSH_BUTTON", "push button"))

    def role(self, node):
        found = node.get_role()
        for value, word in self.ROLES:
            if found == getattr(self.Atspi.Role, value):
                return word
        return node.get_role_name()


def press(Atspi, node):
    """Does the control's press action. The call returns once the program has carried it out."""
    with warnings.catch_warnings():
        # Its replacement, atspi_action_get_name, is not reachable from Python: Accessible has a
        # get_name of its own.
        warnings.simplefilter("ignore", DeprecationWarning)
        actions = [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    if "Press" not in actions:
        fail("%r offers no press action, only %s" % (node.get_name(), actions))
    Atspi.Action.do_action(node, actions.index("Press"))



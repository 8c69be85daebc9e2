#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The harness starts a program only once the window manager manages windows, even when the
window manager is slow to finish its start.

usage: window_manager_ready_test.py TAVIX

openbox takes the root window's redirection, and answers `wmctrl -m`, before it reads its
configuration; a window mapped in that time is left unmanaged for good (see xsession's
Display._start_window_manager). Here openbox reads its configuration from a FIFO that is
written only once the program's window exists, or after HOLD_S seconds if no program starts
first. A harness that let the program start while openbox was held would lose its window every
time; the harness must hold the program back until openbox is done, so the window comes.
"""

import os
import subprocess
import sys
import tempfile

from xsession import Display, fail, spawn, wait_until

CONFIG = "/etc/xdg/openbox/rc.xml"
HOLD_S = 3


def hold_configuration(fifo, release):
    """A writer that gives openbox its configuration once release exists, or after HOLD_S s."""
    script = 'for _ in $(seq %d); do [ -e "$1" ] && break; sleep 0.1; done; cat "$2" > "$3"' % (HOLD_S * 10)
    return spawn(["sh", "-c", script, "sh", release, CONFIG, fifo])


def main():
    if not os.path.exists(CONFIG):
        fail("openbox's own configuration %s is missing" % CONFIG)
    with tempfile.TemporaryDirectory(prefix="tavix-wm-") as folder:
        fifo, release = os.path.join(folder, "rc.xml"), os.path.join(folder, "release")
        os.mkfifo(fifo)
        writer = hold_configuration(fifo, release)
        try:
            with Display(wm_config=fifo) as display:
                app = display.start(sys.argv[1], "Tavix", QT_SCALE_FACTOR="1")
                made = lambda: subprocess.run(["xdotool", "search", "--pid", str(app.proc.pid)], env=display.env(),
                                              capture_output=True, text=True).stdout.split()
                if not wait_until(made, 30):
                    fail("the program made no window")
                # The window is made and mapped in one go; openbox may read its configuration now.
                open(release, "w").close()
                app.find_window()
                print("a window mapped as soon as the harness let the program start was managed")
                app.close_and_expect_success()
        finally:
            writer.kill()
            writer.wait()


if __name__ == "__main__":
    main()

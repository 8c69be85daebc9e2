#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the Windows tests' Wine prefix: 32-bit, quiet, once per build folder.

usage: wine_prefix.py PREFIX

Its first start (wineboot) takes a while on a slow machine; a prefix that is already whole is kept.
Wine's .NET and browser add-ons are not installed: the program needs neither, and without a
network their installers would only wait.
"""

import os
import subprocess
import sys

# The prefix is whole once wineboot has ended; the file marks that, so a half-made one is redone.
DONE = "tavix-prefix-ready"


def settings(prefix):
    """What every Wine the tests start is given: the prefix, 32-bit, no chatter, no add-ons."""
    return dict(WINEPREFIX=os.path.abspath(prefix), WINEARCH="win32", WINEDEBUG="-all",
                WINEDLLOVERRIDES="mscoree,mshtml=")


def wine_env(prefix):
    env = {k: v for k, v in os.environ.items() if not k.startswith(("WINE", "DISPLAY", "WAYLAND_"))}
    env.update(settings(prefix))
    return env


def main():
    prefix = os.path.abspath(sys.argv[1])
    if os.path.exists(os.path.join(prefix, DONE)):
        print("the Wine prefix %s is ready" % prefix)
        return 0
    subprocess.run(["rm", "-rf", prefix], check=True)
    os.makedirs(os.path.dirname(prefix), exist_ok=True)  # Wine makes the prefix, not its parents
    env = wine_env(prefix)
    result = subprocess.run(["wineboot", "--init"], env=env, capture_output=True, text=True, timeout=600)
    subprocess.run(["wineserver", "--wait"], env=env, timeout=120)
    system32 = os.path.join(prefix, "drive_c", "windows", "system32")
    if result.returncode != 0 or not os.path.isfile(os.path.join(system32, "user32.dll")):
        print(result.stdout + result.stderr)
        print("FAIL: wineboot did not make a 32-bit prefix in %s (code %d)" % (prefix, result.returncode))
        return 1
    open(os.path.join(prefix, DONE), "w").close()
    print("made the 32-bit Wine prefix %s" % prefix)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a Windows test program under Wine on a private X display, for tests that need a window.

usage: on_display.py TEST_EXE WINE_PREFIX [ARGUMENTS...]

The program's output and exit code are its own.
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "process"))

import wine_window_test  # noqa: E402
from xsession import Display  # noqa: E402

WITHIN_S = 240  # a liveness bound for the whole program under Wine, not a timing


def main():
    exe, prefix, arguments = sys.argv[1], sys.argv[2], sys.argv[3:]
    with Display() as display:
        wine_window_test.set_dpi(display, prefix, 96)
        env = display.env(**wine_window_test.wine_env(prefix))
        return subprocess.run(["wine", exe, *arguments], env=env, timeout=WITHIN_S).returncode


if __name__ == "__main__":
    sys.exit(main())

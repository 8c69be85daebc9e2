#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a program on Qt's X11 platform on a private X display split into monitors of the scales 1
and 2 (monitors.py), and ends with its exit code: the in-process window tests that move the
window between screens, on the platform whose windows keep their size in device pixels.

usage: on_monitors.py PROGRAM [ARGUMENTS...]
"""

import subprocess
import sys

import monitors


def main():
    with monitors.display() as display:
        run = subprocess.run(sys.argv[1:], env=display.env(QT_SCREEN_SCALE_FACTORS=monitors.scale_factors()))
    sys.exit(run.returncode)


if __name__ == "__main__":
    main()

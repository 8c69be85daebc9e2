#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the Windows program under Wine against a bare Qt window built with the same Qt.

usage: wine_first_frame.py RUNS TAVIX_EXE BARE_WINDOW_EXE WINE_PREFIX

On a private X display at 96 DPI, each run starts the program with Wine and polls the screen until
the window shows its first frame: the cell colour in the game's bottom letter cell, or any colour
in the bare window's corner (Wine paints the window's background there). The time runs from just
before Wine is started; it includes Wine's own start-up, the same for both programs. The window is
then closed and the program ended. Runs alternate (game, bare, game, bare...) after one
unmeasured run of each; the medians and their ratio are printed. Not a test: the figures move with
the machine's load.
"""

import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "tests", "process"))
sys.path.insert(0, os.path.join(HERE, os.pardir, "tests", "windows"))

import board  # noqa: E402
import wine_window_test  # noqa: E402
from xsession import Display, Image  # noqa: E402

WITHIN_S = 60  # a run that shows nothing by then is a failure, not a figure


def first_frame(display, exe, prefix, title, shown):
    env = display.env(**wine_window_test.wine_env(prefix))
    start = time.monotonic()
    proc = subprocess.Popen(["wine", exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    while time.monotonic() - start < WITHIN_S:
        if window is None:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title], env=env,
                                   capture_output=True, text=True).stdout.split()
            window = found[-1] if found else None
        if window is not None:
            pixel = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], env=env,
                                   capture_output=True).stdout
            if pixel and shown(pixel):
                elapsed = time.monotonic() - start
                subprocess.run(["wmctrl", "-i", "-c", window], env=env, capture_output=True)
                proc.wait(30)
                return elapsed * 1000
        time.sleep(0.005)
    proc.kill()
    raise RuntimeError("%s showed no first frame within %d s" % (exe, WITHIN_S))


def game_shown(ppm):
    image = Image(ppm)
    x, y = board.centre(board.LETTER_CELLS[-1])
    return image.width > x and image.height > y and image.pixel(x, y) == board.CELL_FILL


def bare_shown(ppm):
    image = Image(ppm)
    return image.width >= 385 and image.pixel(image.width - 2, image.height - 2) != 0


def main():
    runs, game, bare, prefix = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    times = {"game": [], "bare": []}
    with Display() as display:
        wine_window_test.set_dpi(display, prefix, 96)
        first_frame(display, game, prefix, "Tavix", game_shown)
        first_frame(display, bare, prefix, "Bare", bare_shown)
        for n in range(runs):
            times["game"].append(first_frame(display, game, prefix, "Tavix", game_shown))
            times["bare"].append(first_frame(display, bare, prefix, "Bare", bare_shown))
            print("run %d: game %.0f ms, bare %.0f ms" % (n + 1, times["game"][-1], times["bare"][-1]))
    game_ms, bare_ms = statistics.median(times["game"]), statistics.median(times["bare"])
    print("first frame under Wine, median of %d: game %.0f ms, bare %.0f ms, game/bare %.2f"
          % (runs, game_ms, bare_ms, game_ms / bare_ms))


if __name__ == "__main__":
    main()

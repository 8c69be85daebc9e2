#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The first frame of the browser build in headless Chromium against a bare Qt window built with the
same Qt for WebAssembly, alternating, in a new page (and a new Chromium) each run.

usage: web_first_frame.py RUNS GAME_FOLDER BARE_FOLDER

Each folder holds a page (index.html), the loader and a program. The time is the page's own clock
(performance.now(), from the start of the navigation) at the first animation frame in which the
window's canvas holds a drawn pixel: fetching and compiling the program, Qt's start-up and the
window's first paint, as a player waits for them.
"""

import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "tests", "web"))

from page_test import WINDOW_CANVAS, Browser, Server  # noqa: E402
from xsession import fail, wait_until  # noqa: E402

# Watches every animation frame from the page's start for the window's canvas to hold a pixel;
# the canvas's own 2D context is the one Qt draws with.
WATCH = WINDOW_CANVAS + """
(() => {
  const look = () => {
    const canvas = windowCanvas();
    if (canvas && canvas.width > 0) {
      const context = canvas.getContext('2d');
      const pixel = context && context.getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
      if (pixel && pixel[3] !== 0) { window.tavixFirstFrame = performance.now(); return; }
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
})();
"""


def phases(browser):
    """The program's own marks of its start-up ("phase MS 0 NAME" on its console), and when the
    page had the program's file, by the page's clock."""
    marks = {}
    for event in browser.events:
        if event.get("method") != "Runtime.consoleAPICalled":
            continue
        for argument in event["params"]["args"]:
            words = str(argument.get("value", "")).split(" ", 3)
            if len(words) == 4 and words[0] == "phase":
                marks[words[3].strip()] = float(words[1])
    fetched = browser.evaluate("(performance.getEntriesByType('resource').find(e => e.name.endsWith('.wasm'))"
                               " || {}).responseEnd || 0")
    return {"program fetched": fetched, **marks}


def first_frame(folder):
    server = Server(folder)
    browser = Browser(1)
    try:
        browser.call("Page.addScriptToEvaluateOnNewDocument", source=WATCH)
        browser.call("Page.navigate", url=server.origin + "/")
        got = []
        if not wait_until(lambda: got.append(browser.evaluate("window.tavixFirstFrame || 0")) or got[-1] > 0, 60, 0.02):
            fail("no frame from %s within 60 s" % folder)
        return got[-1], phases(browser)
    finally:
        browser.close()
        server.close()


def main():
    runs, game, bare = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    times = {"game": [], "bare": []}
    marks = {"game": [], "bare": []}
    first_frame(bare)  # the disk cache warm for both, not counted
    first_frame(game)
    for _ in range(runs):
        for name, folder in (("game", game), ("bare", bare)):
            frame, phase_marks = first_frame(folder)
            times[name].append(frame)
            marks[name].append(phase_marks)
    for name, values in times.items():
        print("%s: %s ms" % (name, " ".join("%.0f" % v for v in values)), file=sys.stderr)
        # Each phase's median end, in the order the program reached them.
        ends = {}
        for run in marks[name]:
            for phase, at in run.items():
                ends.setdefault(phase, []).append(at)
        print("  phases (median end, ms): " + ", ".join("%s %.0f" % (phase, statistics.median(at))
              for phase, at in sorted(ends.items(), key=lambda item: statistics.median(item[1]))), file=sys.stderr)
    g, b = statistics.median(times["game"]), statistics.median(times["bare"])
    print("first frame in the browser, median (ms): game %.0f bare %.0f game/bare %.2f" % (g, b, g / b))


if __name__ == "__main__":
    main()

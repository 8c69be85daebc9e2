#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build's page, served on 127.0.0.1 and shown in Debian's headless Chromium, driven
through the DevTools protocol as a player's mouse drives it.

usage: page_test.py FOLDER LINUX_TAVIX CASE

FOLDER is what scripts/web-zip makes (index.html, the loader, the program); CASE is one of CASES.
Presses are the browser's own mouse input (Input.dispatchMouseEvent) at the cells and controls.
Pictures are the page's own (Page.captureScreenshot) over the window's box, in device pixels;
the Linux program's, at the same scale on a private X display, are the reference, held as the
Windows program's are (deal_places.py: whole, but for what the two deals put in the cells and on
the balls, which is held glyph by glyph).
"""

import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

import websocket  # Debian's python3-websocket

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "process"))
sys.path.insert(0, os.path.join(HERE, os.pardir, "windows"))

import board  # noqa: E402
import deal_places  # noqa: E402
import game_pictures  # noqa: E402
from xsession import Display, Image, fail, spawn, stop, wait_until  # noqa: E402

START_WITHIN_S = 60  # a liveness bound for Chromium and the program to come up, not a timing
# A page wider and taller than the window, so that a window stretched to the page would show.
VIEWPORT = (1200, 1000)
# The canvas Qt draws the window into, in the shadow tree it keeps inside the page's screen element.
WINDOW_CANVAS = """
var windowCanvas = () => {
  for (const host of document.querySelectorAll('#screen, #screen *'))
    if (host.shadowRoot && host.shadowRoot.querySelector('canvas'))
      return host.shadowRoot.querySelector('canvas');
  return null;
};
"""


class Server:
    """The folder on 127.0.0.1, on a port of the system's choosing, .wasm as application/wasm."""

    def __init__(self, folder):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *args):
                pass
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
        self.origin = "http://127.0.0.1:%d" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """Headless Chromium with a new empty profile, at a device pixel ratio, and one page in it
    driven through the DevTools protocol. Every request the page makes is kept."""

    def __init__(self, ratio):
        self.profile = tempfile.mkdtemp(prefix="tavix-chromium-")
        # Without the background networking flags Chromium reaches for Google's hosts at start; the
        # page's own requests are what the test watches. sRGB as the colour profile: the picture's
        # bytes are the page's, not a monitor's.
        self.proc = spawn(["chromium", "--headless", "--no-sandbox", "--no-first-run", "--disable-gpu",
                           "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                           "--disable-background-networking", "--disable-component-update", "--disable-sync",
                           "--disable-quic", "--disable-default-apps", "--disable-extensions",
                           "--force-color-profile=srgb", "--force-device-scale-factor=%d" % ratio,
                           "--window-size=%d,%d" % VIEWPORT, "--hide-scrollbars",
                           "--remote-debugging-port=0", "--user-data-dir=" + self.profile, "about:blank"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        if not wait_until(lambda: os.path.exists(port_file) and open(port_file).read().count("\n") >= 1, START_WITHIN_S):
            fail("Chromium did not open its DevTools port")
        port = int(open(port_file).read().split()[0])
        targets = json.loads(subprocess.run(["python3", "-c", "import sys, urllib.request; sys.stdout.write("
                                             "urllib.request.urlopen('http://127.0.0.1:%d/json/list').read().decode())" % port],
                                            capture_output=True, text=True, check=True).stdout)
        page = next(t for t in targets if t["type"] == "page")
        self.ws = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []
        self.requests = []
        self.call("Page.enable")
        self.call("Network.enable")
        self.call("Runtime.enable")

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    fail("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._event(message)

    def _event(self, message):
        self.events.append(message)
        if message.get("method") == "Network.requestWillBeSent":
            self.requests.append(message["params"]["request"]["url"])

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            fail("%s threw: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def close(self):
        try:
            self.ws.close()
        finally:
            stop(self.proc, 10)
            shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """The window in the page, as the tests of the desktop programs see a window: pictures of its
    box in device pixels, and clicks at device pixels of it."""

    def __init__(self, browser, origin, ratio):
        self.browser, self.ratio = browser, ratio
        browser.call("Page.navigate", url=origin + "/")
        self.box = None

        def started():
            # The window is up once Qt has put its canvas into the screen element.
            box = browser.evaluate(WINDOW_CANVAS + """(() => {
                const screen = document.getElementById('screen'), canvas = windowCanvas();
                if (!canvas) return null;
                const r = canvas.getBoundingClientRect(), s = screen.getBoundingClientRect();
                return [r.x, r.y, r.width, r.height, s.x, s.y, s.width, s.height];
            })()""")
            self.box = box
            return box is not None and box[2] > 0
        if not wait_until(started, START_WITHIN_S, 0.2):
            fail("the page showed no window within %d s (console: %s)" % (START_WITHIN_S, self.console()))

    def console(self):
        return [" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"])
                for e in self.browser.events if e.get("method") == "Runtime.consoleAPICalled"]

    def screenshot(self):
        x, y, w, h = self.box[:4]
        shot = self.browser.call("Page.captureScreenshot", format="png",
                                 clip={"x": x, "y": y, "width": w, "height": h, "scale": 1})
        ppm = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=base64.b64decode(shot["data"]),
                             capture_output=True, check=True).stdout
        return Image(ppm)

    def click(self, x, y):
        """A left click at (x, y) device pixels of the window: the browser's own mouse events."""
        at = {"x": self.box[0] + (x + 0.5) / self.ratio, "y": self.box[1] + (y + 0.5) / self.ratio}
        self.browser.call("Input.dispatchMouseEvent", type="mouseMoved", **at)
        self.browser.call("Input.dispatchMouseEvent", type="mousePressed", button="left", buttons=1, clickCount=1, **at)
        self.browser.call("Input.dispatchMouseEvent", type="mouseReleased", button="left", buttons=0, clickCount=1, **at)


def open_page(folder, ratio, run):
    server = Server(folder)
    browser = Browser(ratio)
    try:
        return run(Page(browser, server.origin, ratio), browser, server.origin)
    finally:
        browser.close()
        server.close()
        # No request of the page went past this machine's own server.
        away = [url for url in browser.requests
                if not (url.startswith(server.origin + "/") or url.startswith("data:") or url == "about:blank")]
        if away:
            fail("the page asked for what its own server does not serve: %s" % ", ".join(away))
        print("%d requests, every one to %s" % (len(browser.requests), server.origin))


def linux_reference(linux, scale, whole_game):
    """The Linux program's pictures and cell and ball insides, as deal_places records them."""
    with Display() as display:
        app = display.start(linux, "Tavix", QT_SCALE_FACTOR=str(scale))
        app.find_window()
        app.move(40, 40)
        return deal_places.linux_reference(app, scale, whole_game)


def same_as_linux(folder, linux, ratio, whole_game):
    reference, insides = linux_reference(linux, ratio, whole_game)

    def play(page, browser, origin):
        recorder = game_pictures.Recorder(page, ratio)
        recorder.first()
        if whole_game:
            recorder.play(game_pictures.BETS_TO_NOTHING)
        return recorder.pictures
    pictures = open_page(folder, ratio, play)
    problems = []
    for n, ((step, mine), (_, theirs)) in enumerate(zip(pictures, reference), 1):
        found = deal_places.compare(step, mine, theirs, insides, ratio)
        if found and os.environ.get("TAVIX_PICTURES_DIR"):  # to look at what differs
            for side, image in (("web", mine), ("linux", theirs)):
                image.save(os.path.join(os.environ["TAVIX_PICTURES_DIR"], "%d-%02d-%s.ppm" % (ratio, n, side)))
        problems += found
    for problem in problems:
        print(problem)
    if len(pictures) != len(reference):
        fail("the page gave %d pictures, the Linux program %d" % (len(pictures), len(reference)))
    if problems:
        fail("%d of %d pictures at device pixel ratio %d differ from the Linux program's at scale %d"
             % (len({p.split(":")[0] for p in problems}), len(reference), ratio, ratio))
    print("%d pictures at device pixel ratio %d are the Linux program's at scale %d, cells and balls glyph by glyph"
          % (len(reference), ratio, ratio))


def page(folder):
    """The page around the window: its title and icon, the window at its own size in the middle of
    a larger page, and nothing written to the browser's storage through a game."""
    def look(page, browser, origin):
        title = browser.evaluate("document.title")
        if title != "Tavix":
            fail("the page's title is %r, not 'Tavix'" % title)
        icons = browser.evaluate("[...document.querySelectorAll('link[rel=icon]')].map(l => l.href)")
        for icon in icons:
            got = browser.evaluate("fetch(%s).then(r => r.status + ' ' + r.headers.get('content-type'))" % json.dumps(icon))
            if got != "200 image/png":
                fail("the icon %s comes as %s" % (icon, got))
        if not icons:
            fail("the page names no icon")
        x, y, w, h, sx, sy, sw, sh = page.box
        want = (board.WINDOW_SIZE[0], board.WINDOW_SIZE[1])
        if (w, h) != want or (sw, sh) != want:
            fail("the window is %gx%g in a screen of %gx%g, not %dx%d" % ((w, h, sw, sh) + want))
        inner = browser.evaluate("[window.innerWidth, window.innerHeight]")
        if (x, y) != ((inner[0] - w) / 2, (inner[1] - h) / 2):
            fail("the window stands at %g, %g in a page of %dx%d: not in the middle" % (x, y, inner[0], inner[1]))
        print("the window is %gx%g at %g, %g in a page of %dx%d" % (w, h, x, y, inner[0], inner[1]))
        recorder = game_pictures.Recorder(page, 1)
        recorder.first()
        recorder.play(game_pictures.BETS_TO_TEN)
        written = browser.evaluate("""(async () => [document.cookie, localStorage.length, sessionStorage.length,
            (await indexedDB.databases()).length, (await caches.keys()).length])()""")
        cookies = browser.call("Network.getAllCookies")["cookies"]
        if written != ["", 0, 0, 0, 0] or cookies:
            fail("after a game the page has written: cookie %r, local storage %d, session storage %d, "
                 "IndexedDB %d, caches %d, cookies %s" % tuple(written + [cookies]))
        print("after a game: no cookie, nothing in local or session storage, IndexedDB or the caches")
    open_page(folder, 1, look)


def announced(folder):
    """What each press did reaches the page's live region in the Linux program's words."""
    def listen(page, browser, origin):
        recorder = game_pictures.Recorder(page, 1)
        recorder.first()
        region = browser.evaluate("(e => e && [e.getAttribute('aria-live'), e.textContent])"
                                  "(document.getElementById('tavix-said'))")
        if region != ["polite", ""]:
            fail("the page's live region is %r, not a polite one, empty before any press" % (region,))
        for bet, said in (("plusTen", "Bet: 10, Chips: 490"), ("plusOne", "Bet: 11, Chips: 489"),
                          ("timesNought", "Bet: 0, Chips: 500")):
            recorder.click(game_pictures.middle(bet))
            heard = [None]

            def came():
                heard[0] = browser.evaluate("document.getElementById('tavix-said').textContent")
                return heard[0] == said
            if not game_pictures.wait_until(came, game_pictures.SCREEN_WITHIN_S, 0.05):
                fail("after %s the live region says %r, not %r" % (bet, heard[0], said))
            print("after %s the live region says %r" % (bet, said))
    open_page(folder, 1, listen)


CASES = {
    "announced": lambda folder, linux: announced(folder),
    "page": lambda folder, linux: page(folder),
    "first_picture_ratio1": lambda folder, linux: same_as_linux(folder, linux, 1, False),
    "first_picture_ratio2": lambda folder, linux: same_as_linux(folder, linux, 2, False),
    "whole_game_ratio1": lambda folder, linux: same_as_linux(folder, linux, 1, True),
    "whole_game_ratio2": lambda folder, linux: same_as_linux(folder, linux, 2, True),
}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in CASES:
        sys.exit("usage: page_test.py FOLDER LINUX_TAVIX CASE (CASE: %s)" % ", ".join(CASES))
    folder, linux, case = sys.argv[1:]
    if not os.path.isfile(os.path.join(folder, "index.html")):
        fail("%s holds no page: scripts/web-zip makes it" % folder)
    CASES[case](folder, linux)


if __name__ == "__main__":
    main()

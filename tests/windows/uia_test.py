#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under Wine as a Windows screen reader finds it: read through UI Automation.

usage: uia_test.py TAVIX_EXE UIA_CLIENT_EXE WINE_PREFIX CASE

uia_client.exe reads the running window through uiautomationcore.dll's client functions, in
another Wine process, as a screen reader does. CASE is one of CASES:

  tree    the window's element and its children, read in the order the tree gives them, with
          their control types and names; then "+1" and a ticket cell pressed with the real mouse,
          and the tree read again. Qt's provider is then in use, so each press also goes through
          the program's UI Automation notification: where Wine's DLL has the function (Wine 10)
          each press must reach it, as Wine's own trace of the calls shows; where it lacks it
          (Wine 8) the program must play on without it.
  invoke  "+1" and a ticket cell pressed through their Invoke pattern, and what the window then
          shows, in the tree and on the screen.

Where uiautomationcore.dll cannot do a step (a function it lacks, or under Wine a call that never
returns), the client says so on a SKIP line; the test prints what it did check up to there and
ends with SKIP_CODE, which CTest counts as skipped.
"""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "process"))

import atspi_test  # noqa: E402
import board  # noqa: E402
import wine_window_test  # noqa: E402
from glyphs import Reader  # noqa: E402
from xsession import Display, fail, wait_until  # noqa: E402

SKIP_CODE = 77
CLIENT_WITHIN_S = 120  # a liveness bound for one run of the client under Wine, not a timing
CHANGE_WITHIN_S = 20

# What the Linux test reads through AT-SPI, in the same order, with UI Automation's control types
# for its roles: Qt gives a static text as "text" and a button as "button". Each element comes
# from Qt's own provider.
CONTROL_TYPES = {"label": "text", "push button": "button"}
WINDOW = ("window", "Tavix")
READING_ORDER = [WINDOW] + [(CONTROL_TYPES[role], name) for role, name in atspi_test.READING_ORDER]
FIRST_CELL = "Row 1, column 1"
FIRST_CELL_OPEN = re.compile(r"^Row 1, column 1, ([1-9]|1[0-6])(, matched)?$")


class Client:
    """uia_client.exe, run on the program's display in the program's Wine prefix."""

    def __init__(self, display, exe, prefix):
        self.display, self.exe, self.prefix = display, exe, prefix

    def run(self, *args):
        """The client's output, and its SKIP line, or None where it did all it was asked."""
        env = self.display.env(**wine_window_test.wine_env(self.prefix))
        try:
            done = subprocess.run(["wine", self.exe, *args], env=env, capture_output=True, text=True,
                                  timeout=CLIENT_WITHIN_S)
        except subprocess.TimeoutExpired:
            fail("uia_client %s did not end within %d s" % (" ".join(args), CLIENT_WITHIN_S))
        out = done.stdout.replace("\r\n", "\n")
        if done.returncode not in (0, SKIP_CODE):
            fail("uia_client %s ended with code %d: %s"
                 % (" ".join(args), done.returncode, (out + done.stderr).strip()))
        skipped = [line for line in out.splitlines() if line.startswith("SKIP:")]
        if done.returncode == SKIP_CODE and not skipped:
            fail("uia_client %s skipped without saying why: %s" % (" ".join(args), out.strip()))
        return out, skipped[0] if skipped else None

    def read(self):
        """The window's element and its children as far as they were read: (control type, name)
        each, every one from Qt's provider; and the client's SKIP line, or None."""
        out, skipped = self.run("read")
        seen = []
        for line in out.splitlines():
            if line.count("\t") == 2:
                kind, name, framework = line.split("\t")
                if framework != "Qt":
                    fail("%s %r comes from the framework %r, not from Qt's provider" % (kind, name, framework))
                seen.append((kind, name))
        return seen, skipped


def skip(skipped, checked, unchecked):
    """Ends the test as skipped, saying what it checked and what it could not."""
    print(skipped)
    print("checked: " + checked)
    print("not checked here: " + unchecked)
    sys.exit(SKIP_CODE)


def matches(expected, name):
    return expected == name if isinstance(expected, str) else expected.match(name) is not None


def read_as(seen, expected):
    return len(seen) == len(expected) and all(kind == want_kind and matches(want, name)
                                              for (kind, name), (want_kind, want) in zip(seen, expected))


def after_presses():
    """What must be read once "+1" and the first cell are pressed: the stake and chips moved, the
    cell open with its number, and everything else as before."""
    expected = list(READING_ORDER)
    expected[2] = ("text", "Bet: 1")
    expected[3] = ("text", "Chips: 499")
    # The ball that the opened number matches, if the deal has it, is read as matched.
    for i, ball in enumerate(atspi_test.BALL_NAMES):
        expected[4 + i] = ("text", re.compile(ball.pattern[:-1] + "(, matched)?$"))
    first_cell = expected.index(("button", FIRST_CELL + ", closed"))
    expected[first_cell] = ("button", FIRST_CELL_OPEN)
    return expected


def print_tree(seen, heading):
    print(heading)
    for kind, name in seen:
        print("  %-6s %s" % (kind, name))


class Screen:
    """The window as a sighted player sees it: the stake and chips displays, and the ticket."""

    def __init__(self, app):
        self.app, self.reader = app, Reader()
        wine_window_test.fresh_picture(app, 1)
        # Learns the digits of the first picture, which those of the stake and chips after the
        # presses must not pass for.
        self.expect({"betDisplay": "0", "chipsDisplay": "500"}, frozenset())

    def expect(self, displays, opened):
        seen = []

        def shown():
            seen[:] = [self.app.screenshot()]
            return board.read(seen[0]) == (opened, False) and all(
                self.reader.check(seen[0], board.PLACES[name], text) is None for name, text in displays.items())
        if not wait_until(shown, CHANGE_WITHIN_S, 0.1):
            fail("the screen does not show %s with %s: it shows %s, and the displays read %s"
                 % (displays, "no cell open" if not opened else "row 1, column 1 open", board.describe(seen[0]),
                    [self.reader.read(seen[0], board.PLACES[name]) for name in displays]))

    def expect_pressed(self):
        """After "+1" and the first cell: stake 1, chips 499, that cell open alone, no "Show"."""
        self.expect({"betDisplay": "1", "chipsDisplay": "499"}, frozenset([board.NUMBER_CELLS[0]]))
        print("the screen shows the stake 1, the chips 499 and row 1, column 1 open, no other cell")


def start(display, exe, prefix, trace=None):
    app = wine_window_test.start_windows(display, exe, prefix, 96, trace=trace)
    return app, Screen(app)


# Where Wine keeps the 32-bit DLLs it gives a Windows program (Debian's wine32).
WINE_DLLS = ("/usr/lib/i386-linux-gnu/wine/i386-windows", "/usr/lib/wine/i386-windows")


def wine_exports(dll, function):
    """Whether this Wine's DLL has the function, as far as its file names it."""
    for folder in WINE_DLLS:
        path = os.path.join(folder, dll)
        if os.path.exists(path):
            with open(path, "rb") as f:
                return function.encode() + b"\0" in f.read()
    return False


def check_notifications(trace_path):
    """The program's notifications reach Wine's own UiaRaiseNotificationEvent, where Wine has one:
    Wine traces each call, and the presses were two, "+1" and the first cell."""
    with open(trace_path, errors="replace") as trace:
        calls = [line.strip() for line in trace if "UiaRaiseNotificationEvent" in line]
    if not wine_exports("uiautomationcore.dll", "UiaRaiseNotificationEvent"):
        if calls:
            fail("Wine's uiautomationcore.dll has no UiaRaiseNotificationEvent, yet it was traced: %s" % calls[:2])
        print("not checked here: the notifications, which this Wine's uiautomationcore.dll has no "
              "UiaRaiseNotificationEvent to take")
        return
    print("Wine traced %d call(s) of UiaRaiseNotificationEvent:" % len(calls))
    for call in calls[:6]:
        print("  " + call[:300])
    if len(calls) < 2:
        fail("after two presses the program called Wine's UiaRaiseNotificationEvent %d time(s)" % len(calls))
    if all(call.endswith("stub") for call in calls):
        print("Wine's UiaRaiseNotificationEvent is a stub: the words reach it and go no further")


def read_until(client, expected, after):
    """Reads the tree until it reads as expected: a press through the mouse or another process
    lands in the program a moment later."""
    seen = []

    def passes():
        seen[:], skipped = client.read()
        if skipped:
            skip(skipped, "the window read as expected before " + after, "what is read after " + after)
        return read_as(seen, expected)
    if not wait_until(passes, CHANGE_WITHIN_S, 0.5):
        fail("after %s the window is read as %s" % (after, seen))
    return seen


def tree(exe, client_exe, prefix):
    with Display() as display, tempfile.NamedTemporaryFile("w+", prefix="tavix-uia-trace-") as trace:
        app, screen = start(display, exe, prefix, trace)
        client = Client(display, client_exe, prefix)
        seen, skipped = client.read()
        print_tree(seen, "the window as UI Automation reads it:")
        if seen[:1] != [WINDOW]:
            fail("the window's own element is read as %s" % seen[:1])
        if skipped:
            skip(skipped, "the window's element from Qt's provider: control type window, name Tavix",
                 "the window's children, their reading order, control types and names, before and after presses")
        if not read_as(seen, READING_ORDER):
            fail("the window is not read as the Linux tests read it through AT-SPI")
        print("read the window, then in reading order the three displays, seven balls, twenty cells and "
              "seven controls, with the names and control types a screen reader gives them")

        x, y, w, h = board.PLACES["plusOne"]
        app.click(x + w // 2, y + h // 2)
        app.click(*board.centre(board.NUMBER_CELLS[0]))
        expect_pressed(client, app, screen, "the clicks", "after a real click on \"+1\" and on row 1, column 1:")
        print("closed with exit code 0")
        check_notifications(trace.name)


def expect_pressed(client, app, screen, presses, heading):
    """The tree and the screen after "+1" and the first cell were pressed; then the close."""
    seen = read_until(client, after_presses(), presses)
    print_tree(seen[1:4] + [c for c in seen if c[1].startswith(FIRST_CELL)], heading)
    screen.expect_pressed()
    app.close_and_expect_success(timeout=30)


def invoke(exe, client_exe, prefix):
    with Display() as display:
        app, screen = start(display, exe, prefix)
        client = Client(display, client_exe, prefix)
        for name in ("+1", FIRST_CELL + ", closed"):
            out, skipped = client.run("invoke", name)
            if skipped:
                skip(skipped, "only the client's steps before the one its SKIP line names",
                     "a press through the Invoke pattern, and what the window then shows")
            print(out.strip())
        expect_pressed(client, app, screen, "the presses through Invoke",
                       "after \"+1\" and row 1, column 1 pressed through their Invoke pattern:")
    print("closed with exit code 0")


CASES = {"tree": tree, "invoke": invoke}


def main():
    exe, client_exe, prefix, case = sys.argv[1:5]
    CASES[case](exe, client_exe, prefix)


if __name__ == "__main__":
    main()

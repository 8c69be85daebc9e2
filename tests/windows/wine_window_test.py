#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under Wine on a private X display, driven by real X input.

usage: wine_window_test.py TAVIX_EXE WINE_PREFIX LINUX_TAVIX CASE [FONT_PROBE_EXE]

CASE is one of CASES. Wine draws the program into an ordinary X window, so the tools of the Linux
process tests (Xvfb, openbox, xdotool, import) read and drive it unchanged. The desktop's scale
under Wine is its DPI (the registry's LogPixels), not QT_SCALE_FACTOR. Where the Linux program is
the reference, it runs on the same display at the same scale, plays the same game, and the two
programs' pictures are held against each other whole, text included (deal_places.py says how the
cells and balls, which the two deal differently, are held).
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "process"))

import board  # noqa: E402
import deal_places  # noqa: E402
import game_pictures  # noqa: E402
import wine_prefix  # noqa: E402
from glyphs import Reader  # noqa: E402
from xsession import Display, fail, wait_until  # noqa: E402

SCREEN_WITHIN_S = 20  # a liveness bound for each change to show, not a timing
# The numbers 1 to 16 and the letters R, L, C and T: what a ball can show.
# Qt's own command-line options, each of which would change the window if it were read.
QT_OPTIONS = ["-reverse", "-platform", "offscreen", "-style", "fusion", "-qwindowgeometry", "200x100+0+0"]

# The payout: (numbers matched, letter matched) -> multiplier of the stake; anything else pays 0.
PAYOUT = {(6, True): 1000, (6, False): 500, (5, True): 50, (5, False): 10, (4, True): 5, (4, False): 2,
          (3, True): 1}
RED = lambda p: (p >> 16) & 0xFF > 200 and (p >> 8) & 0xFF < 90 and p & 0xFF < 90
RED_AT_LEAST = 10  # red pixels that make a cell's or ball's text the highlight colour


# ---------------------------------------------------------------------------------------------
# Wine


def wine_env(prefix):
    # Wine hands the Unix environment to the Windows program: Qt there must pick its own platform.
    return dict(wine_prefix.settings(prefix), QT_QPA_PLATFORM="windows")


def set_dpi(display, prefix, dpi):
    """The desktop's DPI for the next program Wine starts; the wine server is ended first, so that
    nothing of an earlier run (its desktop process on another display) is left."""
    env = display.env(**wine_env(prefix))
    subprocess.run(["wineserver", "--kill"], env=env, capture_output=True)
    added = subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t",
                            "REG_DWORD", "/d", str(dpi), "/f"], env=env, capture_output=True, text=True)
    if added.returncode != 0:
        fail("Wine did not take the DPI %d: %s" % (dpi, (added.stdout + added.stderr).strip()))
    subprocess.run(["wineserver", "--wait"], env=env, capture_output=True)


def start_windows(display, exe, prefix, dpi, args=(), trace=None):
    """The program under Wine; with trace, a file that gets Wine's trace of its UI Automation
    calls (WINEDEBUG=+uiautomation) and whatever else it writes to stderr."""
    set_dpi(display, prefix, dpi)
    env = wine_env(prefix)
    if trace is not None:
        env["WINEDEBUG"] = "+uiautomation"
    app = display.start("wine", "Tavix", [exe, *args], stderr=trace, **env)
    app.find_window()
    app.move(40, 40)  # whole on the screen, so that screenshots see all of it
    return app


def start_linux(display, program, scale):
    app = display.start(program, "Tavix", QT_SCALE_FACTOR=str(scale))
    app.find_window()
    app.move(40, 40)
    return app


# ---------------------------------------------------------------------------------------------
# What the screen shows


def fresh_picture(app, scale):
    """The first picture once it stands: a closed ticket and no "Show"; fails if it never does."""
    seen = []

    def fresh():
        seen[:] = [app.screenshot()]
        return board.read(seen[0], scale) == (frozenset(), False)
    if not wait_until(fresh, SCREEN_WITHIN_S, 0.1):
        fail("the first picture is not a fresh ticket: " + board.describe(seen[0], scale))
    return seen[0]


def check_table_colours(picture, scale):
    """The screen table's colours where the tests read them: every closed cell one flat cell colour
    inside its bevel, "Show" absent."""
    for cell in board.ALL_CELLS:
        x, y = cell
        w, h = board.CELL_SIZE
        inside = board.scaled((x + board.INSET, y + board.INSET, w - 2 * board.INSET, h - 2 * board.INSET), scale)
        off = picture.count(*inside, board.CELL_FILL, 0)
        if off:
            fail("%s: %d pixels inside are not the cell colour %06x" % (board.name(cell), off, board.CELL_FILL))
    if board.show_state(picture, scale) != "hidden":
        fail("\"Show\" is there in the first picture")


def check_size(app, scale):
    want = (board.WINDOW_SIZE[0] * scale, board.WINDOW_SIZE[1] * scale)
    print("client area %dx%d" % app.geometry())
    if app.geometry() != want:
        fail("the client area is %dx%d, expected %dx%d" % (app.geometry() + want))


def linux_reference(display, linux, scale, whole_game):
    """The Linux program's pictures of the first picture and, if asked, of a whole game, and every
    cell's and ball's inside it showed: before the game it draws new balls until every number and
    letter has stood on a ball."""
    return deal_places.linux_reference(start_linux(display, linux, scale), scale, whole_game)


def same_as_linux(exe, prefix, linux, dpi, whole_game=True, args=()):
    """The Windows program's pictures, through a whole game or of the first picture alone, against
    the Linux program's at the same scale on the same X server: whole, but for what the two deals
    put in the cells and on the balls, which is held glyph by glyph."""
    scale = dpi // 96
    with Display() as display:
        reference, insides = linux_reference(display, linux, scale, whole_game)
        app = start_windows(display, exe, prefix, dpi, args)
        check_size(app, scale)
        recorder = game_pictures.Recorder(app, scale)
        check_table_colours(recorder.first(), scale)
        if whole_game:
            recorder.play(game_pictures.BETS_TO_NOTHING)
        app.close_and_expect_success(timeout=30)
    problems = []
    for n, ((step, mine), (_, theirs)) in enumerate(zip(recorder.pictures, reference), 1):
        found = deal_places.compare(step, mine, theirs, insides, scale)
        if found and os.environ.get("TAVIX_PICTURES_DIR"):  # to look at what differs
            for side, image in (("windows", mine), ("linux", theirs)):
                image.save(os.path.join(os.environ["TAVIX_PICTURES_DIR"], "%02d-%s.ppm" % (n, side)))
        problems += found
    for problem in problems:
        print(problem)
    if problems:
        fail("%d of %d pictures differ from the Linux program's"
             % (len({p.split(":")[0] for p in problems}), len(reference)))
    print("%d pictures at %d DPI are the Linux program's at scale %d, cells and balls glyph by glyph"
          % (len(reference), dpi, scale))
    print("closed with exit code 0")


# ---------------------------------------------------------------------------------------------
# A whole game


class Game:
    """The window under real clicks, with what the rules say each display must then show."""

    def __init__(self, app):
        self.app, self.reader = app, Reader()
        self.win, self.bet, self.chips = 0, 0, 500
        self.expect_displays("start")

    def expect_displays(self, after):
        want = {"winDisplay": str(self.win), "betDisplay": str(self.bet), "chipsDisplay": str(self.chips)}
        problems = []

        def shown():
            image = self.app.screenshot()
            problems[:] = [(name, self.reader.check(image, board.PLACES[name], text)) for name, text in want.items()]
            return all(problem is None for _, problem in problems)
        if not wait_until(shown, SCREEN_WITHIN_S, 0.1):
            image = self.app.screenshot()
            fail("after %s the displays do not read Win %s, Bet %s, Chips %s (%s; read as %s)"
                 % (after, want["winDisplay"], want["betDisplay"], want["chipsDisplay"],
                    "; ".join("%s: %s" % p for p in problems if p[1]),
                    ", ".join(self.reader.read(image, board.PLACES[n]) for n in want)))
        print("after %-14s Win: %s  Bet: %s  Chips: %s" % (after, want["winDisplay"], want["betDisplay"],
                                                         want["chipsDisplay"]))

    def expect_told_apart(self, name, text):
        """The reader, on this very picture, takes the display for text and for nothing one digit off."""
        confused = self.reader.confusions(self.app.screenshot(), board.PLACES[name], text)
        if confused:
            fail("the %s showing %s would also pass for %s" % (name, text, ", ".join(confused)))
        print("the %s showing %s passes for no text one digit off" % (name, text))

    def press(self, control):
        old = self.bet
        self.bet = {"plusOne": old + 1, "plusTen": old + 10, "timesTwo": 2 * old, "timesTen": 10 * old,
                    "timesNought": 0}[control]
        self.chips -= self.bet - old
        x, y, w, h = board.PLACES[control]
        self.app.click(x + w // 2, y + h // 2)
        self.expect_displays(control)

    def open_cell(self, cell, opened, show):
        self.app.click(*board.centre(cell))
        seen = []

        def shown():
            seen[:] = [self.app.screenshot()]
            return board.read(seen[0]) == (frozenset(opened), show)
        if not wait_until(shown, SCREEN_WITHIN_S, 0.1):
            fail("after a click on %s the screen shows %s" % (board.name(cell), board.describe(seen[0])))
        return seen[0]


def red_in(image, box):
    x, y, w, h = box
    return sum(1 for yy in range(y, y + h) for xx in range(x, x + w) if RED(image.pixel(xx, yy))) >= RED_AT_LEAST


def whole_game(exe, prefix):
    with Display() as display:
        app = start_windows(display, exe, prefix, 96)
        fresh_picture(app, 1)
        game = Game(app)
        # Every digit shows up on the way, so that each is learnt before the win needs it.
        for control in ("plusOne", "plusTen", "timesTwo", "plusOne", "plusOne", "timesTen", "timesNought", "plusTen"):
            game.press(control)
        game.expect_told_apart("chipsDisplay", str(game.chips))

        opened, matched = [], 0
        for cell in board.NUMBER_CELLS[:6]:
            opened.append(cell)
            image = game.open_cell(cell, opened, False)
            matched += red_in(image, board.CELLS[cell_index(cell)])
            game.win = game.bet * PAYOUT.get((matched, False), 0)
            game.expect_displays("a number (%d matched)" % matched)
        image = app.screenshot()
        red_balls = sum(red_in(image, board.BALLS[j]) for j in range(1, 7))
        if red_balls != matched:
            fail("%d cells matched but %d balls are in the highlight colour" % (matched, red_balls))

        letter = board.LETTER_CELLS[0]
        opened.append(letter)
        image = game.open_cell(letter, opened, True)
        letter_matched = red_in(image, board.CELLS[cell_index(letter)])
        if red_in(image, board.BALLS[7]) != letter_matched:
            fail("the letter cell and the letter ball disagree on the match")
        game.win = game.bet * PAYOUT.get((matched, letter_matched), 0)
        game.chips -= game.bet
        game.expect_displays("the letter (%s)" % ("matched" if letter_matched else "no match"))

        app.click(*board.show_centre())
        if not wait_until(lambda: board.read(app.screenshot()) == (frozenset(board.ALL_CELLS), False),
                          SCREEN_WITHIN_S, 0.1):
            fail("\"Show\" did not open the whole ticket: " + board.describe(app.screenshot()))
        game.expect_displays("\"Show\"")

        x, y, w, h = board.PLACES["startLotto"]
        app.click(x + w // 2, y + h // 2)
        game.chips += game.win
        game.win = 0
        fresh_picture(app, 1)
        game.expect_displays("\"Start Lotto\"")
        game.expect_told_apart("chipsDisplay", str(game.chips))
        app.close_and_expect_success(timeout=30)
    print("closed with exit code 0")


def cell_index(cell):
    return next(k for k, (x, y, _, _) in board.CELLS.items() if (x, y) == cell)


# A machine with a Tahoma of its own: the registry's "Tahoma" is another font, of a higher version.
FONTS_KEY = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts"
OTHER_TAHOMA_VERSION = 0x00098000  # 9.5, as other_tahoma.py writes it, in the 'head' table's 16.16


def with_other_tahoma(prefix, probe, run):
    """Runs run(prefix) on a copy of the prefix whose "Tahoma" is another font, once a program
    there that asks Windows for "Tahoma" gets that font."""
    scratch = tempfile.mkdtemp(prefix="tavix-other-tahoma-")
    try:
        other = os.path.join(scratch, "prefix")
        shutil.copytree(prefix, other, symlinks=True)
        fonts = os.path.join(other, "drive_c", "windows", "Fonts")
        subprocess.run(["/usr/bin/python3", "-B", os.path.join(HERE, os.pardir, "support", "other_tahoma.py"), fonts],
                       check=True, capture_output=True)
        env = wine_prefix.wine_env(other)
        for name, file in (("Tahoma (TrueType)", "tahoma.ttf"), ("Tahoma Bold (TrueType)", "tahomabd.ttf")):
            subprocess.run(["wine", "reg", "add", FONTS_KEY, "/v", name, "/t", "REG_SZ", "/d", file, "/f"],
                           env=env, check=True, capture_output=True)
        subprocess.run(["wineserver", "--kill"], env=env, capture_output=True)
        found = subprocess.run(["wine", probe, "Tahoma"], env=env, capture_output=True, text=True).stdout.strip()
        subprocess.run(["wineserver", "--kill"], env=env, capture_output=True)
        if found != "%08x" % OTHER_TAHOMA_VERSION:
            fail("Windows in the prefix does not give the other Tahoma for \"Tahoma\" (font version %r)" % found)
        print("Windows in the prefix gives another font, version 9.5, for \"Tahoma\"")
        run(other)
    finally:
        subprocess.run(["wineserver", "--kill"], env=wine_prefix.wine_env(os.path.join(scratch, "prefix")),
                       capture_output=True)
        shutil.rmtree(scratch, ignore_errors=True)


CASES = {
    "pictures_of_a_whole_game_96dpi": lambda exe, prefix, linux, probe: same_as_linux(exe, prefix, linux, 96),
    "pictures_of_a_whole_game_192dpi": lambda exe, prefix, linux, probe: same_as_linux(exe, prefix, linux, 192),
    "ignores_command_line":
        lambda exe, prefix, linux, probe: same_as_linux(exe, prefix, linux, 96, whole_game=False, args=QT_OPTIONS),
    "whole_game_96dpi": lambda exe, prefix, linux, probe: whole_game(exe, prefix),
    "other_tahoma_whole_game_96dpi": lambda exe, prefix, linux, probe: with_other_tahoma(
        prefix, probe, lambda other: same_as_linux(exe, other, linux, 96)),
    "other_tahoma_first_picture_192dpi": lambda exe, prefix, linux, probe: with_other_tahoma(
        prefix, probe, lambda other: same_as_linux(exe, other, linux, 192, whole_game=False)),
}


def main():
    exe, prefix, linux, case = sys.argv[1:5]
    probe = sys.argv[5] if len(sys.argv) > 5 else None
    CASES[case](exe, prefix, linux, probe)


if __name__ == "__main__":
    main()

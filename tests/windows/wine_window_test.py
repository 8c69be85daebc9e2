#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under Wine on a private X display, driven by real X input.

usage: wine_window_test.py TAVIX_EXE WINE_PREFIX LINUX_TAVIX CASE

CASE is one of CASES. Wine draws the program into an ordinary X window, so the tools of the Linux
process tests (Xvfb, openbox, xdotool, import) read and drive it unchanged. The desktop's scale
under Wine is its DPI (the registry's LogPixels), not QT_SCALE_FACTOR. Where the Linux program is
the reference, it runs on the same display at the same scale and the two pictures are held
against each other where neither shows text (Windows rasterises text its own way).
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "process"))

import board  # noqa: E402
import wine_prefix  # noqa: E402
from glyphs import Reader  # noqa: E402
from xsession import Display, colour_distance, fail, wait_until  # noqa: E402

SCREEN_WITHIN_S = 20  # a liveness bound for each change to show, not a timing
# Where no text stands, the two programs' pictures are the same to the last bit: Qt's raster
# engine and the window's own drawing (the bevel included) give the same pixels on both.
SAME_PICTURE_TOLERANCE = 0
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


def start_windows(display, exe, prefix, dpi, args=()):
    set_dpi(display, prefix, dpi)
    app = display.start("wine", "Tavix", [exe, *args], **wine_env(prefix))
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


def text_free_regions():
    """Logical boxes where the window shows no text: the ticket with its cells closed, the strips
    along the top and bottom of every control, the top of the header and the empty white below."""
    lefts = [x for x, _, _, _ in board.CELLS.values()]
    tops = [y for _, y, _, _ in board.CELLS.values()]
    right = max(x + w for x, _, w, _ in board.CELLS.values())
    bottom = max(y + h for _, y, _, h in board.CELLS.values())
    regions = {"ticket": (min(lefts) - 6, min(tops) - 6, right - min(lefts) + 12, bottom - min(tops) + 12),
               "header top": (0, 0, board.WINDOW_SIZE[0], 6)}
    for name in ("plusOne", "plusTen", "timesTwo", "timesTen", "timesNought", "changeValues", "startLotto"):
        x, y, w, h = board.PLACES[name]
        regions[name + " top"] = (x, y, w, 8)
        regions[name + " bottom"] = (x, y + h - 8, w, 8)
    show_top = board.SHOW_BUTTON[1]
    regions["white below"] = (0, show_top - 40, board.WINDOW_SIZE[0], board.WINDOW_SIZE[1] - show_top + 40)
    return regions


def compare_text_free(windows, linux, scale):
    """The regions, pixel for pixel in device pixels, between the two programs' pictures."""
    worst = {}
    for name, (x, y, w, h) in text_free_regions().items():
        x, y, w, h = board.scaled((x, y, w, h), scale)
        differing = [(xx, yy) for yy in range(y, y + h) for xx in range(x, x + w)
                     if colour_distance(windows.pixel(xx, yy), linux.pixel(xx, yy)) > SAME_PICTURE_TOLERANCE]
        if differing:
            worst[name] = (len(differing), differing[0])
    for name, (count, (xx, yy)) in worst.items():
        print("%s: %d device pixels differ, the first at %d,%d: %06x here, %06x on Linux"
              % (name, count, xx, yy, windows.pixel(xx, yy), linux.pixel(xx, yy)))
    if worst:
        fail("the Windows picture differs from the Linux one in %s" % ", ".join(sorted(worst)))
    print("%d text-free regions match the Linux picture at scale %d" % (len(text_free_regions()), scale))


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


def same_as_linux(exe, prefix, linux, dpi, args=()):
    scale = dpi // 96
    with Display() as display:
        reference = start_linux(display, linux, scale)
        linux_picture = fresh_picture(reference, scale)
        reference.close_and_expect_success()
        app = start_windows(display, exe, prefix, dpi, args)
        check_size(app, scale)
        picture = fresh_picture(app, scale)
        check_table_colours(picture, scale)
        compare_text_free(picture, linux_picture, scale)
        app.close_and_expect_success(timeout=30)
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


CASES = {
    "first_picture_96dpi": lambda exe, prefix, linux: same_as_linux(exe, prefix, linux, 96),
    "first_picture_192dpi": lambda exe, prefix, linux: same_as_linux(exe, prefix, linux, 192),
    "ignores_command_line": lambda exe, prefix, linux: same_as_linux(exe, prefix, linux, 96, QT_OPTIONS),
    "whole_game_96dpi": lambda exe, prefix, linux: whole_game(exe, prefix),
}


def main():
    exe, prefix, linux, case = sys.argv[1:5]
    CASES[case](exe, prefix, linux)


if __name__ == "__main__":
    main()

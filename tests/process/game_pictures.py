# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game played through real clicks, with the window's picture after every step.

The steps: the first picture, each bet, six numbers, the letter, "Show" and "Start Lotto". Two
programs played the same way (one build on two desktops, or the Linux and the Windows program) are
then held against each other picture by picture. A step's picture is taken once the screen shows
that the click took effect (the picture changed, and the ticket shows the cells it must) and has
stood still for two screenshots in a row.
"""

import board
from xsession import fail, wait_until

# Every digit on the way, and back to a stake of nothing: with no stake the win stays 0 whatever
# the deal, so that every display reads the same on two programs that deal differently.
BETS_TO_NOTHING = ("plusOne", "plusTen", "timesTwo", "plusOne", "plusOne", "timesTen", "timesNought")
# The same, then a stake of 10 that the win and the chips then show.
BETS_TO_TEN = BETS_TO_NOTHING + ("plusTen",)

FIRST_SIX = board.NUMBER_CELLS[:6]
LETTER = board.LETTER_CELLS[0]
SCREEN_WITHIN_S = 20  # a liveness bound for each change to show, not a timing


def device(point, scale):
    return tuple(round(v * scale) for v in point)


def middle(name):
    x, y, w, h = board.PLACES[name]
    return x + w // 2, y + h // 2


class Recorder:
    """Clicks on a window shown at a scale, and keeps the picture of each step by its name."""

    def __init__(self, app, scale):
        self.app, self.scale = app, scale
        self.pictures = []  # (step, Image), in order

    def steady(self, step, expected, changed_from=None):
        """Waits for the screen to show the expected ticket (open cells, "Show" up), to differ from
        the last step's picture where asked, and to stand still; keeps that picture."""
        seen = [None]

        def standing():
            image = self.app.screenshot()
            last, seen[0] = seen[0], image
            if board.read(image, self.scale) != expected:
                return False
            if changed_from is not None and image.data == changed_from.data:
                return False
            return last is not None and last.data == image.data
        if not wait_until(standing, SCREEN_WITHIN_S, 0.05):
            fail("%s: the screen did not come to show %s and stand still; it shows %s"
                 % (step, expected, board.describe(seen[0], self.scale)))
        self.pictures.append((step, seen[0]))
        return seen[0]

    def click(self, point):
        self.app.click(*device(point, self.scale))

    def first(self):
        return self.steady("first picture", (frozenset(), False))

    def new_balls(self, changed_from):
        """A press on "Change values" before the first cell: new balls, not kept among the steps."""
        self.click(middle("changeValues"))
        image = self.steady("new balls", (frozenset(), False), changed_from=changed_from)
        self.pictures.pop()
        return image

    def play(self, bets):
        """The game after the first picture: the bets, six numbers, the letter, "Show", "Start Lotto"."""
        last = self.pictures[-1][1]
        for n, bet in enumerate(bets, 1):
            self.click(middle(bet))
            last = self.steady("bet %d (%s)" % (n, bet), (frozenset(), False), changed_from=last)
        opened = []
        for n, cell in enumerate(FIRST_SIX, 1):
            self.click(board.centre(cell))
            opened.append(cell)
            self.steady("number %d (%s)" % (n, board.name(cell)), (frozenset(opened), False))
        self.click(board.centre(LETTER))
        opened.append(LETTER)
        self.steady("the letter", (frozenset(opened), True))
        self.click(board.show_centre())
        self.steady("\"Show\"", (frozenset(board.ALL_CELLS), False))
        self.click(middle("startLotto"))
        self.steady("\"Start Lotto\"", (frozenset(), False))
        return self.pictures


def differing_rows(one, other, boxes=()):
    """The device rows where two pictures of one size differ outside the boxes given, each with
    the first differing column and the count of differing pixels there."""
    if (one.width, one.height) != (other.width, other.height):
        return [("size", "%dx%d against %dx%d" % (one.width, one.height, other.width, other.height))]
    found = []
    stride = 3 * one.width
    for y in range(one.height):
        row_a, row_b = one.data[y * stride:(y + 1) * stride], other.data[y * stride:(y + 1) * stride]
        if row_a == row_b:
            continue
        columns = [x for x in range(one.width) if row_a[3 * x:3 * x + 3] != row_b[3 * x:3 * x + 3]
                   and not any(bx <= x < bx + bw and by <= y < by + bh for bx, by, bw, bh in boxes)]
        if columns:
            found.append((y, "from x %d, %d pixels" % (columns[0], len(columns))))
    return found

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program, moved by the window manager between monitors of the scales 1 and 2 and back
(monitors.py): after every move its client area is 385 x 650 logical units at the new monitor's
scale, the X server shows each cell where the screen table puts it at that scale, in the cell
colour, and a click on the last device pixel of a cell opens that cell while a click one device
pixel beyond it opens nothing. One game a move: six number cells and a letter cell, each clicked
at its right or its bottom edge, then "Start Lotto".

usage: screen_change_test.py TAVIX
"""

import sys

import board
import monitors
from xsession import colour_distance, fail, wait_until

ROUTE = ("m200", "m100", "m200", "m100")
GAMES = ((4, 3, 2, 1, 8, 7, 17), (16, 15, 14, 13, 12, 11, 20), (6, 5, 10, 9, 4, 13, 18), (8, 12, 16, 3, 7, 15, 19))
CARD = board.COLOURS["TicketCard"] & 0xFFFFFF


def key(k):
    return board.CELLS[k][:2]


def last_pixel_and_beyond(k, scale, edge):
    """The device pixel on a cell's right (or bottom) edge, on its middle line, and the one beyond."""
    left, top, width, height = board.scaled(board.CELLS[k], scale)
    if edge == "right":
        inside = (left + width - 1, top + height // 2)
        return inside, (inside[0] + 1, inside[1])
    inside = (left + width // 2, top + height - 1)
    return inside, (inside[0], inside[1] + 1)


def shown_row(image, k, scale):
    """Where the cell shows along its middle row: the first and last device pixel that is not the card."""
    left, top, width, height = board.scaled(board.CELLS[k], scale)
    y = top + height // 2
    xs = [x for x in range(left - 4, left + width + 4) if colour_distance(image.pixel(x, y), CARD) > 6]
    return (xs[0], xs[-1]) if xs else None


def picture_problem(image, scale):
    """What is wrong with the picture at this scale, or None."""
    for k in board.CELLS:
        left, top, width, height = board.scaled(board.CELLS[k], scale)
        middle = image.pixel(left + width // 2, top + height // 2)
        if middle != board.CELL_FILL:
            return "at scale %g the middle of cell %d is %06x, not the cell colour" % (scale, k, middle)
        if shown_row(image, k, scale) != (left, left + width - 1):
            return ("at scale %g cell %d shows from %s along its middle row, the table puts it at %s"
                    % (scale, k, shown_row(image, k, scale), (left, left + width - 1)))
    return None


def expect_picture(app, scale):
    """The window comes to show every cell in its place at the new scale. The client area takes
    its new size before the frame at the new scale is painted, so the frames in between (a slow
    build shows them) are waited out, within a bound."""
    problems = []

    def right():
        problems[:] = [picture_problem(app.screenshot(), scale)]
        return problems[0] is None
    if not wait_until(right, 10, 0.05):
        fail(problems[0])


def play_a_game(app, cells, scale):
    opened = set()
    for n, k in enumerate(cells):
        edge = ("right", "bottom")[n % 2]
        inside, beyond = last_pixel_and_beyond(k, scale, edge)
        app.click(*beyond)
        if board.read(app.screenshot(), scale) != (frozenset(opened), False):
            fail("at scale %g a click one device pixel beyond the %s edge of cell %d changed the ticket: %s"
                 % (scale, edge, k, board.describe(app.screenshot(), scale)))
        app.click(*inside)
        opened.add(key(k))
        want = (frozenset(opened), k > 16)
        if not wait_until(lambda: board.read(app.screenshot(), scale) == want, 5):
            fail("at scale %g a click on the last device pixel of the %s edge of cell %d: the screen shows %s"
                 % (scale, edge, k, board.describe(app.screenshot(), scale)))
    x, y, w, h = board.scaled(board.PLACES["startLotto"], scale)
    app.click(x + w // 2, y + h // 2)
    if not wait_until(lambda: board.read(app.screenshot(), scale) == (frozenset(), False), 5):
        fail("\"Start Lotto\" did not deal a new ticket: %s" % board.describe(app.screenshot(), scale))


def expect_size(app, scale):
    """The client area is the window's logical size at the scale of its monitor."""
    size = tuple(round(n * scale) for n in board.WINDOW_SIZE)
    if not wait_until(lambda: app.geometry() == size, 10):
        fail("on the monitor of scale %g the client area is %dx%d, expected %dx%d" % ((scale,) + app.geometry() + size))
    return size


def main():
    program = sys.argv[1]
    scales = dict(monitors.SCALES)
    with monitors.display() as display:
        app = display.start(program, "Tavix", QT_SCREEN_SCALE_FACTORS=monitors.scale_factors())
        app.find_window()
        # Where the window manager first put it: the window was made on the monitor at the X
        # server's origin, and may stand on another now.
        x, y, width, height = app.rectangle()
        first = monitors.monitor_at(x + width // 2)
        expect_size(app, scales[first])
        print("first shown on %s: %dx%d at scale %g" % ((first,) + app.geometry() + (scales[first],)))
        for name, cells in zip(ROUTE, GAMES):
            scale = scales[name]
            app.move(display.monitor_left(name) + 40, 40)
            expect_size(app, scale)
            expect_picture(app, scale)
            play_a_game(app, cells, scale)
            print("moved onto %s: %dx%d at scale %g, every cell in its place, a game played on the cells' last device pixels"
                  % ((name,) + app.geometry() + (scale,)))
        app.close_and_expect_success()


if __name__ == "__main__":
    main()

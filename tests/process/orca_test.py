#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a player who cannot see the board hears: a whole game played with Orca listening.

usage: orca_test.py TAVIX

The real program runs on its own X server with a window manager, a private session bus with
accessibility on, and Debian's screen reader Orca (screen_reader.py). The test plays a whole game
with real clicks, and opens the first cell as a blind player does: Orca's flat review down to the
cell's line, then Orca's own command that clicks the item under review. After each press it
checks what Orca said of the press against what the window then shows, read through AT-SPI: the
cell's number and match, the win where it moved, the stake and chips, the balls, "Show". A press
that changes nothing must add nothing: the next thing Orca reads out of a notification is then
the next press's message.

Skipped (exit code 77) where Orca, speech-dispatcher or its espeak-ng module is missing;
scripts/setup --tests installs them.
"""

import os
import shutil
import sys
import tempfile

import board
import screen_reader
from accessible import SessionBus, Tree, turn_accessibility_on
from xsession import Display, fail, wait_until

SKIPPED = 77
APPEAR_WITHIN_S = 60
FLAT_REVIEW_LINES = 12  # the window has eight; more means Orca never came to the cell


def number_cell_name(index):
    """The accessible name's start for board.NUMBER_CELLS[index] (row by row, left to right)."""
    return "Row %d, column %d, " % (index // 4 + 1, index % 4 + 1)


def letter_cell_name(index):
    return "Row %d, letter, " % (index + 1)


class Game:
    """The window's texts as AT-SPI reads them, and what Orca said of each press."""

    def __init__(self, app, tree, reader):
        self.app = app
        self.tree = tree
        self.reader = reader
        self.heard = 0  # notifications already matched to a press
        self.transcript = []

    def label(self, caption):
        """A display as read: "Win: 0"."""
        names = [n for n in self.tree.names("label") if n.startswith(caption + " ")]
        if len(names) != 1:
            fail("expected one display read as %r, found %s" % (caption, self.tree.names("label")))
        return names[0]

    def shown(self, start):
        """What the cell whose name starts so shows: "7, matched", "R", "closed"."""
        names = [n for n in self.tree.names("push button") if n.startswith(start)]
        if len(names) != 1:
            fail("expected one cell named %r..., found %s" % (start, names))
        return names[0][len(start):]

    def show_is_up(self):
        return self.tree.named("Show") is not None

    def expect(self, what, expected_after):
        """Waits for the next notification Orca reads, then checks it against what the window
        shows now: expected_after() builds the message from the window's texts."""
        def next_message():
            messages = self.reader.notifications()
            return messages[self.heard] if len(messages) > self.heard else None
        message = wait_until(next_message, screen_reader.SAY_WITHIN_S, interval=0.1)
        if message is None:
            fail("%s: Orca said nothing of it within %d s; it said %s; the window now shows %s"
                 % (what, screen_reader.SAY_WITHIN_S, self.reader.spoken()[-5:], expected_after()))
        self.heard += 1
        expected = expected_after()
        if message != expected:
            fail("%s: Orca said %r, the window shows %r" % (what, message, expected))
        self.transcript.append((what, message))
        print("%-34s Orca: notification %s" % (what + ":", message))

    def click(self, place):
        self.app.click(*place)

    def control(self, name):
        x, y, w, h = board.PLACES[name]
        return x + w // 2, y + h // 2


KEY_ECHOES = {"insert"}


def open_cell_by_flat_review(game, display):
    """Orca's flat review to the first line of the ticket, then Orca's left click on the item
    under review, all by Orca's own desktop keys (the keypad, Num Lock off)."""
    target = number_cell_name(0)

    def press_key(key):
        said = len(game.reader.spoken())
        display.tool("xdotool", "key", key)
        # Orca 48 says the name of its modifier as it goes down ("insert"); what the key did follows.
        line = game.reader.wait_said(lambda text: text.lower() not in KEY_ECHOES, after=said)
        if line is None:
            fail("Orca said nothing after %s in flat review" % key)
        return line

    line = press_key("KP_Up")  # the current line: flat review starts
    for _ in range(FLAT_REVIEW_LINES):
        if line.startswith(target):
            break
        line = press_key("KP_Page_Up")  # the next line
    else:
        fail("flat review never came to the ticket's first line; the last line read was %r" % line)
    print("flat review: %r" % line)
    item = press_key("Insert+KP_Begin")  # Orca reads the object under review: the line's first
    if not item.startswith(target):
        fail("flat review reads %r, not the cell %r" % (item, target))
    print("under review: %r" % item)
    display.tool("xdotool", "key", "KP_Divide")  # Orca clicks the item


def play(game, display):
    win = lambda: game.label("Win:")
    chips = lambda: game.label("Chips:")

    game.click(game.control("plusTen"))
    game.expect('"+10"', lambda: "%s, %s" % (game.label("Bet:"), chips()))

    game.click(game.control("changeValues"))
    # The names sort as the balls stand: "Ball 1, 7" to "Ball 6, 12", then "Letter ball, R".
    balls = lambda: [n.split(", ")[1] for n in game.tree.names("label") if n.startswith(("Ball ", "Letter ball"))]
    game.expect('"Change values"', lambda: "New balls: " + ", ".join(balls()))

    # A letter before the six numbers is refused: nothing to say.
    game.click(board.centre(board.LETTER_CELLS[1]))

    def cell_words(i, win_before):
        """What the window shows of number cell i, and the win where it moved."""
        return lambda: ". ".join([game.shown(number_cell_name(i))] + ([win()] if win() != win_before else []))

    before = win()
    open_cell_by_flat_review(game, display)
    game.expect("row 1 cell 1, by Orca's click", cell_words(0, before))

    # The game is locked now: a bet does nothing and says nothing.
    game.click(game.control("plusOne"))

    for i in range(1, 6):
        before = win()
        game.click(board.centre(board.NUMBER_CELLS[i]))
        game.expect("row %d cell %d" % (i // 4 + 1, i % 4 + 1), cell_words(i, before))

    # A seventh number opens nothing.
    game.click(board.centre(board.NUMBER_CELLS[6]))

    game.click(board.centre(board.LETTER_CELLS[0]))
    game.expect("row 1 letter", lambda: "%s. %s, %s%s" % (
        game.shown(letter_cell_name(0)), win(), chips(), ". Show is up" if game.show_is_up() else ""))
    if not game.show_is_up():
        fail('"Show" is not up after the letter choice')

    game.click(board.show_centre())
    game.expect('"Show"', lambda: "Ticket open")
    closed = [n for n in game.tree.names("push button") if n.endswith(", closed")]
    if closed or game.show_is_up():
        fail('after "Show" was heard, the window reads %s closed and "Show" %s'
             % (closed, "up" if game.show_is_up() else "gone"))

    game.click(game.control("startLotto"))
    game.expect('"Start Lotto"', lambda: "New ticket. " + chips())


def play_with(reader, app, tree, display):
    if not reader.wait_said(lambda text: text.startswith("Tavix frame"), APPEAR_WITHIN_S):
        fail("Orca never read the window: it said %s" % reader.spoken())
    game = Game(app, tree, reader)
    play(game, display)
    app.close_and_expect_success()
    extra = reader.notifications()[game.heard:]
    if extra:
        fail("Orca read notifications that no press made: %s" % extra)
    print("Orca's notifications, one per press that changed the window:")
    for what, message in game.transcript:
        print("  %s -> %s" % (what, message))


def main():
    lacking = screen_reader.missing()
    if lacking:
        print("SKIP: no screen reader to listen with: missing %s (scripts/setup --tests installs it)" % lacking)
        return SKIPPED
    folder = tempfile.mkdtemp(prefix="tavix-orca-")
    print("Orca's settings and logs: %s (removed if the test passes)" % folder)
    with SessionBus() as bus:
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.address
        turn_accessibility_on()
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi

        with Display() as display:
            # Orca runs before the game starts, as on the desktop of a player who uses it: Orca 48
            # reads the active window as it starts but listens to events only some seconds
            # later, and what the window raised in between never reached it. The game then comes
            # up in a reader that listens, and Orca reads the window from its activation.
            try:
                with screen_reader.ScreenReader(display, bus.address, folder) as reader:
                    app = display.start(sys.argv[1], "Tavix", QT_SCALE_FACTOR="1",
                                        DBUS_SESSION_BUS_ADDRESS=bus.address, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
                    app.find_window()
                    tree = Tree(Atspi, app.proc.pid)
                    if not wait_until(lambda: tree.named("Start Lotto"), APPEAR_WITHIN_S):
                        fail("the program did not appear in the AT-SPI registry within %d s" % APPEAR_WITHIN_S)
                    play_with(reader, app, tree, display)
            except screen_reader.AnotherOrca as refused:
                print("SKIP: an Orca of this user already runs here, and Orca starts no second: %s" % refused)
                return SKIPPED
    shutil.rmtree(folder, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())

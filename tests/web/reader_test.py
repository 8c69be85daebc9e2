#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page as a screen reader finds it: Chromium's own accessibility tree (the one it gives the
system's screen readers), read through the DevTools protocol, and the game played through it.

usage: reader_test.py FOLDER

The page offers its screen-reader view behind one button, "Enable Screen Reader", the first thing a
screen reader meets in the window. The test presses it through the tree, then reads the window's
elements in the tree's order: the three displays, the seven balls, the twenty cells and the seven
controls, with the roles and names the Linux program gives them through AT-SPI. It plays a whole
game through the tree, pressing each element as a screen reader does (the element's default
action, a click on it), and after each press reads the tree again, the page's live region, and
the window's picture: each must tell what the press did.
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, os.pardir, "process"))

import atspi_test  # noqa: E402
import board  # noqa: E402
from page_test import open_page  # noqa: E402
from xsession import fail, wait_until  # noqa: E402

CHANGE_WITHIN_S = 20  # a liveness bound for a press to show, not a timing
ENABLE = "Enable Screen Reader"
# Chromium's roles for the elements Qt makes: a button for a control, a read-only text box for a
# text (its words are its value).
ROLES = {"label": "textbox", "push button": "button"}
READING_ORDER = [(ROLES[role], name) for role, name in atspi_test.READING_ORDER]
NUMBER = r"([1-9]|1[0-6])"


class Tree:
    """Chromium's accessibility tree of the page, walked from its root through each node's
    children in order, as a screen reader walks it; ignored nodes are left out."""

    def __init__(self, browser):
        self.browser = browser
        browser.call("Accessibility.enable")
        browser.call("DOM.enable")

    def read(self):
        """(role, words, node) of every button and text box, in the tree's order."""
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        by_id = {n["nodeId"]: n for n in nodes}
        roots = [n for n in nodes if not n.get("parentId")]
        found = []

        def walk(node):
            role = node.get("role", {}).get("value")
            if not node.get("ignored") and role in ("button", "textbox"):
                words = node.get("name", {}).get("value") or node.get("value", {}).get("value") or ""
                found.append((role, words, node))
            for child in node.get("childIds", []):
                if child in by_id:
                    walk(by_id[child])
        for root in roots:
            walk(root)
        return found

    def press(self, node):
        """The element's default action, as a screen reader asks for it: a click on the element."""
        target = self.browser.call("DOM.resolveNode", backendNodeId=node["backendDOMNodeId"])["object"]
        self.browser.call("Runtime.callFunctionOn", objectId=target["objectId"],
                          functionDeclaration="function () { this.click(); }")


def matches(expected, words):
    return expected == words if isinstance(expected, str) else expected.match(words) is not None


def read_as(seen, expected):
    return len(seen) == len(expected) and all(role == want_role and matches(want, words)
                                              for (role, words, _), (want_role, want) in zip(seen, expected))


def show(seen):
    return " | ".join("%s %s" % (role, words) for role, words, _ in seen)


class Player:
    """Plays through the tree and checks what each press did, in the tree, the live region and
    the picture."""

    def __init__(self, page, browser):
        self.page, self.browser, self.tree = page, browser, Tree(browser)
        self.opened = set()
        self.expected = list(READING_ORDER)

    def said(self):
        return self.browser.evaluate("document.getElementById('tavix-said').textContent")

    def texts_outside_the_live_region(self):
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        by_id = {n["nodeId"]: n for n in nodes}
        texts = []

        def walk(node):
            if node.get("role", {}).get("value") == "status":
                return
            if not node.get("ignored") and node.get("role", {}).get("value") == "StaticText":
                texts.append(node.get("name", {}).get("value"))
            for child in node.get("childIds", []):
                if child in by_id:
                    walk(by_id[child])
        for root in (n for n in nodes if not n.get("parentId")):
            walk(root)
        return texts

    def node(self, words):
        for role, seen, node in self.tree.read():
            if matches(words, seen):
                return node
        fail("nothing in the tree reads %r: %s" % (words, show(self.tree.read())))

    def enable(self):
        seen = self.tree.read()
        buttons = [words for role, words, _ in seen if role == "button"]
        if buttons != [ENABLE]:
            fail("before the screen reader is on, the tree's buttons are %s, not [%r]" % (buttons, ENABLE))
        print("before it is on, the page's one button is %r" % ENABLE)
        live = [n for n in self.browser.call("Accessibility.getFullAXTree")["nodes"]
                if n.get("role", {}).get("value") == "status" and not n.get("ignored")]
        if len(live) != 1:
            fail("the page holds %d live regions (role status) for what each press did, not one" % len(live))
        self.tree.press(self.node(ENABLE))
        self.expect("the screen reader turned on", self.expected)

    def expect(self, after, expected, words=None):
        seen = []

        def passes():
            seen[:] = self.tree.read()
            return read_as(seen, expected) and (words is None or matches(words, self.said()))
        if not wait_until(passes, CHANGE_WITHIN_S, 0.1):
            fail("after %s the tree reads %s and the live region %r" % (after, show(seen), self.said()))
        said = self.said()
        if said and said in self.texts_outside_the_live_region():
            fail("after %s the page also reads %r outside its live region, where a screen reader meets it "
                 "again among the window's parts" % (after, said))
        print("after %s: %s%s" % (after, show(seen) if after.startswith("the screen") else
                                  "the live region says %r" % self.said(), ""))
        return seen

    def press(self, words, after, changes, said):
        """Presses what reads WORDS; CHANGES maps places in the reading order to what they read next."""
        self.tree.press(self.node(words))
        for place, (role, want) in changes.items():
            if place == len(self.expected):
                self.expected.append((role, want))
            else:
                self.expected[place] = (role, want)
        return self.expect(after, self.expected, said)

    def picture(self, opened, show_up):
        seen = [None]

        def shows():
            seen[0] = self.page.screenshot()
            return board.read(seen[0]) == (frozenset(opened), show_up)
        if not wait_until(shows, CHANGE_WITHIN_S, 0.1):
            fail("the window shows %s, not %d open cells%s" % (board.describe(seen[0]), len(opened),
                                                              " and \"Show\"" if show_up else ""))


def place_of(words):
    return READING_ORDER.index(next(entry for entry in READING_ORDER if entry[1] == words))


def whole_game(folder):
    def play(page, browser, origin):
        player = Player(page, browser)
        player.enable()
        stake, chips = place_of("Bet: 0"), place_of("Chips: 500")
        player.press("+1", "\"+1\"", {stake: ("textbox", "Bet: 1"), chips: ("textbox", "Chips: 499")},
                     "Bet: 1, Chips: 499")
        player.picture(set(), False)
        balls = [place_of(ball) for ball in atspi_test.BALL_NAMES]
        # The win moves as cells match, and a ball is read as matched once a cell matches it.
        player.expected[place_of("Win: 0")] = ("textbox", re.compile(r"^Win: \d+$"))
        for place in balls:
            player.expected[place] = ("textbox", re.compile(READING_ORDER[place][1].pattern[:-1] + "(, matched)?$"))
        for n, cell in enumerate(board.NUMBER_CELLS[:6]):
            row, column = n // 4 + 1, n % 4 + 1
            name = "Row %d, column %d" % (row, column)
            player.press(name + ", closed", name,
                         {place_of(name + ", closed"): ("button", re.compile("^%s, %s(, matched)?$" % (name, NUMBER)))},
                         re.compile(r"^%s(, matched)?(\. Win: \d+)?$" % NUMBER))
            player.opened.add(cell)
            player.picture(player.opened, False)
        letter = "Row 1, letter"  # it charges the stake, and "Show" comes up, read last
        seen = player.press(letter + ", closed", letter,
                            {place_of(letter + ", closed"): ("button", re.compile("^%s, [RLCT](, matched)?$" % letter)),
                             chips: ("textbox", re.compile(r"^Chips: \d+$")),
                             len(player.expected): ("button", "Show")},
                            re.compile(r"^[RLCT](, matched)?\. Win: \d+, Chips: \d+\. Show is up$"))
        if seen[-1][1] != "Show":
            fail("\"Show\" is not read last once the letter is open: %s" % show(seen))
        player.opened.add(board.LETTER_CELLS[0])
        player.picture(player.opened, True)
        player.tree.press(player.node("Show"))
        player.expected.pop()
        player.expected = [(role, re.compile(r"^Row \d, (column \d, %s|letter, [RLCT])(, matched)?$" % NUMBER))
                           if role == "button" and isinstance(want, str) and want.endswith(", closed") else (role, want)
                           for role, want in player.expected]
        player.expect("\"Show\"", player.expected, "Ticket open")
        player.picture(set(board.ALL_CELLS), False)
        player.tree.press(player.node("Start Lotto"))
        fresh = list(READING_ORDER)  # a new ticket, closed, under the chips the win came to
        fresh[stake] = ("textbox", re.compile(r"^Bet: \d+$"))
        fresh[chips] = ("textbox", re.compile(r"^Chips: \d+$"))
        player.expect("\"Start Lotto\"", fresh, re.compile(r"^New ticket\. Chips: \d+$"))
        player.picture(set(), False)
        print("a whole game played through the tree: each press read back in the tree, the live region "
              "and the picture")
    open_page(folder, 1, play)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: reader_test.py FOLDER")
    whole_game(sys.argv[1])


if __name__ == "__main__":
    main()

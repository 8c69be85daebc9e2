# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the window's value displays ("Win:", "Bet:", "Chips:") off a screenshot, without OCR.

Windows draws text with its own rasteriser, so the Linux program's pictures of the digits cannot be
used. Instead each digit's picture is learnt from the window itself the first time a display is
expected to show it, and from then on every display that shows it must show the same picture:

- a digit seen before must look as it did (else the display shows another digit);
- a digit seen for the first time must look like none of the digits seen before.

So a test that expects "500" and then "499" learns 5, 0, 4 and 9, and a display that showed "500"
again where "499" was expected fails, because its first glyph is the 5 already learnt.
"""

INK_BELOW = 128  # the blue channel of ink: the text is black on a white-to-blue band
# Two pictures of one digit drawn at different fractions of a pixel differ by a column here and
# there: every ink pixel of one has ink of the other at most this far to its side. Other digits
# differ in strokes further off (the bar of an 8 stands in the hollow of a 0). A few pixels may
# stray.
SIDEWAYS_AT_MOST = 1
STRAYS_AT_MOST = 2

def glyph_pictures(image, box):
    """The glyphs in the box, left to right: each a frozenset of its ink pixels, relative to its
    left edge and the box's top. Glyphs are runs of columns with ink, split at blank columns."""
    x0, y0, w, h = box
    ink = {(x, y) for y in range(h) for x in range(w) if image.pixel(x0 + x, y0 + y) & 0xFF < INK_BELOW}
    columns = sorted({x for x, _ in ink})
    runs, start = [], None
    for i, x in enumerate(columns):
        if start is None:
            start = x
        if i + 1 == len(columns) or columns[i + 1] != x + 1:
            runs.append((start, x))
            start = None
    return [frozenset((x - a, y) for x, y in ink if a <= x <= b) for a, b in runs]


def _covers(one, other):
    """Every ink pixel of one has ink of other in its row, at most SIDEWAYS_AT_MOST away, but for
    a few strays."""
    near = {(x + dx, y) for x, y in other for dx in range(-SIDEWAYS_AT_MOST, SIDEWAYS_AT_MOST + 1)}
    return len(one - near) <= STRAYS_AT_MOST


def same(one, other):
    """Two pictures of the same glyph, also when one stands a pixel lower or further right."""
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            moved = frozenset((x + dx, y + dy) for x, y in other)
            if _covers(one, moved) and _covers(moved, one):
                return True
    return False

class Reader:
    def __init__(self):
        self.learnt = {}

    def check(self, image, box, text):
        """None if the box shows text; else what is wrong. Learns the digits it sees first here."""
        glyphs = glyph_pictures(image, box)
        if len(glyphs) != len(text):
            return "%d glyphs where %r has %d" % (len(glyphs), text, len(text))
        new = {}
        for position, (glyph, char) in enumerate(zip(glyphs, text)):
            known = self.learnt.get(char, new.get(char))
            if known is not None:
                if not same(glyph, known):
                    return "glyph %d is not the %r seen before" % (position + 1, char)
                continue
            lookalike = [c for c, picture in {**self.learnt, **new}.items() if same(glyph, picture)]
            if lookalike:
                return "glyph %d, taken for %r, is the %r seen before" % (position + 1, char, lookalike[0])
            new[char] = glyph
        self.learnt.update(new)
        return None

    def read(self, image, box):
        """The text in the box as far as the digits learnt so far tell; '?' for a glyph not known."""
        out = ""
        for glyph in glyph_pictures(image, box):
            found = [c for c, picture in self.learnt.items() if same(glyph, picture)]
            out += found[0] if len(found) == 1 else "?"
        return out

    def confusions(self, image, box, text):
        """The texts that differ from text in one digit and that the box would pass for: none, if
        the digits learnt tell every digit apart where text stands."""
        if not set("0123456789") <= set(self.learnt):
            raise ValueError("not every digit has been learnt yet")
        variants = [text[:i] + d + text[i + 1:] for i, c in enumerate(text) if c.isdigit()
                    for d in "0123456789" if d != c]
        return [v for v in variants if self.check(image, box, v) is None]

# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the Windows program's pictures against the Linux program's, where the two deal differently.

Two copies of the game deal their own tickets and draw their own balls, so a cell or a ball may
show another number, or the same one in the highlight colour on one side only. Everything else is
held whole, bit for bit. A cell or a ball is held glyph by glyph: its frame (the cell's bevelled
edges, the ball's ring) against the same place on the Linux side, bit for bit, and its inside
against every inside of that kind the Linux program showed, until one of them was drawn exactly as
this one: the same coverage of the same glyph, laid on the same background by Qt's raster engine,
in whichever of the two text colours each side used.
"""

import board
import game_pictures
from xsession import fail

NORMAL = board.COLOURS["NormalText"] & 0xFFFFFF
HIGHLIGHT = board.COLOURS["Highlight"] & 0xFFFFFF
TEXT_COLOURS = (NORMAL, HIGHLIGHT)
# What lies under the text inside a cell, and inside a ball's ring.
BACKGROUNDS = {"cell": board.CELL_FILL, "ball": board.COLOURS["DeepSkyBlue"] & 0xFFFFFF}
# The inside that the text may cover, in logical units from the place's edges: (left, top, right,
# bottom). A cell's bevel shades its outer 4 units; a ball's ring stands outside these.
INSIDES = {"cell": (board.INSET, board.INSET, board.INSET, board.INSET), "ball": (7, 12, 7, 12)}


def places(scale):
    """Every cell and ball: (kind, name, its box, its inside), in device pixels at the scale."""
    found = []
    for kind, table in (("cell", board.CELLS), ("ball", board.BALLS)):
        left, top, right, bottom = INSIDES[kind]
        for k, (x, y, w, h) in table.items():
            found.append((kind, "%s %d" % (kind, k), board.scaled((x, y, w, h), scale),
                          board.scaled((x + left, y + top, w - left - right, h - top - bottom), scale)))
    return found


def byte_mul(value, factor):
    """Qt's product of two bytes, as a byte: value * factor / 255, rounded its way."""
    t = value * factor
    return (t + (t >> 8) + 0x80) >> 8


def blend(colour, coverage, under):
    """One channel of a glyph's pixel as Qt's raster engine lays it: the opaque text colour, scaled
    by the glyph's coverage of the pixel (0 to 255), over what is under it."""
    if coverage == 0:
        return under
    if coverage == 255:
        return colour
    return byte_mul(colour, coverage) + byte_mul(under, 255 - byte_mul(255, coverage))


def channels(rgb):
    return (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF


_coverages = {}


def coverages(colour, under):
    """For text of a colour on a background: each pixel value it can give, with the coverages that
    give it."""
    key = (colour, under)
    if key not in _coverages:
        table = {}
        for a in range(256):
            pixel = tuple(blend(c, a, u) for c, u in zip(channels(colour), channels(under)))
            table.setdefault(pixel, set()).add(a)
        _coverages[key] = table
    return _coverages[key]


def pixels(image, box):
    x, y, w, h = box
    data = image.region(x, y, w, h)
    return [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]


def same_glyph(mine, theirs, under):
    """Whether two insides show one glyph drawn the same way, each side in either text colour."""
    if mine == theirs:
        return True
    differing = [(a, b) for a, b in zip(mine, theirs) if a != b]
    for my_colour in TEXT_COLOURS:
        for their_colour in TEXT_COLOURS:
            mine_at, theirs_at = coverages(my_colour, under), coverages(their_colour, under)
            if all(mine_at.get(a, set()) & theirs_at.get(b, set()) for a, b in differing):
                return True
    return False


class LinuxInsides:
    """Every inside of a cell or a ball that the Linux program showed, by kind."""

    def __init__(self, scale):
        self.scale = scale
        self.seen = {"cell": {}, "ball": {}}

    def add(self, image):
        for kind, _, _, inside in places(self.scale):
            found = pixels(image, inside)
            self.seen[kind].setdefault(tuple(found), found)

    def distinct(self, kind):
        return len(self.seen[kind])

    def drawn_alike(self, kind, inside):
        under = BACKGROUNDS[kind]
        return any(same_glyph(inside, theirs, under) for theirs in self.seen[kind].values())


BALL_TEXTS = 20
BALL_DRAWS_AT_MOST = 80  # each draw shows 7 of the 20; missing one after 80 draws is a fault


def linux_reference(app, scale, whole_game):
    """The Linux program's pictures (app, started at scale) of the first picture and, if asked,
    of a whole game, and every inside of a cell and a ball it showed: before the game it draws new
    balls until every number and letter has stood on a ball. It closes the program."""
    recorder = game_pictures.Recorder(app, scale)
    insides = LinuxInsides(scale)
    last = recorder.first()
    insides.add(last)
    for _ in range(BALL_DRAWS_AT_MOST):
        if insides.distinct("ball") == BALL_TEXTS:
            break
        last = recorder.new_balls(last)
        insides.add(last)
    else:
        fail("%d draws of new balls on Linux showed only %d of the %d numbers and letters"
             % (BALL_DRAWS_AT_MOST, insides.distinct("ball"), BALL_TEXTS))
    if whole_game:
        recorder.play(game_pictures.BETS_TO_NOTHING)
    for _, picture in recorder.pictures:
        insides.add(picture)
    app.close_and_expect_success()
    return recorder.pictures, insides


def compare(step, mine, theirs, insides, scale):
    """The problems of one step's Windows picture against the Linux one: an empty list if every
    place outside the cells and balls is the same, every cell's and ball's frame is, and every
    inside is drawn as the Linux program drew one of its kind."""
    found = places(scale)
    problems = ["%s: %d rows differ outside the cells and balls, the first at y %s (%s)"
                % ((step, len(rows)) + rows[0])
                for rows in [game_pictures.differing_rows(mine, theirs, [box for _, _, box, _ in found])] if rows]
    for kind, name, box, inside in found:
        if game_pictures.differing_rows(mine.crop(*box), theirs.crop(*box), [shifted(inside, box)]):
            problems.append("%s: the frame of %s differs" % (step, name))
        own = pixels(mine, inside)
        if own != pixels(theirs, inside) and not insides.drawn_alike(kind, own):
            problems.append("%s: %s shows what the Linux program draws nowhere" % (step, name))
    return problems


def shifted(inside, box):
    return inside[0] - box[0], inside[1] - box[1], inside[2], inside[3]

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes another font that calls itself "Tahoma", as a machine with a Tahoma of its own has one.

usage: other_tahoma.py FOLDER     writes FOLDER/tahoma.ttf and FOLDER/tahomabd.ttf

They are DejaVu Sans and DejaVu Sans Bold (Debian's fonts-dejavu-core) under the names of Tahoma
and Tahoma Bold, with a version far above the embedded face's, so that whatever prefers the newer
of two fonts of one name takes these. Their metrics and outlines are DejaVu's: a caption drawn in
them is visibly wider than in the embedded Tahoma. Needs Debian's python3-fonttools.
"""

import os
import sys

from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu"
FACES = {"tahoma.ttf": ("DejaVuSans.ttf", "Regular", "Tahoma", "Tahoma"),
         "tahomabd.ttf": ("DejaVuSans-Bold.ttf", "Bold", "Tahoma Bold", "Tahoma-Bold")}
VERSION = 9.5


def rename(source, target, style, full, postscript):
    font = TTFont(source)
    names = {1: "Tahoma", 2: style, 3: "Other Tahoma %s %s" % (style, VERSION), 4: full,
             5: "Version %s" % VERSION, 6: postscript, 16: "Tahoma", 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            record.string = names[record.nameID]
    font["head"].fontRevision = VERSION
    font.save(target)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, (source, style, full, postscript) in FACES.items():
        rename(os.path.join(DEJAVU, source), os.path.join(folder, name), style, full, postscript)
    print("wrote another Tahoma, version %s, into %s" % (VERSION, folder))


if __name__ == "__main__":
    main()

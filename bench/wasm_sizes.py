#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What takes the room in a WebAssembly program: its sections, and its code by where the functions
come from, from the symbol map the link writes beside it (emcc --emit-symbol-map).

usage: wasm_sizes.py PROGRAM.wasm SYMBOLS [TOP]
"""

import collections
import gzip
import re
import subprocess
import sys

SECTIONS = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory", 6: "global",
            7: "export", 8: "start", 9: "element", 10: "code", 11: "data", 12: "data count"}
# Where a function comes from, by its name: the libraries Qt bundles, the C and C++ runtimes,
# the game's own code; anything else is grouped by its class or namespace.
ORIGINS = [(r"^(hb_|_hb_|OT::|AAT::|CFF::|graph::)", "HarfBuzz"), (r"^(FT_|ft_|tt_|cff_|ps_|t1_|af_|sfnt_|pfr_|psh_|gray_|TT_|T1_)", "FreeType"),
           (r"^(pcre2_|_pcre2)", "PCRE2"), (r"^(png_|zlib|deflate|inflate|crc32|adler32|_tr_)", "libpng, zlib"),
           (r"^(Brelun|Toolkit|T[A-Z][a-z]+[A-Za-z]*::|main$)", "Tavix"),
           (r"^std::", "libc++"), (r"^(__|_Z|[a-z_0-9]+$)", "libc and runtime")]


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    at, found = 8, []
    while at < len(data):
        kind = data[at]
        size, body = leb(data, at + 1)
        found.append((kind, body, size))
        at = body + size
    return found


def function_sizes(data, found):
    imported = 0
    for kind, body, size in found:
        if kind == 2:
            count, at = leb(data, body)
            for _ in range(count):
                for _ in range(2):
                    length, at = leb(data, at)
                    at += length
                what = data[at]
                at += 1
                if what == 0:
                    _, at = leb(data, at)
                    imported += 1
                elif what == 1:
                    at += 1
                    flags, at = leb(data, at)
                    _, at = leb(data, at)
                    if flags & 1:
                        _, at = leb(data, at)
                elif what == 2:
                    flags, at = leb(data, at)
                    _, at = leb(data, at)
                    if flags & 1:
                        _, at = leb(data, at)
                else:
                    at += 2
    sizes = {}
    for kind, body, size in found:
        if kind == 10:
            count, at = leb(data, body)
            for index in range(count):
                length, start = leb(data, at)
                sizes[imported + index] = length + (start - at)
                at = start + length
    return sizes


def origin(name):
    name = re.sub(r"^(void|bool|int|unsigned int|char|float|double) ", "", name)  # a template's return type
    for pattern, label in ORIGINS:
        if re.match(pattern, name):
            return label
    head = re.split(r"::|\(|<", name, maxsplit=1)[0]
    return head or name


def main():
    program, symbols = sys.argv[1], sys.argv[2]
    top = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    data = open(program, "rb").read()
    found = sections(data)
    print("%s: %d bytes, %d gzipped" % (program, len(data), len(gzip.compress(data, 9, mtime=0))))
    for kind, _, size in sorted(found, key=lambda s: -s[2]):
        print("  section %-10s %9d bytes" % (SECTIONS.get(kind, kind), size))
    names = {}
    for line in open(symbols, encoding="utf-8"):
        index, _, name = line.rstrip("\n").partition(":")
        # The map writes a byte that is no part of a C identifier as \XX.
        names[int(index)] = re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), name)
    sizes = function_sizes(data, found)
    order = sorted(sizes)
    demangled = subprocess.run(["c++filt"], input="\n".join(names.get(i, "?").replace("\n", " ") for i in order),
                               capture_output=True, text=True, check=True).stdout.split("\n")
    groups = collections.Counter()
    for index, name in zip(order, demangled):
        groups[origin(name)] += sizes[index]
    total = sum(sizes.values())
    print("code: %d functions, %d bytes; the largest contributors:" % (len(sizes), total))
    for label, size in groups.most_common(top):
        print("  %-40s %9d bytes  %4.1f%%" % (label, size, 100.0 * size / total))


if __name__ == "__main__":
    main()

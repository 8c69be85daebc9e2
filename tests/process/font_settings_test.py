#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's pictures do not depend on the desktop's font settings or on the fonts it has.

usage: font_settings_test.py TAVIX SCALE

A whole game is played twice by real clicks at the display scale given, on one X server: once on a
desktop with Debian's own font settings, once on one whose user asks, as many desktops do, for
full hinting and RGB subpixel text (in the user's fontconfig and in the X resources Xft.hintstyle
and Xft.rgba, which Qt reads on GNOME, Xfce and Unity desktops) and has a font of its own called
"Tahoma" (DejaVu Sans renamed, of a higher version than the program's own) in the user's font
folder. Every picture of the second game must equal the first's to the bit.

Both copies run with one fixed wall clock (libfaketime), from which the program seeds its draws,
so both deal the same tickets and draw the same balls.
"""

import os
import shutil
import subprocess
import sys
import tempfile

import game_pictures
from xsession import Display, fail

HERE = os.path.dirname(os.path.abspath(__file__))
FAKETIME = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1"
# A full-hinting, RGB-subpixel desktop, for every font.
FONTCONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
"""
XFT = "Xft.antialias: 1\nXft.hinting: 1\nXft.hintstyle: hintfull\nXft.rgba: rgb\nXft.lcdfilter: lcddefault\n"


def clock(env):
    """One fixed wall clock for the program; its timers keep the real monotonic clock, and the
    times of files stay real (fontconfig holds its caches against them: faked, a first start in a
    new home could wait for its font cache for good)."""
    env = dict(env, LD_PRELOAD=FAKETIME, FAKETIME="2026-12-13 13:37:00", FAKETIME_DONT_FAKE_MONOTONIC="1",
               NO_FAKE_STAT="1")
    if "ASAN_OPTIONS" in os.environ:  # the sanitizer's runtime would insist on being the first library
        env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":verify_asan_link_order=0"
    return env


def other_desktop(home):
    """A user's home with those font settings and that font; the environment that names it."""
    config, data = os.path.join(home, ".config"), os.path.join(home, ".local", "share")
    os.makedirs(os.path.join(config, "fontconfig"))
    with open(os.path.join(config, "fontconfig", "fonts.conf"), "w") as conf:
        conf.write(FONTCONFIG)
    # fontTools is Debian's and loads only into Debian's own Python.
    subprocess.run(["/usr/bin/python3", "-B", os.path.join(HERE, os.pardir, "support", "other_tahoma.py"),
                    os.path.join(data, "fonts")], check=True, capture_output=True)
    return dict(HOME=home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data, XDG_CACHE_HOME=os.path.join(home, ".cache"),
                XDG_CURRENT_DESKTOP="GNOME")


def check_it_takes(display, env):
    """The other desktop is what fontconfig gives a program there: its Tahoma, hinted in full, RGB."""
    found = subprocess.run(["fc-match", "-f", "%{file}|%{hintstyle}|%{rgba}", "Tahoma"],
                           env=display.env(**env), capture_output=True, text=True, check=True).stdout
    file, hintstyle, rgba = found.split("|")
    if not file.startswith(env["XDG_DATA_HOME"]) or hintstyle != "3" or rgba != "1":
        fail("the other font settings did not take: fontconfig gives %s" % found)
    print("on the other desktop fontconfig gives Tahoma from %s, hint style %s (full), rgba %s (RGB)"
          % (file, hintstyle, rgba))


def one_game(display, program, scale, env):
    app = display.start(program, "Tavix", **clock(dict(env, QT_SCALE_FACTOR=str(scale))))
    app.find_window()
    app.move(40, 40)
    recorder = game_pictures.Recorder(app, scale)
    recorder.first()
    pictures = recorder.play(game_pictures.BETS_TO_TEN)
    app.close_and_expect_success()
    return pictures


def main():
    program, scale = sys.argv[1], float(sys.argv[2])
    if not os.path.exists(FAKETIME):
        fail("libfaketime is missing (scripts/setup --tests installs faketime)")
    home = tempfile.mkdtemp(prefix="tavix-home-")
    try:
        with Display() as display:
            plain = one_game(display, program, scale, {"HOME": home})
            env = other_desktop(home)
            check_it_takes(display, env)
            subprocess.run(["xrdb", "-merge"], input=XFT, text=True, env=display.env(), check=True)
            other = one_game(display, program, scale, env)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    differing = 0
    for (step, one), (_, two) in zip(plain, other):
        rows = game_pictures.differing_rows(one, two)
        if rows:
            differing += 1
            print("%s: %d rows differ, the first at y %s (%s)" % ((step, len(rows)) + rows[0]))
    if differing:
        fail("%d of %d pictures differ between the two desktops" % (differing, len(plain)))
    print("all %d pictures of a whole game at scale %g are the same on both desktops" % (len(plain), scale))


if __name__ == "__main__":
    main()

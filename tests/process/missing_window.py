# SPDX-License-Identifier: GPL-3.0-or-later
"""What the harness records when a program's window does not come: enough to tell a program that
never asked for its window from a window manager that never took it.

- every thread's backtrace of the program and of the window manager (gdb, in batch);
- each of the program's X windows (found by its _NET_WM_PID), with its parent, map state and
  geometry (xwininfo) and its WM_STATE, _NET_WM_STATE, WM_NORMAL_HINTS and WM_HINTS (xprop), and
  the whole tree of windows on the display;
- the window manager's client list, as wmctrl and _NET_CLIENT_LIST give it, and its log.

Each step has its own time bound and reports its own failure, and each part is written out as
soon as it is known, so the record comes even when the test's own time runs out on the way.
"""

import shutil
import subprocess
import sys

STEP_WITHIN_S = 20
PROPERTIES = ("WM_NAME", "WM_STATE", "_NET_WM_STATE", "WM_NORMAL_HINTS", "WM_HINTS")


def _run(args, env=None):
    """What a command printed, or why it printed nothing."""
    if shutil.which(args[0]) is None:
        return "(%s is not installed)" % args[0]
    try:
        done = subprocess.run(args, env=env, capture_output=True, text=True, timeout=STEP_WITHIN_S)
    except subprocess.TimeoutExpired:
        return "(%s took over %d s)" % (" ".join(args), STEP_WITHIN_S)
    return (done.stdout + done.stderr).strip() or "(%s printed nothing, code %d)" % (args[0], done.returncode)


def _section(title, text):
    return "== %s\n%s" % (title, text)


def backtraces(name, proc):
    """Every thread's backtrace of a child process, or why there is none."""
    if proc is None or proc.poll() is not None:
        return _section(name + ": threads", "(not running: code %s)" % (None if proc is None else proc.returncode))
    return _section("%s (pid %d): threads" % (name, proc.pid),
                    _run(["gdb", "-p", str(proc.pid), "-batch", "-nx", "-ex", "set pagination off",
                          "-ex", "thread apply all bt"]))


def program_windows(display, pid):
    """Each X window the program made, parent, map state, geometry and the hints a WM reads."""
    env = display.env()
    # With no name to match, xdotool keeps exactly the windows whose _NET_WM_PID is the program's.
    listed = _run(["xdotool", "search", "--pid", str(pid)], env)
    found = [word for word in listed.split() if word.isdigit()]
    parts = [_section("the program's X windows", " ".join(found) or "(none with its _NET_WM_PID)")]
    for window in found:
        tree = _run(["xwininfo", "-id", window, "-children"], env)
        parent = [line.strip() for line in tree.splitlines() if "Parent window id" in line]
        stats = _run(["xwininfo", "-id", window, "-stats"], env)
        kept = [line.strip() for line in stats.splitlines()
                if any(key in line for key in ("Map State", "Absolute upper-left", "Width", "Height", "Override"))]
        props = _run(["xprop", "-id", window] + list(PROPERTIES), env)
        parts.append(_section("window " + window, "\n".join(parent + kept) + "\n" + props))
    # Every window on the display, with its parent: a window of the program's that the window
    # manager took stands inside a frame of its own, one it did not is a child of the root.
    parts.append(_section("all windows", _run(["xwininfo", "-root", "-tree"], env)))
    return "\n".join(parts)


def window_manager(display):
    """The window manager's client list and its log."""
    env = display.env()
    clients = _run(["wmctrl", "-l"], env)
    root = _run(["xprop", "-root", "_NET_CLIENT_LIST", "_NET_SUPPORTING_WM_CHECK"], env)
    return "\n".join([_section("wmctrl -l", clients), _section("root window", root),
                      _section("window manager's log", display.wm_log_text())])


def report(display, app, out=sys.stderr):
    """Writes the record to out part by part; returns it whole, as text."""
    parts = []
    for part in (lambda: backtraces("program", app.proc), lambda: program_windows(display, app.proc.pid),
                 lambda: window_manager(display), lambda: backtraces("window manager", display.wm)):
        parts.append(part())
        print(parts[-1], file=out, flush=True)
    return "\n".join(parts)

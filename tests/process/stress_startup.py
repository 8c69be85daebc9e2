#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the program and a bare Qt window many times on private X servers, three at a time, and
counts the windows that never came. Run by hand (scripts/stress-startup), never by CTest: it takes
as long as it is asked to.

usage: stress_startup.py [--starts N] [--jobs J] [--timeout S] [--one-server] [--reports DIR] TAVIX BARE

By default each start gets a fresh X server and window manager, the way every process test
starts (xsession.Display), at the scales the edge tests use; the program and the bare window
take turns, so both meet the same load. With --one-server each job keeps one server and window
manager for all its starts: what is left to fail there is the program's own start.

A window that does not come is counted as missing, whatever happens next. Then the window
manager is sent one X event of no meaning (a property set on the root window): a window that
appears after that was waiting in the window manager, not in the program. The harness's report
on the missing window (backtraces, X windows, the window manager's log) goes to DIR.
"""

import argparse
import collections
import concurrent.futures
import os
import sys
import time

from xsession import Display

SCALES = ("1.01", "1.1", "1.3", "1.8", "1.9")


def parse():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("tavix")
    parser.add_argument("bare")
    parser.add_argument("--starts", type=int, default=100, help="starts of each program (default 100)")
    parser.add_argument("--jobs", type=int, default=3, help="starts at a time (default 3)")
    parser.add_argument("--timeout", type=float, default=20, help="seconds a window may take (default 20)")
    parser.add_argument("--one-server", action="store_true", help="one long-lived server per job")
    parser.add_argument("--reports", default=None, help="folder for the reports on missing windows")
    return parser.parse_args()


def nudged_in(display, app, timeout=5):
    """After a miss: sets a property on the root window, which only the window manager listens to,
    and says whether the window then came within timeout seconds."""
    display.tool("xprop", "-root", "-f", "_TAVIX_STRESS_NUDGE", "32c", "-set", "_TAVIX_STRESS_NUDGE", "1")
    try:
        app.find_window(timeout)
        return True
    except RuntimeError:
        return False


def attempt(display, program, title, scale, options):
    """One start on display: (outcome, seconds to the window or None, report)."""
    began = time.monotonic()
    app = display.start(program, title, QT_SCALE_FACTOR=scale)
    try:
        app.find_window(options.timeout)
        return "shown", time.monotonic() - began, None
    except RuntimeError as missing:
        report = str(missing) + "\n" + getattr(missing, "record", "")
        return ("missing, came after a nudge" if nudged_in(display, app) else "missing"), None, report
    finally:
        app.kill()
        display.apps.remove(app)


def fresh_server_start(job):
    """A start the way a process test starts: a new server and window manager, then the program."""
    index, program, title, scale, options = job
    try:
        with Display() as display:
            outcome, seconds, report = attempt(display, program, title, scale, options)
            return [(index, title, scale, outcome, seconds, report, getattr(display, "wm_starts", None))]
    except RuntimeError as error:
        return [(index, title, scale, "no server", None, str(error), None)]


def one_server_starts(job):
    """Many starts, one after another, on one server and window manager that stay up."""
    first, count, programs, options = job
    results = []
    with Display() as display:
        for index in range(first, first + count):
            program, title = programs[index % len(programs)]
            scale = SCALES[(index // len(programs)) % len(SCALES)]
            outcome, seconds, report = attempt(display, program, title, scale, options)
            results.append((index, title, scale, outcome, seconds, report, None))
    return results


def jobs(options, programs):
    total = options.starts * len(programs)
    if options.one_server:
        share = -(-total // options.jobs)
        return one_server_starts, [(first, min(share, total - first), programs, options)
                                   for first in range(0, total, share)]
    return fresh_server_start, [(i,) + programs[i % len(programs)] + (SCALES[(i // len(programs)) % len(SCALES)], options)
                                for i in range(total)]


def keep_report(options, index, title, scale, report):
    if options.reports is None or report is None:
        return
    os.makedirs(options.reports, exist_ok=True)
    with open(os.path.join(options.reports, "%05d-%s-%s.txt" % (index, title, scale)), "w") as out:
        out.write(report + "\n")


def summarise(counts, seconds, wm_starts):
    print("\n%-6s %-6s %7s %8s %s" % ("window", "scale", "starts", "missing", "of which came after a nudge"))
    for (title, scale), outcomes in sorted(counts.items()):
        missing = sum(n for outcome, n in outcomes.items() if outcome.startswith("missing"))
        print("%-6s %-6s %7d %8d %d" % (title, scale, sum(outcomes.values()), missing,
                                        outcomes["missing, came after a nudge"]))
    for title in sorted({t for t, _ in counts}):
        outcomes = collections.Counter()
        for (t, _), o in counts.items():
            if t == title:
                outcomes.update(o)
        times = sorted(seconds[title]) or [0]
        print("%s: %d starts, %d missing (%d came after a nudge), %d without a server; window after %.2f s median, %.2f s at most"
              % (title, sum(outcomes.values()), outcomes["missing"] + outcomes["missing, came after a nudge"],
                 outcomes["missing, came after a nudge"], outcomes["no server"], times[len(times) // 2], times[-1]))
    if wm_starts:
        print("window manager starts per server: %s" % dict(sorted(collections.Counter(wm_starts).items())))


def main():
    options = parse()
    programs = [(os.path.abspath(options.tavix), "Tavix"), (os.path.abspath(options.bare), "Bare")]
    run, work = jobs(options, programs)
    counts = collections.defaultdict(collections.Counter)
    seconds = collections.defaultdict(list)
    wm_starts = []
    done = 0
    print("load before: %s" % open("/proc/loadavg").read().split()[:3], flush=True)
    with concurrent.futures.ProcessPoolExecutor(options.jobs) as pool:
        for results in pool.map(run, work):
            for index, title, scale, outcome, took, report, starts in results:
                counts[(title, scale)][outcome] += 1
                if took is not None:
                    seconds[title].append(took)
                if starts is not None:
                    wm_starts.append(starts)
                if outcome != "shown":
                    print("start %d: %s at scale %s: %s" % (index, title, scale, outcome), flush=True)
                    keep_report(options, index, title, scale, report)
                done += 1
                if done % 100 == 0:
                    print("%d starts done, load %s" % (done, open("/proc/loadavg").read().split()[:3]), flush=True)
    summarise(counts, seconds, wm_starts)
    missing = sum(n for o in counts.values() for outcome, n in o.items() if outcome != "shown")
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()

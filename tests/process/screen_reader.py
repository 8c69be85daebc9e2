# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, Debian's screen reader, running headless on a test's display, and what it says.

Orca speaks through speech-dispatcher. The test runs a speech-dispatcher of its own, in the
foreground on a socket of its own, whose audio goes to ALSA's null device: with no sound device
at all, speech can block for good. Orca runs with a settings folder of its own and writes a debug
log, in which each text it speaks is a "SPEECH OUTPUT" line; the test reads that log.

Orca writes its log through a buffer: written to a file, its last words come only once more has
been logged after them, or when it ends. So the log goes to a terminal, for which Python writes
each line as it ends, and the test keeps what comes out of the terminal in a file.
"""

import fcntl
import os
import pty
import re
import shutil
import subprocess
import tempfile
import threading
import tty

from xsession import spawn, stop, wait_until

TOOLS = ("orca", "speech-dispatcher")
SPEECH_MODULE = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"
# A start on a loaded machine, and Orca's log, which can come seconds after the words.
START_WITHIN_S = 90
SAY_WITHIN_S = 30
# Orca starts no second copy for the same user anywhere on the machine (it looks for processes
# named "orca", the name it gives itself), so tests that run Orca take turns, whichever build or
# work tree they run from. One game with Orca takes some ten seconds.
TURN_LOCK = os.path.join(tempfile.gettempdir(), "tavix-orca-%d.lock" % os.getuid())
TURN_WITHIN_S = 180

SPEECH_CONFIG = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
"""

# 12:34:56.789012 - SPEECH OUTPUT: 'notification 7, matched.'{'established': False}
# 12:34:56.789012 - SPEECH OUTPUT: 'Win: 0 Bet: 0 Chips: 500'[{'established': False}]
# and Orca 48's, with a space and the voice's family:
# 12:34:56.789012 - SPEECH OUTPUT: 'Screen reader on.' {'established': False, 'family': {...}}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?: ?\[?\{.*\}\]?)?\s*$")


class AnotherOrca(Exception):
    """An Orca of this user's own runs on this machine, and Orca starts no second one."""


def missing():
    """What this machine lacks to run Orca, or None."""
    lacking = [t for t in TOOLS if shutil.which(t) is None]
    if not os.path.exists(SPEECH_MODULE):
        lacking.append(SPEECH_MODULE)
    return " ".join(lacking) or None


class ScreenReader:
    """speech-dispatcher and Orca on a display and a session bus; a context manager that ends both."""

    def __init__(self, display, bus_address, folder):
        self.display = display
        self.bus_address = bus_address
        self.folder = folder
        self.log = os.path.join(folder, "orca-debug.out")
        self.speech = self.orca = None
        self.lines = []
        self.lines_lock = threading.Lock()

    def __enter__(self):
        self.turn = open(TURN_LOCK, "w")
        if not wait_until(self._take_turn, TURN_WITHIN_S, interval=0.5):
            self.turn.close()
            raise RuntimeError("another test kept Orca for over %d s (%s)" % (TURN_WITHIN_S, TURN_LOCK))
        try:
            self._start_speech()
            self._start_orca()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start_speech(self):
        config = os.path.join(self.folder, "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECH_CONFIG)
        self.socket = os.path.join(self.folder, "speechd.sock")
        self.speech_log = open(os.path.join(self.folder, "speech-dispatcher.out"), "w")
        # -s: in the foreground, so that it ends with the test; -t 0: it does not leave on its own.
        self.speech = spawn(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-c", "unix_socket",
                             "-S", self.socket, "-L", self.folder],
                            env=self.env(), stdout=self.speech_log, stderr=subprocess.STDOUT)
        if not wait_until(lambda: self.speech.poll() is not None or os.path.exists(self.socket), START_WITHIN_S):
            raise RuntimeError("speech-dispatcher made no socket within %d s" % START_WITHIN_S)
        if self.speech.poll() is not None:
            raise RuntimeError("speech-dispatcher ended at once (code %d)" % self.speech.returncode)

    def _start_log(self):
        self.log_master, self.log_slave = pty.openpty()
        tty.setraw(self.log_slave)  # the lines as written: no echo, no carriage returns
        self.log_reader = threading.Thread(target=self._keep_log, daemon=True)
        self.log_reader.start()

    def _keep_log(self):
        """Copies the terminal into the log file and keeps its lines, until the last writer closes it."""
        pending = b""
        with open(self.log, "wb") as log:
            while True:
                try:
                    chunk = os.read(self.log_master, 65536)
                except OSError:  # EIO: no one holds the terminal open any more
                    break
                if not chunk:
                    break
                log.write(chunk)
                log.flush()
                *complete, pending = (pending + chunk).split(b"\n")
                with self.lines_lock:
                    self.lines.extend(line.decode("utf-8", errors="replace") for line in complete)

    def _start_orca(self):
        self._start_log()
        self.orca_out = open(os.path.join(self.folder, "orca.out"), "w")
        self.orca = spawn(["orca", "--debug-file", os.ttyname(self.log_slave),
                           "--user-prefs", os.path.join(self.folder, "orca")],
                          env=self.env(), stdout=self.orca_out, stderr=subprocess.STDOUT)
        on = lambda: self.orca.poll() is not None or self.wait_said(lambda text: text.startswith("Screen reader on"), 0)
        if not wait_until(on, START_WITHIN_S):
            raise RuntimeError("Orca did not say it was on within %d s; it said %s" % (START_WITHIN_S, self.spoken()))
        if self.orca.poll() is not None:
            self.orca_out.flush()
            with open(self.orca_out.name) as said:
                out = said.read()
            if "already running" in out:
                raise AnotherOrca(out.strip())
            raise RuntimeError("Orca ended at once (code %d): %s" % (self.orca.returncode, out.strip()))

    def _take_turn(self):
        try:
            fcntl.flock(self.turn, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False

    def env(self):
        # A home of its own: no one's settings are read, and nothing is left behind.
        return self.display.env(DBUS_SESSION_BUS_ADDRESS=self.bus_address, HOME=self.folder,
                                XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                                XDG_DATA_HOME=os.path.join(self.folder, "data"),
                                SPEECHD_ADDRESS="unix_socket:" + self.socket)

    def __exit__(self, *exc):
        for proc in (self.orca, self.speech):
            stop(proc, 10)
        if self.orca is not None:
            os.close(self.log_slave)
            self.log_reader.join(10)
            os.close(self.log_master)
        self.turn.close()  # and with it the turn

    def spoken(self):
        """Every text Orca has spoken so far, in order."""
        with self.lines_lock:
            lines = list(self.lines)
        return [m.group(1) for m in map(SPOKEN.search, lines) if m]

    def wait_said(self, predicate, timeout=SAY_WITHIN_S, after=0):
        """The first text spoken after the first `after` ones that predicate accepts, waiting for it."""
        def found():
            return next((t for t in self.spoken()[after:] if predicate(t)), None)
        return wait_until(found, timeout, interval=0.1)

    def notifications(self):
        """What Orca read out of notifications, in order: the message, without Orca's own words.
        Orca 43 says one in a breath ("notification 7, matched."); Orca 48 says the role, then the
        message ("notification", "7, matched")."""
        spoken = self.spoken()
        messages = []
        for i, text in enumerate(spoken):
            if text == "notification":
                if i + 1 < len(spoken):
                    messages.append(spoken[i + 1][:-1] if spoken[i + 1].endswith(".") else spoken[i + 1])
            elif notification_message(text) is not None:
                messages.append(notification_message(text))
        return messages


def notification_message(text):
    """The message of a spoken notification ("notification 7, matched." is "7, matched"), or None."""
    prefix = "notification "
    if not text.startswith(prefix):
        return None
    message = text[len(prefix):]
    return message[:-1] if message.endswith(".") else message

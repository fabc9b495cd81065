# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Both programs heard through a real screen reader: Orca on the session's own
accessibility bus (run under with-xvfb.sh with WITH_DESKTOP=xfwm4), speaking
through speech-dispatcher and espeak-ng into ALSA's null device, every
utterance read from Orca's debug log.

    screen_reader_orca.py QUORVANA ZEMBRILO [quorvana|zembrilo ...]

zembrilo: its title, role and whole message in reading order when it opens,
"Sim" focused as a push button, Tab to "Não" and back, KP_Enter answering
"where am I" with Sim's shortcut and leaving zembrilo running, Return then
ending it. quorvana: its title when it appears, Tab to both photographs and
"Sobre...", Return on "Sobre..." reading the About text, and the box's closing
announcing the window and the link again. Each transcript is printed.
"""

import contextlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

import product_facts
import scenarios
import xdriver
from scenarios import Scenarios
from xdriver import check

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
NEEDED = ["orca", "speech-dispatcher", LAUNCHER, "xdotool"]
FACTS = product_facts.load()
QUORVANA, ZEMBRILO = FACTS.caption("quorvana"), FACTS.caption("zembrilo")
ABOUT_TITLE, ABOUT_TEXT = FACTS.about()
# Orca's start-up takes seconds; a reply to a key or a focus takes well under one.
START_TIMEOUT, SAY_TIMEOUT = 60, 15

# One utterance: "SPEECH OUTPUT: 'text'" and the voice it is spoken in, the text possibly on several lines.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.S)


def caption(program, control):
    return FACTS.control_caption(program, control).replace("&", "")


def orca_major_version():
    out = subprocess.run(["orca", "--version"], capture_output=True, text=True, timeout=60).stdout
    found = re.search(r"(\d+)\.\d+", out)
    return int(found.group(1)) if found else 0


class Orca:
    """The reader's transcript: what it has said since mark()."""

    def __init__(self, log, major_version):
        self.log = log
        self.start = 0
        self.seen = 0
        # Orca 48 calls a push button "button", ends a frame's announcement with
        # no full stop and echoes a key with no blank after it; Orca 43 says
        # "push button", "frame." and "tab ".
        self.newer = major_version >= 48

    def button(self, name):
        return f"{name} {'button' if self.newer else 'push button'}."

    def shortcut(self, keys):
        """Where am I names a button's shortcut: Orca 48 by its letter alone."""
        return f"{keys[-1]}." if self.newer else keys

    def frame(self, title):
        return f"{title} frame" + ("" if self.newer else ".")

    def said(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        # The log indents each further line of an entry under its time stamp.
        return [m.group(1).replace("\n" + " " * 18, "\n") for m in UTTERANCE.finditer(text, self.start)]

    def mark(self):
        """Forgets what was said so far: the next waits look at what comes after."""
        with open(self.log, encoding="utf-8", errors="replace") as f:
            self.start = len(f.read())
        self.seen = 0

    def wait_for(self, what, matches, timeout=SAY_TIMEOUT):
        """Waits for an utterance, after those already waited for, that `matches`; returns it."""
        def found():
            said = self.said()
            for i in range(self.seen, len(said)):
                if matches(said[i]):
                    self.seen = i + 1
                    return said[i]
            return None
        try:
            return xdriver.wait_until(found, timeout=timeout, interval=0.1, what=what)
        except xdriver.Failure:
            raise xdriver.Failure(f"Orca never said {what}; it said {self.said()[self.seen:]}")

    def says(self, text):
        return self.wait_for(repr(text), lambda u: u == text)

    def hears(self, win, key):
        """Presses `key` in `win` and waits for Orca to echo it: the key reached the reader first."""
        xdriver.press_key(win, key)
        self.says(key.lower() + ("" if self.newer else " "))

    def closes(self, win, key, then):
        """Presses `key`, which closes `win`, and waits for its echo and for `then`, said as the window is gone.
        Orca 43 has the key before the program; Orca 48 has it from the display as the program does, and
        may find the window already closed when it echoes the key, announcing `then` first."""
        xdriver.press_key(win, key)
        echo = key.lower() + ("" if self.newer else " ")
        if not self.newer:
            self.says(echo)
            self.says(then)
            return
        heard = set()
        for _ in range(2):
            heard.add(self.wait_for(f"{echo!r} and {then!r}", lambda u: u in {echo, then} - heard))

    def settles(self, quiet=0.3):
        """Waits until Orca is between events (it has finished each one it began) and has written nothing for
        `quiet` seconds: it has handled all it was told, as it has by the time a user who heard it presses a key.
        (Orca opens each event it handles in its log with a "vvvvv" line and closes it with a "^^^^^" line.)"""
        last = {"size": -1, "since": 0.0}

        def idle():
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = f.read()[self.start:]
            size, now, lines = len(text), time.monotonic(), text.splitlines()
            if size != last["size"]:
                last.update(size=size, since=now)
            begun = sum(line.startswith("vvvvv") for line in lines)
            ended = sum(line.startswith("^^^^^") for line in lines)
            return begun <= ended and now - last["since"] >= quiet
        xdriver.wait_until(idle, timeout=SAY_TIMEOUT, what="Orca done with what it was told")

    def transcript(self, title):
        print(f"--- what Orca said: {title}")
        for u in self.said():
            print("  " + repr(u))


SCENARIOS = Scenarios()


@SCENARIOS.add
def zembrilo(orca, _quorvana, binary):
    message = "".join(caption("zembrilo", n) for n in ("Label1", "Label2", "Label3")) + " " + \
        caption("zembrilo", "Label4")
    sim, nao = caption("zembrilo", "btnSim"), caption("zembrilo", "btnNao")
    orca.mark()
    with xdriver.Program([binary], {"SDL_AUDIODRIVER": "dummy"}) as program:
        try:
            win = xdriver.wait_for_window(ZEMBRILO, program.pid)
            orca.says(f"alert {ZEMBRILO}.")
            orca.says(message)
            orca.says(orca.button(sim))
            orca.hears(win, "Tab")
            orca.says(orca.button(nao))
            orca.hears(win, "Tab")
            orca.says(orca.button(sim))
            xdriver.press_key(win, "KP_Enter")  # Orca's "where am I"
            orca.says(orca.button(sim))
            orca.says(orca.shortcut("Alt+S"))
            check(program.running_after(0.5), "KP_Enter, Orca's own key, reached zembrilo and ended it")
            orca.hears(win, "Return")
            code = program.wait(timeout=10)
            check(code == 0, f"zembrilo ended with {code} on Return")
        finally:
            orca.transcript("zembrilo")


@SCENARIOS.add
def quorvana(orca, binary, _zembrilo):
    about = ABOUT_TEXT.replace("\r", "\n")
    photographs = {orca.button(caption('quorvana', f)) for f in ("Frame1", "Frame2")}
    link = f"{caption('quorvana', 'Label5')} link."
    orca.mark()
    with xdriver.Program([binary], {"SDL_AUDIODRIVER": "dummy"}) as program:
        try:
            win = xdriver.wait_for_window(QUORVANA, program.pid)
            orca.says(orca.frame(QUORVANA))
            # Orca 48 looks for the focus itself on a key that comes while the window is its focus, and takes a
            # focus whose event came but is not handled yet without a word: the first Tab waits, as a user does.
            orca.settles()
            heard = set()
            for _ in range(2):
                orca.hears(win, "Tab")
                heard.add(orca.wait_for("a photograph", lambda u: u in photographs - heard))
            orca.hears(win, "Tab")
            orca.says(link)
            orca.hears(win, "Return")
            box = xdriver.wait_for_window(ABOUT_TITLE, program.pid)
            text = orca.wait_for("the About box", lambda u: u.startswith(f"{ABOUT_TITLE} dialog"))
            check(about in text and "\r" not in text, f"the About box as read: {text!r}")
            orca.says(orca.button("OK"))
            orca.closes(box, "Return", orca.frame(QUORVANA))
            orca.says(link)
            check(program.running(), "quorvana ended when the About box closed")
        finally:
            orca.transcript("quorvana")


def bus_ready():
    out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                          "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=10)
    return out.returncode == 0


@contextlib.contextmanager
def terminal_log(path):
    """A terminal whose output is copied into `path` as it comes: Orca writes its
    debug log line by line only to a terminal (to a file, in blocks held back)."""
    master, slave = os.openpty()
    tty.setraw(slave)  # no echo, line feeds kept as they are

    def copy():
        with open(path, "ab") as out:
            while True:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    return
                if not data:
                    return
                out.write(data)
                out.flush()
    copier = threading.Thread(target=copy, daemon=True)
    copier.start()
    try:
        yield os.ttyname(slave)
    finally:
        os.close(slave)
        os.close(master)
        copier.join(timeout=5)


# Orca refuses to start while any other process of the user is named "orca"
# (it asks pgrep), though readers of other sessions are no concern of this
# one's: its pgrep names only the processes of this session.
PGREP = """#!/bin/sh
for pid in $(/usr/bin/pgrep "$@"); do
  tr '\\0' '\\n' </proc/$pid/environ 2>/dev/null | grep -qx "ORCA_TEST_SESSION=$ORCA_TEST_SESSION" && echo $pid
done
exit 0
"""


def own_pgrep(folder):
    os.makedirs(folder)
    path = os.path.join(folder, "pgrep")
    with open(path, "w") as f:
        f.write(PGREP)
    os.chmod(path, 0o755)
    return folder


def wait_for_file(path, what, timeout=START_TIMEOUT):
    xdriver.wait_until(lambda: os.path.exists(path), timeout=timeout, what=what)


@contextlib.contextmanager
def started(argv, env, log):
    """A process of the reader's session, ended (killed if it must be) when the session ends."""
    with open(log, "wb") as out:
        proc = subprocess.Popen(argv, env=env, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    try:
        yield proc
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait(timeout=5)


@contextlib.contextmanager
def reader_session(quorvana_binary, zembrilo_binary):
    """The accessibility bus, speech-dispatcher and Orca, each private to this run."""
    missing = [n for n in NEEDED if shutil.which(n) is None and not os.path.exists(n)]
    if missing:
        print(f"not installed: {', '.join(missing)}", file=sys.stderr)
        sys.exit(scenarios.SKIP)
    with tempfile.TemporaryDirectory(prefix="orca-") as tmp, contextlib.ExitStack() as stack:
        home, runtime = os.path.join(tmp, "home"), os.path.join(tmp, "run")
        config = os.path.join(home, ".config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config,
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
        reader_env = dict(env, ORCA_TEST_SESSION=tmp, PATH=own_pgrep(os.path.join(tmp, "bin")) + ":" + env["PATH"])
        os.environ.update(env)  # the programs under test find the same bus
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n')
        stack.enter_context(started([LAUNCHER, "--launch-immediately"], env, os.path.join(tmp, "bus.log")))
        xdriver.wait_until(bus_ready, timeout=START_TIMEOUT, what="the accessibility bus")
        socket = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
        os.makedirs(os.path.dirname(socket))
        stack.enter_context(started(["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
                                     "unix_socket", "--socket-path", socket], env, os.path.join(tmp, "speechd.log")))
        wait_for_file(socket, "speech-dispatcher's socket")
        log = os.path.join(tmp, "orca.log")
        open(log, "w").close()
        terminal = stack.enter_context(terminal_log(log))
        stack.enter_context(started(["orca", "--debug-file", terminal], reader_env, os.path.join(tmp, "orca.out")))
        orca = Orca(log, orca_major_version())
        try:
            orca.wait_for("that it is on", lambda u: u == "Screen reader on.", timeout=START_TIMEOUT)
        except xdriver.Failure:
            for name in ("orca.out",):
                with open(os.path.join(tmp, name), errors="replace") as f:
                    print(f"--- {name}\n" + f.read()[-3000:] + "\n--- orca.log\n" + open(log, errors="replace").read()[-4000:], file=sys.stderr)
            raise
        yield orca, quorvana_binary, zembrilo_binary


if __name__ == "__main__":
    SCENARIOS.main(arguments=2, setup=reader_session)

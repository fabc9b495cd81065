# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""A private Wine set-up for the tests: one prefix (made once by wineboot,
with Wine's ALSA driver chosen for sound), and two HOMEs whose .asoundrc
decide whether Wine finds a sound device: one whose default ALSA device
writes every sample into a file, one whose default device cannot be opened.
The products' facts of a Windows build come from its own product_facts.exe,
run here."""

import contextlib
import os
import subprocess
import time
from pathlib import Path

import product_facts
import xdriver


class WineEnv:
    def __init__(self, build_dir: Path):
        self.prefix = build_dir / "wineprefix"
        self.scratch = build_dir / "wine-test"
        self.sound_file = self.scratch / "sound.raw"
        self.env = dict(os.environ, WINEPREFIX=str(self.prefix), WINEDEBUG="-all", WINEARCH="win64",
                        WINEDLLOVERRIDES="mscoree,mshtml=")

    def prepare(self):
        """Makes the prefix if it is missing (the slow part: about half a minute) and the two HOMEs."""
        if not (self.prefix / "system.reg").exists():
            self.prefix.mkdir(parents=True, exist_ok=True)
            subprocess.run(["wineboot", "-i"], env=self.env, check=True, timeout=300,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            subprocess.run(["wine", "reg", "add", r"HKCU\Software\Wine\Drivers", "/v", "Audio", "/d", "alsa", "/f"],
                           env=self.env, check=True, timeout=120, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            self.wait_idle()
        self.sound_home = self.scratch / "home-sound"
        self.silent_home = self.scratch / "home-silent"
        for home in (self.sound_home, self.silent_home):
            home.mkdir(parents=True, exist_ok=True)
        (self.sound_home / ".asoundrc").write_text(
            'pcm.!default { type file; slave.pcm "null"; file "%s"; format "raw" }\n' % self.sound_file)
        (self.silent_home / ".asoundrc").write_text("pcm.!default { type hw; card 99 }\n")

    def program(self, exe: Path, home: Path = None):
        """exe started under Wine with `home` (by default the one with a sound device)."""
        env = dict(self.env, HOME=str(home or self.sound_home))
        return xdriver.Program(["wine", str(exe)], env, output=subprocess.DEVNULL)

    def window(self, exe: Path, title, home: Path = None):
        """exe started under Wine, once its window titled `title` is shown."""
        return WineWindow(self.program(exe, home), title)

    def product_facts(self, build_dir: Path):
        out = subprocess.run(["wine", str(build_dir / "tests/support/product_facts.exe")], env=self.env,
                             capture_output=True, check=True, timeout=120).stdout
        return product_facts.load_from(out.decode("utf-8"))

    def sizing_frame(self, build_dir: Path):
        """The frame (left, top, right, bottom) this Wine gives a sizeable window
        with a caption, as the build's sizing_frame.exe reads it from the system:
        each Wine draws its frame with its own metrics (Debian 12's a caption of
        19 pixels and 4 a side at 96 dots per inch)."""
        out = subprocess.run(["wine", str(build_dir / "tests/wine/sizing_frame.exe")], env=self.env,
                             capture_output=True, check=True, timeout=120).stdout
        return tuple(int(v) for v in out.split())

    def wait_idle(self):
        subprocess.run(["wineserver", "-w"], env=self.env, timeout=60)

    def stop_all(self):
        subprocess.run(["wineserver", "-k"], env=self.env, timeout=60)


class WineWindow(xdriver.Window):
    """A Windows program's window, found by title: the process started,
    `wine`, is not the program's own, which ends a moment after a stopped
    `wine`, and the X server may give the next program's window the same id.
    So leaving waits until the window is gone, lest the next program started
    be taken for this one's window."""

    def __init__(self, program, title):
        super().__init__(program, title, by_pid=False, timeout=20)
        self.title = title

    def __exit__(self, *exc):
        super().__exit__(*exc)
        wait_until(lambda: self.id not in xdriver.find_windows(self.title), timeout=10)


class WineBuild:
    """The Windows build under test: its two programs, their facts (printed by
    the build's own product_facts.exe) and the Wine set-up that runs them.
    A suite's own set-up and tidying go in `start` and `finish`."""

    def __init__(self, build):
        self.build = Path(build).resolve()
        self.quorvana = self.build / "cowsounds/quorvana.exe"
        self.zembrilo = self.build / "fakeerror/zembrilo.exe"
        self.env = WineEnv(self.build)
        self.facts = None
        self.frame = None

    def running(self, exe, home=None):
        """The program started under Wine, with its main window."""
        return self.env.window(exe, self.facts.caption(exe.stem), home)

    def start(self):
        pass

    def finish(self):
        pass

    @classmethod
    @contextlib.contextmanager
    def session(cls, build):
        """The scenarios' set-up: Wine prepared, the facts read; Wine ended after them."""
        wine = cls(build)
        wine.env.prepare()
        try:
            wine.facts = wine.env.product_facts(wine.build)
            wine.frame = wine.env.sizing_frame(wine.build)
            wine.start()
            yield (wine,)
        finally:
            wine.finish()
            wine.env.stop_all()


def client_size(outer, frame):
    """The client area of a sizeable window of that outer size in `frame`
    (WineEnv.sizing_frame: left, top, right, bottom)."""
    left, top, right, bottom = frame
    return outer[0] - left - right, outer[1] - top - bottom


def exit_code(proc, timeout=10.0):
    """The program's exit code, or None if it is still running after `timeout`."""
    try:
        return proc.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def wait_until(predicate, timeout=5.0, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(step)
    return predicate()

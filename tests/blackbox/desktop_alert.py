# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""zembrilo's beep is the desktop's alert sound, through libcanberra, and our
own tone only when that cannot play.

usage: desktop_alert.py ZEMBRILO [with_theme|without_canberra_driver|without_theme ...]
(under with-xvfb.sh)

libcanberra writes to an ALSA device that is a file (the `file` plugin over
the `null` device, set up in a private HOME's .asoundrc); our own tone goes to
SDL's disk audio file. A move over "Não" must fill exactly one of the two:
- the freedesktop theme installed: libcanberra's file, the theme's bell;
- libcanberra's sound driver missing (CANBERRA_DRIVER names none): the tone;
- the theme gone (an empty folder mounted over /usr/share/sounds in a private
  mount namespace; skipped where no namespace can be made): the tone.
"""

import os
import subprocess
import tempfile
import time

import product_facts
import xdriver
from scenarios import Scenarios, Skip
from sound_device import disk_audio
from xdriver import check

FACTS = product_facts.load()
TITLE = FACTS.caption("zembrilo")
NAO_CENTRE = FACTS.centre("zembrilo", "btnNao")
THEME_BELL = "/usr/share/sounds/freedesktop/stereo/bell.oga"


def size_of(path):
    return os.path.getsize(path) if os.path.exists(path) else 0


def beep_once(zembrilo, tmp, env=None, wrap=()):
    """Starts zembrilo, moves over "Não" once; (bytes libcanberra wrote, bytes of our tone, stderr)."""
    alsa, tone = os.path.join(tmp, "alsa.raw"), os.path.join(tmp, "tone.raw")
    for path in (alsa, tone):
        if os.path.exists(path):
            os.unlink(path)
    home = os.path.join(tmp, "home")
    os.makedirs(home, exist_ok=True)
    with open(os.path.join(home, ".asoundrc"), "w") as f:
        f.write('pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' % alsa)
    full = dict(disk_audio(tone), HOME=home)
    full.update(env or {})
    with xdriver.Program(list(wrap) + [zembrilo], full) as program:
        win = xdriver.wait_for_window(TITLE)
        time.sleep(0.3)
        xdriver.mouse_move(win, *NAO_CENTRE)
        xdriver.wait_until(lambda: size_of(alsa) > 0 or size_of(tone) > 0, timeout=5, what="a beep")
        time.sleep(0.5)  # anything else that would sound has started by now
        check(program.running(), "zembrilo ended after the beep")
        xdriver.request_close(win)
        check(program.wait() == 0, "zembrilo's exit code after a close request")
        # SDL's disk driver announces itself when our tone opens it; nothing else may be said.
        said = [line for line in program.stderr().splitlines() if not line.startswith("CRITICAL: ")]
        return size_of(alsa), size_of(tone), "\n".join(said)


def theme_hidden(tmp):
    """A command prefix that runs its program with /usr/share/sounds empty, or None where it cannot."""
    empty = os.path.join(tmp, "no-sounds")
    os.makedirs(empty, exist_ok=True)
    wrap = ["unshare", "-m", "--propagation", "private", "sh", "-c",
            f'mount --bind {empty} /usr/share/sounds && exec "$@"', "sh"]
    probe = subprocess.run(wrap + ["ls", "/usr/share/sounds"], capture_output=True, text=True)
    return wrap if probe.returncode == 0 and probe.stdout == "" else None


SCENARIOS = Scenarios()


@SCENARIOS.add
def with_theme(zembrilo):
    check(os.path.exists(THEME_BELL), f"the freedesktop sound theme is not installed ({THEME_BELL})")
    with tempfile.TemporaryDirectory() as tmp:
        alsa, tone, err = beep_once(zembrilo, tmp)
    check(alsa > 0 and tone == 0,
          f"with the theme: libcanberra wrote {alsa} bytes, our tone {tone} (want only the theme's)")
    check(err == "", f"with the theme zembrilo said: {err!r}")


def only_our_tone(beep, what):
    alsa, tone, err = beep
    check(alsa == 0 and tone > 0, f"{what}: libcanberra wrote {alsa} bytes, our tone {tone}")
    check(err == "", f"{what} zembrilo said: {err!r}")


@SCENARIOS.add
def without_canberra_driver(zembrilo):
    with tempfile.TemporaryDirectory() as tmp:
        only_our_tone(beep_once(zembrilo, tmp, {"CANBERRA_DRIVER": "nonexistent"}), "without a libcanberra driver")


@SCENARIOS.add
def without_theme(zembrilo):
    with tempfile.TemporaryDirectory() as tmp:
        wrap = theme_hidden(tmp)
        if wrap is None:
            raise Skip("no private mount namespace here")
        only_our_tone(beep_once(zembrilo, tmp, wrap=wrap), "without the theme")


if __name__ == "__main__":
    SCENARIOS.main(arguments=1)

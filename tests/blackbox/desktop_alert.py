"""zembrilo's beep is the desktop's alert sound, through libcanberra, and our
own tone only when that cannot play.

usage: desktop_alert.py ZEMBRILO   (under with-xvfb.sh)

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
import sys
import tempfile
import time

import xtest
from xtest import check

TITLE = "Erro do sistema"
NAO_CENTRE = (284 + 37, 129 + 20)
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
    full = {"HOME": home, "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": tone, "SDL_DISKAUDIODELAY": "1"}
    full.update(env or {})
    with xtest.Program(list(wrap) + [zembrilo], full) as program:
        win = xtest.wait_for_window(TITLE)
        time.sleep(0.3)
        xtest.mouse_move(win, *NAO_CENTRE)
        xtest.wait_until(lambda: size_of(alsa) > 0 or size_of(tone) > 0, timeout=5, what="a beep")
        time.sleep(0.5)  # anything else that would sound has started by now
        check(program.running(), "zembrilo ended after the beep")
        xtest.request_close(win)
        check(program.wait() == 0, "zembrilo's exit code after a close request")
        # SDL's disk driver announces itself when our tone opens it; nothing else may be said.
        said = [line for line in program.stderr().splitlines() if not line.startswith("CRITICAL: ")]
        return size_of(alsa), size_of(tone), "\n".join(said)


def theme_hidden():
    """A command prefix that runs its program with /usr/share/sounds empty, or None where it cannot."""
    empty = tempfile.mkdtemp(prefix="no-sounds-")
    wrap = ["unshare", "-m", "--propagation", "private", "sh", "-c",
            f'mount --bind {empty} /usr/share/sounds && exec "$@"', "sh"]
    probe = subprocess.run(wrap + ["ls", "/usr/share/sounds"], capture_output=True, text=True)
    return wrap if probe.returncode == 0 and probe.stdout == "" else None


def main():
    zembrilo = sys.argv[1]
    check(os.path.exists(THEME_BELL), f"the freedesktop sound theme is not installed ({THEME_BELL})")
    with tempfile.TemporaryDirectory() as tmp:
        alsa, tone, err = beep_once(zembrilo, tmp)
        check(alsa > 0 and tone == 0, f"with the theme: libcanberra wrote {alsa} bytes, our tone {tone} (want only the theme's)")
        check(err == "", f"with the theme zembrilo said: {err!r}")

        alsa, tone, err = beep_once(zembrilo, tmp, {"CANBERRA_DRIVER": "nonexistent"})
        check(alsa == 0 and tone > 0, f"no libcanberra driver: libcanberra wrote {alsa} bytes, our tone {tone}")
        check(err == "", f"without a libcanberra driver zembrilo said: {err!r}")

        wrap = theme_hidden()
        if wrap is None:
            print("no private mount namespace here: the case without the theme is skipped")
            return
        alsa, tone, err = beep_once(zembrilo, tmp, wrap=wrap)
        check(alsa == 0 and tone > 0, f"without the theme: libcanberra wrote {alsa} bytes, our tone {tone}")
        check(err == "", f"without the theme zembrilo said: {err!r}")


if __name__ == "__main__":
    xtest.run_test(main)

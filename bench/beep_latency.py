# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""From a pointer move over zembrilo's "Não" to the first samples of the
desktop's alert sound, the first beep of a fresh process each time (libcanberra
loaded, the sound theme read and decoded on the way). libcanberra plays into
an ALSA device that is a file; the move is one XTest motion event.

usage: tests/blackbox/with-xvfb.sh /usr/bin/python3 bench/beep_latency.py ZEMBRILO [RUNS]
Prints each run's milliseconds and their median. The products' facts are
read from PRODUCT_FACTS, or else from the build that ZEMBRILO belongs to."""

import ctypes
import os
import statistics
import sys
import tempfile
import time

import product_facts
import xdriver


def motion(x, y):
    x11, xtst = ctypes.CDLL("libX11.so.6"), ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XFlush(display)
    moved = time.monotonic()
    x11.XCloseDisplay(display)
    return moved


def one_run(zembrilo, facts, tmp):
    alsa = os.path.join(tmp, "alsa.raw")
    if os.path.exists(alsa):
        os.unlink(alsa)
    with open(os.path.join(tmp, ".asoundrc"), "w") as f:
        f.write('pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' % alsa)
    motion(0, 0)  # away from where "Não" will be
    with xdriver.Program([zembrilo], {"HOME": tmp, "SDL_AUDIODRIVER": "nonexistent"}) as program:
        win = xdriver.wait_for_window(facts.caption("zembrilo"), program.pid)
        x, y, _, _ = xdriver.window_geometry(win)
        time.sleep(0.5)
        if os.path.exists(alsa):
            return None  # a beep before the move
        nao_x, nao_y = facts.centre("zembrilo", "btnNao")
        moved = motion(x + nao_x, y + nao_y)
        while not (os.path.exists(alsa) and os.path.getsize(alsa) > 0):
            if time.monotonic() - moved > 2:
                return None
            time.sleep(0.0005)
        return (time.monotonic() - moved) * 1000


def main():
    zembrilo, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10
    build = os.path.dirname(os.path.dirname(os.path.abspath(zembrilo)))
    os.environ.setdefault("PRODUCT_FACTS", os.path.join(build, "tests", "support", "product_facts.json"))
    facts = product_facts.load()
    with tempfile.TemporaryDirectory() as tmp:
        times = [one_run(zembrilo, facts, tmp) for _ in range(runs)]
    played = [t for t in times if t is not None]
    print("first beep after the move (ms):", " ".join(f"{t:.1f}" if t is not None else "none" for t in times))
    if played:
        print(f"median {statistics.median(played):.1f} ms, max {max(played):.1f} ms, {runs - len(played)} without sound")


if __name__ == "__main__":
    main()

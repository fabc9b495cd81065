# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""quorvana at run time, driven through X like a user: the About link's
border and message box, the cow sounds as they reach the sound device, and
the end of the program when no sound device can be opened.

usage: quorvana_behaviour.py QUORVANA_BINARY ASSETS_DIR [link|sounds|no_audio|end_during_sound ...]
(under with-xvfb.sh). `sounds` and `end_during_sound` are skipped (exit 77)
while the WAVE files are not in ASSETS_DIR yet.
"""

import os
import signal
import subprocess
import tempfile
import time

import product_facts
import xdriver
from scenarios import Scenarios, Skip
from sound_device import disk_audio, expected_samples
from xdriver import check

FACTS = product_facts.load()
TITLE = FACTS.caption("quorvana")
ABOUT_TITLE, _ = FACTS.about()
FACE = (192, 192, 192)
BLACK = (0, 0, 0)

LABEL5 = FACTS.rect("quorvana", "Label5")  # the "Sobre..." link
WIDTH, HEIGHT = FACTS.client_size("quorvana")
LINK = (LABEL5[0] + 8, LABEL5[1] + 5)     # inside Label5
BARE = (300, 286)          # bare window surface between Label1 and the hidden OLE1
BOTTOM_MARGIN = (LINK[0], HEIGHT - 1)  # the 1-px row below the link
IN_FRAME2 = (450, 250)     # inside Frame2, right of Label3
PICTURE1 = FACTS.centre("quorvana", "Picture1")
PICTURE2 = FACTS.centre("quorvana", "Picture2")
OUT_RIGHT = (WIDTH + 47, LINK[1])     # beyond the right edge, level with the link
OUT_BELOW = (LINK[0], HEIGHT + 46)    # below the bottom edge
LINK_AREA = (LABEL5[0] - 8, LABEL5[1] - 8, WIDTH, HEIGHT)  # x0, y0, x1, y1: around the link, up to the window's edges


def link_area(shot):
    x0, y0, x1, y1 = LINK_AREA
    return {(x, y): c for x, y, c in shot.pixels(x0, y0, x1, y1)}


def border_of(before, after):
    """The rectangle (x, y, w, h) of a 1-px black frame that `after` adds to
    `before`, or None when they are the same. Fails on any other change."""
    changed = [p for p in after if after[p] != before[p]]
    if not changed:
        return None
    xs, ys = [x for x, _ in changed], [y for _, y in changed]
    x0, y0, x1, y1 = min(xs), min(ys), max(xs), max(ys)
    outline = {(x, y) for x in range(x0, x1 + 1) for y in (y0, y1)} | \
              {(x, y) for y in range(y0, y1 + 1) for x in (x0, x1)}
    stray = [p for p in changed if p not in outline]
    check(not stray, f"pixels changed off the border's outline, e.g. {stray[:5]}")
    gaps = [p for p in outline if after[p] != BLACK]
    check(not gaps, f"the border is not a closed black line, e.g. {gaps[:5]}")
    return x0, y0, x1 - x0 + 1, y1 - y0 + 1


def start(binary, env=None):
    program = xdriver.Program([binary], env)
    win = xdriver.wait_for_window(TITLE, program.pid)
    # Drawn: Frame1's dark edge and the bare face (a window not yet drawn is
    # black, which a slow start, as under an emulator, shows for a while).
    xdriver.wait_until(lambda: drawn(xdriver.screenshot(win)), what="the first frame")
    return program, win


def drawn(shot):
    return shot.pixel(24, 150) == (128, 128, 128) and shot.pixel(*BARE) == FACE


def test_link(binary, _assets):
    # No usable sound device: a click that wrongly reached a photograph while
    # the About box is open would end the program.
    program, win = start(binary, {"SDL_AUDIODRIVER": "nonexistent"})
    with program:
        first = xdriver.screenshot(win)
        plain = link_area(first)
        x, y = BARE
        check(all(c == FACE for _, _, c in first.pixels(x - 3, y - 3, x + 4, y + 4)),
              f"the point {BARE} used as bare surface is not bare")

        def border_now():
            return border_of(plain, link_area(xdriver.screenshot(win)))

        def expect_border(what):
            rect = xdriver.wait_until(border_now, what=what)
            x, y, w, h = rect
            check((x, y) == LABEL5[:2], f"border at ({x},{y}), expected Label5's corner {LABEL5[:2]}")
            check(30 <= w <= 41 and 11 <= h <= 13, f"border {w}x{h} does not fit Label5's text")
            return rect

        def expect_no_border(what):
            xdriver.wait_until(lambda: border_now() is None, what=what)

        time.sleep(0.2)
        check(border_now() is None, "the link has a border before the pointer came")
        xdriver.mouse_move(win, *LINK)
        rect = expect_border("the link's border after a move over it")
        xdriver.mouse_move(win, *BARE)
        expect_no_border("the border to go after a move over bare surface")

        # One jump from the link onto Frame2 crosses the gap with no event in it.
        xdriver.mouse_move(win, *LINK)
        expect_border("the border again")
        xdriver.mouse_move(win, *IN_FRAME2)
        time.sleep(0.3)
        check(border_now() == rect, "a move onto Frame2 changed the link's border")
        xdriver.mouse_move(win, *LINK)
        xdriver.mouse_move(win, *BOTTOM_MARGIN)
        expect_no_border("the border to go after a move over the 1-px bottom margin")

        # Straight from the link out of the window: leaving is no move over the margin.
        for outside in (OUT_RIGHT, OUT_BELOW):
            xdriver.mouse_move(win, *LINK)
            expect_border("the border before leaving the window")
            xdriver.mouse_move(win, *outside)
            time.sleep(0.3)
            check(border_now() == rect, f"leaving the window towards {outside} took the link's border away")
            xdriver.mouse_move(win, *BARE)
            expect_no_border("the border to go after coming back over bare surface")

        # The About box: modal, closed with Enter, the program goes on.
        xdriver.click(win, *LINK)
        box = xdriver.wait_for_window(ABOUT_TITLE, program.pid)
        check(box != win, "the About box is the main window")
        expect_border("the border under the click")
        xdriver.click(win, *PICTURE1)     # dropped: the box is modal
        xdriver.mouse_move(win, *BARE)    # dropped too: the border stays
        time.sleep(0.3)
        check(program.running(), "the program ended while the About box was open")
        xdriver.press_key(box, "Return")
        xdriver.wait_until(lambda: not xdriver.find_windows(ABOUT_TITLE, program.pid),
                           what="the About box to close on Enter")
        time.sleep(0.3)
        check(program.running(), f"the program ended after the About box closed: {program.stderr()}")
        check(border_now() == rect, "input sent while the About box was open reached the window afterwards")
        xdriver.mouse_move(win, *BOTTOM_MARGIN)  # the pointer is still at BARE: move elsewhere on bare surface
        expect_no_border("the window to take input again after the About box")

        xdriver.request_close(win)
        code = program.wait()
        check(code == 0, f"exit code {code} after a close request")


def written_audio(program, win, path):
    """The disk driver's output once it has stopped growing: the device is
    closed when the sound has ended."""
    def settled():
        check(program.running(), f"the program ended instead of playing: {program.stderr()}")
        check(xdriver.windows_of(program.pid) == [win], "a message box appeared instead of the sound")
        size = os.path.getsize(path) if os.path.exists(path) else 0
        if size == 0:
            return False
        time.sleep(0.3)
        return size == os.path.getsize(path)

    xdriver.wait_until(settled, timeout=40, interval=0.1, what=f"the sound written to {path} to end")
    with open(path, "rb") as f:
        return f.read()


def check_only_sound(written, samples, what):
    at = written.find(samples)
    check(at >= 0, f"{what}: its samples are not in the audio written ({len(written)} bytes)")
    check(at % 2 == 0, f"{what}: samples start at odd byte offset {at}")
    before, after = written[:at], written[at + len(samples):]
    check(before.count(0) == len(before), f"{what}: non-silent audio before the sound")
    check(after.count(0) == len(after), f"{what}: non-silent audio after the sound (a pad or stray byte played?)")


def skip_without(paths):
    missing = [path for path in paths if not os.path.exists(path)]
    if missing:
        raise Skip(f"no media yet ({', '.join(missing)})")


def test_sounds(binary, assets):
    cows = [("Picture1", PICTURE1, os.path.join(assets, "normal-cow.wav")),
            ("Picture2", PICTURE2, os.path.join(assets, "sick-cow.wav"))]
    skip_without([path for _, _, path in cows])
    with tempfile.TemporaryDirectory() as tmp:
        audio = os.path.join(tmp, "audio.raw")
        # SDL_DISKAUDIODELAY=1: the disk driver writes a 256-sample buffer a millisecond.
        env = disk_audio(audio)
        program, win = start(binary, env)
        with program:
            check(not os.path.exists(audio), "the sound device was opened before any click")
            for name, point, wav in cows:
                samples = expected_samples(wav)
                xdriver.click(win, *point)
                written = written_audio(program, win, audio)
                check_only_sound(written, samples, f"{name} ({os.path.basename(wav)})")
                check(program.running(), f"the program ended after a click on {name}: {program.stderr()}")
            # A double-click plays the sound once: its second press is no second click.
            name, point, wav = cows[1]
            os.remove(audio)
            xdriver.mouse_move(win, *point)
            subprocess.run(["xdotool", "click", "--repeat", "2", "--delay", "60", "1"], check=True, timeout=10)
            written = written_audio(program, win, audio)
            check_only_sound(written, expected_samples(wav), f"a double-click on {name}")
            xdriver.request_close(win)
            code = program.wait()
            check(code == 0, f"exit code {code} after a close request")


def test_no_audio(binary, _assets):
    for name, point in (("Picture1", PICTURE1), ("Picture2", PICTURE2)):
        program, win = start(binary, {"SDL_AUDIODRIVER": "nonexistent"})
        with program:
            xdriver.click(win, *point)
            windows = xdriver.wait_until(lambda: [w for w in xdriver.windows_of(program.pid) if w != win],
                                       what=f"an error box after a click on {name}")
            check(program.running(), f"{name}: the program ended before the error box was closed")
            xdriver.press_key(windows[-1], "Return")
            code = program.wait()
            check(code != 0, f"{name}: exit code 0 after a failed sound")


def test_end_during_sound(binary, assets):
    """Each way of ending while the long cow still sounds ends with 0, the
    sound cut short. Under the sanitizers this catches the audio thread
    reading the sound after the window that holds it is gone: with one
    1-ms buffer after another it reads all the time."""
    wav = os.path.join(assets, "sick-cow.wav")
    skip_without([wav])
    whole = len(expected_samples(wav))

    def close_box(program, win):
        xdriver.request_close(win)

    def send(signum):
        return lambda program, win: os.kill(program.pid, signum)

    routes = [("close request", close_box), ("SIGTERM", send(signal.SIGTERM)), ("SIGINT", send(signal.SIGINT)),
              ("SIGHUP", send(signal.SIGHUP))]
    with tempfile.TemporaryDirectory() as tmp:
        for name, end in routes:
            audio = os.path.join(tmp, name.replace(" ", "-") + ".raw")
            env = disk_audio(audio)
            program, win = start(binary, env)
            with program:
                xdriver.click(win, *PICTURE2)
                xdriver.wait_until(lambda: os.path.exists(audio) and os.path.getsize(audio) > 0, timeout=10,
                                 interval=0.001, what=f"{name}: the sound to start")
                end(program, win)
                code = program.wait(timeout=10)
                check(code == 0, f"{name}: exit code {code} when ended during a sound; stderr: {program.stderr()}")
            written = os.path.getsize(audio)
            check(written < whole, f"{name}: the whole sound ({written} bytes) was written before the program "
                                   "ended; nothing was tested")


SCENARIOS = Scenarios()
for scenario in (test_link, test_sounds, test_no_audio, test_end_during_sound):
    SCENARIOS.add(scenario, scenario.__name__.removeprefix("test_"))

if __name__ == "__main__":
    SCENARIOS.main(arguments=2)

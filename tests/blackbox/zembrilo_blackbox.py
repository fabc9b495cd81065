#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Black-box checks of the zembrilo program on a private X server.

Run through with-xvfb.sh (1024 x 768 at 96 dpi, no window manager):
    with-xvfb.sh zembrilo_blackbox.py PATH/TO/zembrilo [SCENARIO...]
Each scenario starts the program afresh with SDL's disk audio driver, drives
it with xdotool, looks at it with ImageMagick's import and checks how it ends.
"""
import os
import subprocess
import tempfile
import time

import product_facts
import xdriver
from scenarios import Scenarios

FACTS = product_facts.load()
TITLE = FACTS.caption("zembrilo")
SCREEN = (1024, 768)
CLIENT = (507, 181)
OUTER = FACTS.outer_size("zembrilo")
BTN_SIM = FACTS.rect("zembrilo", "btnSim")
BTN_NAO = FACTS.rect("zembrilo", "btnNao")
IMAGE1 = FACTS.rect("zembrilo", "Image1")


class Dialog(xdriver.Window):
    """One running zembrilo, its window and its disk audio file."""

    def __init__(self, program):
        self.audio = tempfile.NamedTemporaryFile(prefix="zembrilo-audio-", delete=False).name
        running = xdriver.Program([program], {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": self.audio},
                                  output=None)
        super().__init__(running, TITLE)
        time.sleep(0.4)  # let the first paint land

    def grab(self):
        """The window's client area as rows of (r, g, b)."""
        shot = self.shot()
        return [[shot.pixel(x, y) for x in range(shot.width)] for y in range(shot.height)]

    def point_at(self, x, y):
        xdriver.pointer_to(*self.at((x, y)))

    def key(self, name):
        xdriver.key_to_focus(name)

    def audio_has_sound(self):
        with open(self.audio, "rb") as f:
            data = f.read()
        return any(data), len(data)

    def __exit__(self, *exc):
        super().__exit__(*exc)
        os.unlink(self.audio)


def pixels_where(image, rect, predicate):
    x0, y0, w, h = rect
    return [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w) if predicate(image[y][x])]


def greenish(p):
    return p[1] >= 100 and p[0] < 90 and p[2] < 90


def reddish(p):
    return p[0] >= 140 and p[1] < 90 and p[2] < 90


def yellowish(p):
    return p[0] >= 200 and p[1] >= 200 and p[2] < 90


def bounding_box(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


# --- scenarios -----------------------------------------------------------------

def appears_centred_with_glyphs(d):
    x, y, w, h = xdriver.window_geometry(d.id)
    assert (w, h) == CLIENT, f"client area {w}x{h}, expected {CLIENT}"
    expected = ((SCREEN[0] - OUTER[0]) // 2, (SCREEN[1] - OUTER[1]) // 2)
    assert (x, y) == expected, f"window at {(x, y)}, expected {expected}"
    image = d.grab()
    assert image[5][5] == (192, 192, 192), f"window face is {image[5][5]}"
    assert pixels_where(image, BTN_SIM, greenish), "no green check mark on btnSim"
    assert pixels_where(image, BTN_NAO, reddish), "no red no-entry sign on btnNao"
    assert not pixels_where(image, BTN_SIM, reddish), "btnSim shows a red glyph"
    assert pixels_where(image, IMAGE1, yellowish), "no yellow warning sign"
    # The check mark sits left of the caption, both centred in the button.
    gx0, _, gx1, _ = bounding_box(pixels_where(image, BTN_SIM, greenish))
    assert BTN_SIM[0] + 4 < gx0 and gx1 < BTN_SIM[0] + BTN_SIM[2] // 2, f"glyph at x {gx0}..{gx1}"
    # No scroll bars at the design size: the bottom-right corner is plain face.
    assert image[CLIENT[1] - 3][CLIENT[0] - 3] == (192, 192, 192)


def pointer_makes_no_jump_and_beep(d):
    before = bounding_box(pixels_where(d.grab(), (0, 0) + CLIENT, reddish))
    d.point_at(BTN_NAO[0] + 30, BTN_NAO[1] + 20)
    time.sleep(0.8)
    after_points = pixels_where(d.grab(), (0, 0) + CLIENT, reddish)
    assert after_points, "btnNao's glyph is gone"
    after = bounding_box(after_points)
    assert after != before, f"btnNao did not move (glyph still at {before})"
    assert 2 <= after[0] and after[2] <= 504, f"btnNao landed outside the ranges: {after}"
    time.sleep(0.5)
    sound, size = d.audio_has_sound()
    assert sound, f"no beep in the audio written ({size} bytes, all silent)"
    assert d.program.running_after(0.8), "the program ended on a pointer move"


def shrinking_brings_scroll_bars(d):
    subprocess.run(["xdotool", "windowsize", str(d.id), "330", "150"], check=True, timeout=10)
    time.sleep(0.6)
    _, _, w, h = xdriver.window_geometry(d.id)
    assert (w, h) == (330, 150), f"client area {w}x{h} after resizing"
    image = d.grab()
    bar_rows = [image[y] for y in range(h - 16, h)]
    track = [p for row in bar_rows for p in row[20:w - 40]]
    assert (255, 255, 255) in track and (192, 192, 192) in track, "no dithered horizontal scroll bar track"
    right_column = [image[y][w - 8] for y in range(20, h - 40)]
    assert (255, 255, 255) in right_column, "no vertical scroll bar"
    assert image[h - 8][w - 8] == (192, 192, 192), "the corner square is not plain face"


def escape_and_n_leave_it_running(d):
    for key in ("Escape", "n", "alt+n", "Tab", "Return", "space"):
        d.key(key)
        assert d.program.running_after(0.4), f"{key} ended the program"
    sound, _ = d.audio_has_sound()
    assert not sound, "a key made a beep"


# The ways to end the program; each must end it with exit code 0.
ENDINGS = {
    "s": lambda d: d.key("s"),
    "enter_on_sim": lambda d: d.key("Return"),
    "click_on_sim": lambda d: xdriver.click_at(*d.at((BTN_SIM[0] + 10, BTN_SIM[1] + 10))),
    "close_request": lambda d: d.close_request(),
    "alt_f4": lambda d: d.key("alt+F4"),
    "sigterm": lambda d: d.program.proc.terminate(),
    "sighup": lambda d: d.program.proc.send_signal(1),
}


def ends_with_zero(d, ending):
    ending(d)
    code = d.program.wait()
    assert code == 0, f"exit code {code}"


def fresh_dialog(scenario):
    """The scenario run on a zembrilo of its own, the pointer kept off its window at start."""
    def run(program, *data):
        xdriver.pointer_to(0, 0)
        with Dialog(program) as d:
            scenario(d, *data)
    return run


SCENARIOS = Scenarios()
for scenario in (appears_centred_with_glyphs, pointer_makes_no_jump_and_beep, shrinking_brings_scroll_bars,
                 escape_and_n_leave_it_running):
    SCENARIOS.add(fresh_dialog(scenario), scenario.__name__)
SCENARIOS.cases("{}_ends_with_zero", ENDINGS, fresh_dialog(ends_with_zero))

if __name__ == "__main__":
    SCENARIOS.main(arguments=1)

# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""quorvana's window as a desktop sees it: title, fixed client size, no
resizing, the layout proved by pixels of a screenshot, and a clean exit on a
close request.

usage: quorvana_window.py QUORVANA_BINARY   (under with-xvfb.sh)
"""

import product_facts
import xdriver
from scenarios import Scenarios
from xdriver import check

FACE = (192, 192, 192)
SHADOW = (128, 128, 128)
HIGHLIGHT = (255, 255, 255)
BLACK = (0, 0, 0)
DARK_RED = (128, 0, 0)

FACTS = product_facts.load()
FRAMES = {name: FACTS.rect("quorvana", name) for name in ("Frame1", "Frame2")}
PICTURE_BOXES = {name: FACTS.rect("quorvana", name) for name in ("Picture1", "Picture2")}
LABEL4 = FACTS.rect("quorvana", "Label4")


class Pixels:
    """Collects every pixel that is not what the layout says, then reports them all."""

    def __init__(self, shot):
        self.shot, self.wrong = shot, []

    def expect(self, x, y, colour, what):
        got = self.shot.pixel(x, y)
        if got != colour:
            self.wrong.append(f"{what}: pixel ({x},{y}) is {got}, expected {colour}")

    def verify(self):
        if self.wrong:
            self.shot.save("quorvana_window-failed.ppm")
        check(not self.wrong, "layout differs (screenshot in quorvana_window-failed.ppm):\n  " +
              "\n  ".join(self.wrong[:40]))


def check_group_box(px, name, rect):
    # An etched line: shadow, with highlight one pixel inside and below. Its
    # top runs through the middle of the title's line, so only the left, right
    # and bottom lie on the rectangle's own edges.
    left, top, width, height = rect
    right, bottom = left + width - 1, top + height - 1
    for y in range(top + 20, bottom - 2, 17):
        px.expect(left - 1, y, FACE, f"{name} outside left")
        px.expect(left, y, SHADOW, f"{name} left line")
        px.expect(left + 1, y, HIGHLIGHT, f"{name} left line")
        px.expect(right - 1, y, SHADOW, f"{name} right line")
        px.expect(right, y, HIGHLIGHT, f"{name} right line")
        px.expect(right + 1, y, FACE, f"{name} outside right")
    for x in range(left + 2, right - 2, 13):
        px.expect(x, bottom - 1, SHADOW, f"{name} bottom line")
        px.expect(x, bottom, HIGHLIGHT, f"{name} bottom line")
        px.expect(x, bottom + 1, FACE, f"{name} outside bottom")
    # The top line, right of the title: find it in the column near the right end.
    column = [px.shot.pixel(right - 10, y) for y in range(top, top + 12)]
    check(SHADOW in column, f"{name}: no top line within 12 px below y={top}")
    line_y = top + column.index(SHADOW)
    px.expect(right - 10, line_y + 1, HIGHLIGHT, f"{name} top line")
    px.expect(left, line_y, SHADOW, f"{name} top-left corner")


def check_sunken_border(px, name, rect):
    # Two pixels a side: shadow over dark shadow at top and left, highlight
    # over face at bottom and right.
    left, top, width, height = rect
    right, bottom = left + width - 1, top + height - 1
    for x in range(left + 2, right - 2, 11):
        px.expect(x, top, SHADOW, f"{name} top edge")
        px.expect(x, top + 1, BLACK, f"{name} top edge")
        px.expect(x, bottom, HIGHLIGHT, f"{name} bottom edge")
        px.expect(x, bottom - 1, FACE, f"{name} bottom edge")
    for y in range(top + 2, bottom - 2, 11):
        px.expect(left, y, SHADOW, f"{name} left edge")
        px.expect(left + 1, y, BLACK, f"{name} left edge")
        px.expect(right, y, HIGHLIGHT, f"{name} right edge")
        px.expect(right - 1, y, FACE, f"{name} right edge")


def check_title(shot):
    left, top, width, height = LABEL4
    inside = sum(1 for _, _, c in shot.pixels(left, top, left + width, top + height) if c == DARK_RED)
    check(inside >= 300, f"only {inside} dark-red pixels inside Label4's rectangle")
    # One line, starting at x = 16: nothing dark red left of it or below it
    # (down to the photographs' boxes).
    stray = [(x, y) for x, y, c in shot.pixels(0, 0, shot.width, 40)
             if c == DARK_RED and not (left <= x and y < top + height)]
    check(not stray, f"dark-red pixels outside Label4's rectangle, e.g. {stray[:5]}")
    # The line reaches the right part of the window (it is not wrapped or shrunk).
    check(any(c == DARK_RED for _, _, c in shot.pixels(400, 0, shot.width, 20)), "the title stops short of x=400")


def window(binary):
    size = FACTS.client_size("quorvana")
    with xdriver.Program([binary]) as quorvana:
        win = xdriver.wait_for_window(FACTS.caption("quorvana"), quorvana.pid)
        _, _, width, height = xdriver.window_geometry(win)
        check((width, height) == size, f"client area is {width}x{height}, expected {size}")
        minimum, maximum = xdriver.size_hints(win)
        check(minimum == size and maximum == size,
              f"size hints min {minimum} max {maximum}: the window can be resized")

        # The first frame may not be drawn the instant the window is mapped.
        shot = xdriver.wait_until(
            lambda: (lambda s: s if s.pixel(24, 150) == SHADOW else None)(xdriver.screenshot(win)),
            what="the first frame")
        check((shot.width, shot.height) == size, f"screenshot is {shot.width}x{shot.height}")
        check_title(shot)
        px = Pixels(shot)
        for name, rect in FRAMES.items():
            check_group_box(px, name, rect)
        for name, rect in PICTURE_BOXES.items():
            check_sunken_border(px, name, rect)
        px.verify()

        xdriver.request_close(win)
        code = quorvana.wait(timeout=5)
        check(code == 0, f"exit code {code} after a close request, expected 0; stderr: {quorvana.stderr()}")


SCENARIOS = Scenarios()
SCENARIOS.add(window)

if __name__ == "__main__":
    SCENARIOS.main(arguments=1)

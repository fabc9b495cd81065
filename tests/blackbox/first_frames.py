#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""The first frame each program shows, pixel for pixel, against a reference.

Run through with-xvfb.sh (1024 x 768 at 96 dpi, no window manager):
    first_frames.py [--write] REFERENCE_DIR QUORVANA ZEMBRILO [quorvana|zembrilo ...]
Starts each program on its own, waits for its window and compares screenshots
of the client area with REFERENCE_DIR/<program>.ppm.gz until one matches or
5 s pass; a mismatch is saved as <program>-first-frame-failed.ppm with the
number of differing pixels and the rectangle around them. With --write the
screenshots become the references instead (after checking two shots agree),
and drawn-with.txt says what drew their text. Drawn otherwise (another FreeType,
SDL), the frames of a subfolder drawn so are taken; on another architecture,
glyph edges may differ in the text areas: see frames.py.
"""
import gzip
import os
import sys
import time

import frames
import product_facts
import xdriver
from scenarios import Scenarios
from xdriver import check

FACTS = product_facts.load()
WRITE = "--write" in sys.argv
if WRITE:
    sys.argv.remove("--write")


def settled_shot(win):
    """A screenshot that the next one agrees with (the window has finished drawing)."""
    def agreed():
        first = xdriver.screenshot(win)
        time.sleep(0.3)
        second = xdriver.screenshot(win)
        return first if first.rgb == second.rgb and (first.width, first.height) == (second.width, second.height) \
            else None
    time.sleep(0.5)
    return xdriver.wait_until(agreed, timeout=10, what="a settled window")


def first_frame(name, reference_dir, binary):
    strict, why = True, ""
    if not WRITE:
        reference_dir, strict, why = frames.choose(reference_dir)
    path = os.path.join(reference_dir, name + ".ppm.gz")
    with xdriver.Program([binary]) as program:
        win = xdriver.wait_for_window(FACTS.caption(name), program.pid)
        if WRITE:
            shot = settled_shot(win)
            with open(path, "wb") as f:
                f.write(gzip.compress(b"P6\n%d %d\n255\n" % (shot.width, shot.height) + shot.rgb, mtime=0))
            frames.write_drawn_with(reference_dir)
            print(f"{name}: wrote {path} ({shot.width}x{shot.height})")
            return
        with gzip.open(path, "rb") as f:
            reference = xdriver.parse_ppm(f.read())
        areas = None if strict else frames.text_areas(FACTS, name)
        last = []

        def matches():
            shot = xdriver.screenshot(win)
            last[:] = [shot]
            return frames.difference(shot, reference, areas)[0] == 0

        try:
            xdriver.wait_until(matches, timeout=5, interval=0.1, what=f"{name}'s first frame")
        except xdriver.Failure:
            shot = last[0]
            count, box = frames.difference(shot, reference, areas)
            failed = f"{name}-first-frame-failed.ppm"
            shot.save(failed)
            check(False, f"{name}: {count} pixels differ from {path} within {box} "
                         f"(screenshot {shot.width}x{shot.height} in {failed}; {why})")
        if areas is None:
            print(f"{name}: first frame identical to the reference ({reference.width}x{reference.height})")
        else:
            print(f"{name}: first frame as the reference but for glyph edges ({reference.width}x{reference.height}; "
                  f"{why})")


SCENARIOS = Scenarios()
SCENARIOS.add(lambda reference_dir, quorvana, _: first_frame("quorvana", reference_dir, quorvana), "quorvana")
SCENARIOS.add(lambda reference_dir, _, zembrilo: first_frame("zembrilo", reference_dir, zembrilo), "zembrilo")

if __name__ == "__main__":
    SCENARIOS.main(arguments=3)

# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Both programs on the desktops people use: under a real X11 window manager
(xfwm4), under a Wayland compositor (weston), when the X server goes away,
under a program file name with accented capitals, and with a damaged font.

usage: desktop.py QUORVANA ZEMBRILO [wm_quorvana|wm_zembrilo|wayland|display_loss|title|damaged_font ...]
`wm_*` run under `WITH_DESKTOP=xfwm4 with-xvfb.sh`, `wayland` under
`WITH_DESKTOP=weston with-xvfb.sh`, the others under plain with-xvfb.sh.
"""

import os
import re
import shutil
import subprocess
import tempfile
import time

import product_facts
import xdriver
from scenarios import Scenarios
from sound_device import disk_audio
from xdriver import check

FACE = (192, 192, 192)
DARK_RED = (128, 0, 0)   # quorvana's title
YELLOW = (255, 255, 0)   # zembrilo's warning sign
FACTS = product_facts.load()
QUORVANA, ZEMBRILO = FACTS.caption("quorvana"), FACTS.caption("zembrilo")
LABEL5 = FACTS.rect("quorvana", "Label5")  # the "Sobre..." link
LINK, PICTURE1 = (LABEL5[0] + 8, LABEL5[1] + 5), FACTS.centre("quorvana", "Picture1")
LABEL4 = FACTS.rect("quorvana", "Label4")  # the dark-red title
IMAGE1 = FACTS.rect("zembrilo", "Image1")  # the warning sign
ABOUT_TITLE, _ = FACTS.about()


def frame_extents(win):
    m = xdriver.wait_until(
        lambda: re.search(r"= (\d+), (\d+), (\d+), (\d+)", xdriver.prop(win, "_NET_FRAME_EXTENTS")),
        what="the window manager's frame")
    return tuple(int(v) for v in m.groups())  # left, right, top, bottom


def first_frame(win, x, y):
    xdriver.wait_until(lambda: xdriver.screenshot(win).pixel(x, y) != (0, 0, 0), what="the first frame")


def test_wm_quorvana(quorvana, _zembrilo):
    check("window id" in xdriver.root_prop("_NET_SUPPORTING_WM_CHECK"), "no window manager is running")
    program = xdriver.Program([quorvana], {"SDL_AUDIODRIVER": "nonexistent"})
    with program:
        win = xdriver.wait_for_window(QUORVANA, program.pid)
        first_frame(win, 24, 150)
        hints = xdriver.prop(win, "WM_NORMAL_HINTS")
        check("location" not in hints, f"the window asks for a position of its own:\n{hints}")
        left, _, top, _ = frame_extents(win)
        x, y, w, h = xdriver.window_geometry(win)
        sw, sh = xdriver.screen_size()
        check((w, h) == FACTS.client_size("quorvana"), f"client area {w}x{h} under the window manager")
        icons = re.findall(r"Icon \((\d+) x (\d+)\)", xdriver.prop(win, "_NET_WM_ICON"))
        check(icons == [("32", "32"), ("48", "48")], f"the window offers the icon images {icons}, not 32 and 48")
        check(x - left >= 0 and y - top >= 0 and x + w <= sw and y + h <= sh,
              f"the window manager's placement left the window off-screen: client at ({x},{y})")

        # The About box: transient for the main window, on top of it, modal.
        xdriver.click(win, *LINK)
        box = xdriver.wait_for_window(ABOUT_TITLE, program.pid)
        check(f"window id # {hex(win)}" in xdriver.prop(box, "WM_TRANSIENT_FOR"),
              f"the About box is not transient for the main window: {xdriver.prop(box, 'WM_TRANSIENT_FOR')}")

        def stacking():
            return [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", xdriver.root_prop("_NET_CLIENT_LIST_STACKING"))]

        order = xdriver.wait_until(lambda: box in stacking() and stacking(), what="the box in the stacking list")
        check(order.index(box) > order.index(win), f"the About box is below the main window: {order}")
        xdriver.press_key(box, "Return")
        xdriver.wait_until(lambda: not xdriver.find_windows(ABOUT_TITLE, program.pid), what="the About box to close")
        check(program.running(), f"the program ended with the About box: {program.stderr()}")
        xdriver.request_close(win)
        check(program.wait() == 0, "exit code after a close request")


def test_wm_zembrilo(_quorvana, zembrilo):
    program = xdriver.Program([zembrilo], {"SDL_AUDIODRIVER": "nonexistent"})
    with program:
        win = xdriver.wait_for_window(ZEMBRILO, program.pid)
        first_frame(win, 300, 150)
        left, _, top, _ = frame_extents(win)
        sw, sh = xdriver.screen_size()
        outer_w, outer_h = FACTS.outer_size("zembrilo")
        expected = ((sw - outer_w) // 2, (sh - outer_h) // 2)

        def frame_at():
            x, y, _, _ = xdriver.window_geometry(win)
            return (x - left, y - top)

        xdriver.wait_until(lambda: frame_at() == expected, timeout=3,
                         what=f"the frame at {expected}, centred for {outer_w} x {outer_h} (it is at {frame_at()})")
        _, _, w, h = xdriver.window_geometry(win)
        check((w, h) == (507, 181), f"client area {w}x{h}")
        hints = xdriver.prop(win, "_MOTIF_WM_HINTS")
        check(hints != "", "no decoration hints")

        # No jumps past the window manager's frame: a move over btnNao moves it.
        before = xdriver.screenshot(win)
        xdriver.mouse_move(win, *FACTS.centre("zembrilo", "btnNao"))
        xdriver.wait_until(lambda: xdriver.screenshot(win).rgb != before.rgb, what="btnNao to jump")
        xdriver.press_key(win, "s")
        check(program.wait() == 0, "exit code after S")


def find_colour(shot, colour):
    """The bounding box (x0, y0, x1, y1) of `colour` in the shot, or None."""
    xs, ys = [], []
    step = 3 * shot.width
    for y in range(shot.height):
        row = shot.rgb[y * step:(y + 1) * step]
        at = row.find(bytes(colour))
        while at >= 0:
            if at % 3 == 0:
                xs.append(at // 3)
                ys.append(y)
            at = row.find(bytes(colour), at + 1)
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


def test_wayland(quorvana, zembrilo):
    check(os.environ.get("WAYLAND_DISPLAY"), "no Wayland compositor")
    shots = os.environ.get("DESKTOP_SHOTS")  # where to keep the screenshots, if anywhere
    # Only the compositor's socket, no DISPLAY: SDL must take its Wayland driver.
    without_x = ["env", "-u", "DISPLAY"]
    with tempfile.TemporaryDirectory() as tmp:
        audio = os.path.join(tmp, "audio.raw")
        program = xdriver.Program(without_x + [quorvana], disk_audio(audio))
        with program:
            title = xdriver.wait_until(lambda: find_colour(xdriver.screenshot(), DARK_RED), timeout=10,
                                     what="quorvana drawn on the compositor's output")
            check(program.running(), f"quorvana ended: {program.stderr()}")
            shot = xdriver.screenshot()
            # The title starts a pixel or two right of Label4's left edge and below its top.
            x0, y0 = title[0] - LABEL4[0], title[1]
            face = sum(1 for _, _, c in shot.pixels(x0, y0, x0 + FACTS.client_size("quorvana")[0], y0 + 290)
                       if c == FACE)
            check(face > 20000, f"only {face} pixels of the window's face colour around its title")
            if shots:
                shot.save(os.path.join(shots, "quorvana-wayland.ppm"))
            # A click on the normal cow reaches the program: its sound is played.
            xdriver.rest_and_click(x0 + PICTURE1[0], y0 + PICTURE1[1])
            xdriver.wait_until(lambda: os.path.exists(audio) and os.path.getsize(audio) > 8000, timeout=10,
                               what="the cow's sound after a click under Wayland")
            check(program.running(), f"quorvana ended after the click: {program.stderr()}")
            program.stop()
        program = xdriver.Program(without_x + [zembrilo], {"SDL_AUDIODRIVER": "nonexistent"})
        with program:
            sign = xdriver.wait_until(lambda: find_colour(xdriver.screenshot(), YELLOW), timeout=10,
                                    what="zembrilo drawn on the compositor's output")
            check(program.running(), f"zembrilo ended: {program.stderr()}")
            if shots:
                xdriver.screenshot().save(os.path.join(shots, "zembrilo-wayland.ppm"))
            # The sign's yellow starts at column 9, row 2 of Image1: btnSim's centre from there.
            sim_x, sim_y = FACTS.centre("zembrilo", "btnSim")
            sim = (sign[0] - 9 - IMAGE1[0] + sim_x, sign[1] - 2 - IMAGE1[1] + sim_y)
            xdriver.rest_and_click(*sim)
            code = program.wait(timeout=5)
            check(code == 0, f"zembrilo's exit code {code} after a click on Sim under Wayland")


def start_xvfb():
    """A second private Xvfb, its process and display name."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "640x480x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    check(number, "the second Xvfb did not start")
    return xvfb, ":" + number


def test_display_loss(quorvana, zembrilo):
    for binary, title in ((zembrilo, ZEMBRILO), (quorvana, QUORVANA)):
        xvfb, display = start_xvfb()
        try:
            program = xdriver.Program([binary], {"DISPLAY": display, "SDL_AUDIODRIVER": "nonexistent"})
            with program:
                # A program that ended instead of showing its window says why.
                xdriver.wait_until(lambda: not program.running() or subprocess.run(
                    ["xdotool", "search", "--name", title], env=dict(os.environ, DISPLAY=display),
                    capture_output=True).returncode == 0, what=f"{title} on {display}")
                if not program.running():
                    check(False, f"{os.path.basename(binary)} ended with {program.wait()} before its window was "
                          f"shown on {display}: {program.stderr()}")
                time.sleep(0.3)
                xvfb.kill()
                xvfb.wait()
                code = program.wait(timeout=5)
                err = program.stderr()
                check(code == 0, f"{os.path.basename(binary)}: exit code {code} after the display went away: {err}")
                check(err == "", f"{os.path.basename(binary)}: said something when the display went away: {err}")
            # Started on a display no server has, it says which display it could not open. Not the one
            # just gone: on a shared machine another X server may take its number at once (and X
            # clients reach a server of another root or container through the abstract socket).
            dead = ":4999"
            again = subprocess.run([binary], env=dict(os.environ, DISPLAY=dead, SDL_AUDIODRIVER="nonexistent"),
                                   capture_output=True, text=True, timeout=20)
            check(again.returncode != 0 and f"cannot open display {dead}" in again.stderr,
                  f"{os.path.basename(binary)} on a dead display: exit {again.returncode}, said {again.stderr!r}")
        finally:
            if xvfb.poll() is None:
                xvfb.kill()
                xvfb.wait()


def test_title(_quorvana, zembrilo):
    with tempfile.TemporaryDirectory() as tmp:
        for name, title, icon_name in (("ZÉBRA.EXE", "Zébra", "STRING) = 0x5a, 0xe9, 0x62, 0x72, 0x61"),
                                       ("ZΣBRA", "Zσbra", "COMPOUND_TEXT) = 0x5a, 0x1b, 0x2d, 0x46, 0xf3, 0x62")):
            path = os.path.join(tmp, name)
            shutil.copy(zembrilo, path)
            program = xdriver.Program([path], {"SDL_AUDIODRIVER": "nonexistent"})
            with program:
                win = xdriver.wait_for_window(ZEMBRILO, program.pid)
                utf8 = ", ".join(f"0x{b:x}" for b in title.encode())
                net = xdriver.prop(win, "_NET_WM_ICON_NAME", "8x")
                check(f"(UTF8_STRING) = {utf8}" in net, f"{name}: _NET_WM_ICON_NAME {net!r}, expected {title}")
                wm = xdriver.prop(win, "WM_ICON_NAME", "8x")
                check(icon_name in wm, f"{name}: WM_ICON_NAME {wm!r}, expected {title} as ({icon_name}")


def test_damaged_font(quorvana, zembrilo):
    found = subprocess.run(["fc-match", "-f", "%{file}", "Liberation Sans"], capture_output=True, text=True,
                           timeout=10).stdout
    check(found.endswith(".ttf"), f"no Liberation Sans to damage: {found!r}")
    with tempfile.TemporaryDirectory() as tmp:
        fonts, cache = os.path.join(tmp, "fonts"), os.path.join(tmp, "cache")
        os.mkdir(fonts)
        damaged = os.path.join(fonts, os.path.basename(found))
        shutil.copy(found, damaged)
        conf = os.path.join(tmp, "fonts.conf")
        with open(conf, "w") as f:
            f.write(f"<?xml version='1.0'?><fontconfig><dir>{fonts}</dir><cachedir>{cache}</cachedir></fontconfig>")
        env = {"FONTCONFIG_FILE": conf, "SDL_AUDIODRIVER": "nonexistent"}
        subprocess.run(["fc-cache", fonts], env=dict(os.environ, **env), check=True, timeout=60)
        os.truncate(damaged, 100)  # still listed by fontconfig, no longer a font
        for binary, title in ((zembrilo, ZEMBRILO), (quorvana, QUORVANA)):
            program = xdriver.Program([binary], env)
            with program:
                win = xdriver.wait_for_window(title, program.pid)
                time.sleep(0.5)
                xdriver.request_close(win)
                code = program.wait()
                err = program.stderr()
                name = os.path.basename(binary)
                check(code == 0, f"{name}: exit code {code} with a damaged font: {err}")
                said = [line for line in err.splitlines() if "cannot open" in line]
                check(len(said) == 1 and damaged in said[0], f"{name}: the damaged font is not reported once: {err!r}")


SCENARIOS = Scenarios()
for scenario in (test_wm_quorvana, test_wm_zembrilo, test_wayland, test_display_loss, test_title, test_damaged_font):
    SCENARIOS.add(scenario, scenario.__name__.removeprefix("test_"))

if __name__ == "__main__":
    SCENARIOS.main(arguments=2)

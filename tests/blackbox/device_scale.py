# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Both programs on a desktop that asks for a device scale.

usage: device_scale.py REFERENCE_DIR QUORVANA ZEMBRILO
       [gdk_scale|xsettings_scale|dpi_144|bad_gdk_scales|wayland ...]
Run under with-xvfb.sh with XVFB_SCREEN=2048x1536x24 (room for zembrilo
centred at scale 2); `wayland` with WITH_DESKTOP=weston WESTON_SCALE=2, the
others without a desktop. REFERENCE_DIR holds today's first frames at scale 1
(first_frames/). With DEVICE_SCALE_SHOTS set, the screenshots are kept in
that folder (the build's screenshots/ when CTest runs it).

- GDK_SCALE=2 and Xft.dpi 192: each window is twice its size; outside its
  texts every pixel is today's frame enlarged 2 x 2 by blocks (pictures,
  icons, the warning sign, borders); each text differs from the enlarged one
  (drawn sharp at twice the size) and stays inside its place; quorvana's size
  hints and icon sizes follow; a click on a photograph's doubled position
  plays its sound; "Não" lands within its unscaled ranges, doubled; zembrilo
  is centred on the screen.
- The XSETTINGS Gdk/WindowScalingFactor 2 (no GDK_SCALE) doubles quorvana.
- Xft.dpi 144 without a scale: zembrilo as today, rescaled by its density
  rule with scroll bars, its window its design size.
- GDK_SCALE 0, -1, 9 or not a number: today's frame, one line on stderr.
Under weston at scale 2 both windows are drawn at twice their size, as on
X11; a click on a photograph plays its sound, one on "Sim" ends zembrilo, and
neither says anything on stderr.
"""

import contextlib
import ctypes
import gzip
import os
import re
import subprocess
import tempfile
import time

import frames
import product_facts
import xdriver
from scenarios import Scenarios
from sound_device import disk_audio
from xdriver import check

FACTS = product_facts.load()
QUORVANA, ZEMBRILO = FACTS.caption("quorvana"), FACTS.caption("zembrilo")
FRAME_CAPTION_HEIGHT = 14  # a frame's caption band, at the frame's top


def caption_band(control):
    x, y, w, _ = FACTS.rect("quorvana", control)
    return x, y, w, FRAME_CAPTION_HEIGHT


def beside_glyph(button):
    """Where a button's caption is drawn, right of its glyph."""
    x, y, _, _ = FACTS.rect("zembrilo", button)
    return x + 30, y + 10, 38, 20


# Where each program's texts are, in the layout's pixels (x, y, width, height),
# with room for a text drawn at twice its size to come out a little wider.
TEXTS = {
    QUORVANA: [FACTS.rect("quorvana", "Label4"),  # the title
               caption_band("Frame1"), caption_band("Frame2"),
               *(FACTS.rect("quorvana", label) for label in ("Label2", "Label3", "Label1", "Label5"))],
    ZEMBRILO: [*(FACTS.rect("zembrilo", label) for label in ("Label1", "Label2", "Label3", "Label4")),
               beside_glyph("btnSim"), beside_glyph("btnNao")],
}
MARGIN = 10  # layout pixels a text drawn at twice its size may reach past its place
PICTURE1 = FACTS.centre("quorvana", "Picture1")  # inside the normal cow's photograph
BTN_NAO = FACTS.rect("zembrilo", "btnNao")
FACE = (192, 192, 192)
REFERENCES_STRICT = []  # whether the stored frames chosen are compared pixel for pixel
def reference(reference_dir, name):
    with gzip.open(os.path.join(reference_dir, name + ".ppm.gz"), "rb") as f:
        return xdriver.parse_ppm(f.read())


def keep(shot, name):
    shots = os.environ.get("DEVICE_SCALE_SHOTS")
    if shots:
        os.makedirs(shots, exist_ok=True)
        shot.save(os.path.join(shots, name + ".ppm"))


def set_resources(text):
    """The root window's RESOURCE_MANAGER (Xft.dpi), or none when text is None."""
    if text is None:
        subprocess.run(["xprop", "-root", "-remove", "RESOURCE_MANAGER"], check=True, timeout=10)
    else:
        subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", text],
                       check=True, timeout=10)


def settled(win):
    def agreed():
        first = xdriver.screenshot(win)
        time.sleep(0.3)
        second = xdriver.screenshot(win)
        return first if first.rgb == second.rgb else None
    time.sleep(0.3)
    return xdriver.wait_until(agreed, timeout=10, what="a settled window")


def mismatches(shot, ref, scale):
    """Layout pixels whose scale x scale block in the shot is not the reference's pixel."""
    bad = set()
    w = ref.width
    for y in range(shot.height):
        ref_row = ref.rgb[(y // scale) * 3 * w:(y // scale + 1) * 3 * w]
        big = b"".join(ref_row[i:i + 3] * scale for i in range(0, len(ref_row), 3))
        row = shot.rgb[y * 3 * shot.width:(y + 1) * 3 * shot.width]
        if row == big:
            continue
        for x in range(shot.width):
            if row[3 * x:3 * x + 3] != big[3 * x:3 * x + 3]:
                bad.add((x // scale, y // scale))
    return bad


def inside(point, rect, margin=0):
    x, y = point
    return rect[0] - margin <= x < rect[0] + rect[2] + margin and rect[1] - 2 <= y < rect[1] + rect[3] + 2


def check_enlarged_frame(shot, ref, title, scale=2):
    check((shot.width, shot.height) == (ref.width * scale, ref.height * scale),
          f"{title}: {shot.width}x{shot.height} at scale {scale}, today's is {ref.width}x{ref.height}")
    bad = mismatches(shot, ref, scale)
    stray = [p for p in bad if not any(inside(p, r, MARGIN) for r in TEXTS[title])]
    check(not stray, f"{title}: {len(stray)} pixels outside the texts differ from today's frame enlarged, "
                     f"e.g. {sorted(stray)[:5]}")
    for rect in TEXTS[title]:
        check(any(inside(p, rect) for p in bad), f"{title}: the text at {rect} is today's enlarged, not sharp")


def icon_widths(win):
    return sorted(int(m) for m in re.findall(r"Icon \((\d+) x \d+\)", xdriver.prop(win, "_NET_WM_ICON")))


class SettingsManager:
    """A stand-in XSETTINGS manager: owns _XSETTINGS_S0 and publishes one integer."""

    def __init__(self, name, value):
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XCreateSimpleWindow.restype = ctypes.c_ulong
        x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
            [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
        x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x, self.display = x, x.XOpenDisplay(None)
        check(self.display, "cannot open the display for the settings manager")
        window = x.XCreateSimpleWindow(self.display, x.XDefaultRootWindow(self.display), 0, 0, 1, 1, 0, 0, 0)
        settings = x.XInternAtom(self.display, b"_XSETTINGS_SETTINGS", 0)
        key = name.encode()
        padded = key + b"\0" * (-len(key) % 4)
        data = bytes([0, 0, 0, 0]) + (1).to_bytes(4, "little") + (1).to_bytes(4, "little") + \
            bytes([0, 0]) + len(key).to_bytes(2, "little") + padded + (0).to_bytes(4, "little") + \
            value.to_bytes(4, "little", signed=True)
        x.XChangeProperty(self.display, window, settings, settings, 8, 0, data, len(data))
        x.XSetSelectionOwner(self.display, x.XInternAtom(self.display, b"_XSETTINGS_S0", 0), window, 0)
        x.XSync(self.display, 0)

    def close(self):
        self.x.XCloseDisplay(self.display)


def sound_after_click(audio):
    return os.path.exists(audio) and os.path.getsize(audio) > 8000


def scaled_quorvana(quorvana, ref, env, shot_name):
    with tempfile.TemporaryDirectory() as tmp:
        audio = os.path.join(tmp, "audio.raw")
        program = xdriver.Program([quorvana], dict(env, **disk_audio(audio)))
        with program:
            win = xdriver.wait_for_window(QUORVANA, program.pid)
            shot = settled(win)
            keep(shot, shot_name)
            check_enlarged_frame(shot, ref, QUORVANA)
            size = (2 * ref.width, 2 * ref.height)
            hints = xdriver.size_hints(win)
            check(hints == (size, size), f"quorvana's size hints {hints}, not {size}")
            xdriver.click(win, 2 * PICTURE1[0], 2 * PICTURE1[1])
            xdriver.wait_until(lambda: sound_after_click(audio), timeout=10,
                               what="the cow's sound after a click at the photograph's doubled place")
            return icon_widths(win)


def reddish_box(shot, rect=None):
    x0, y0, x1, y1 = rect or (0, 0, shot.width, shot.height)
    pts = [(x, y) for x, y, (r, g, b) in shot.pixels(x0, y0, x1, y1) if r > 180 and g < 80 and b < 80]
    return (min(p[0] for p in pts), min(p[1] for p in pts)) if pts else None


def scaled_zembrilo(zembrilo, ref):
    program = xdriver.Program([zembrilo], {"GDK_SCALE": "2", "SDL_AUDIODRIVER": "nonexistent"})
    with program:
        win = xdriver.wait_for_window(ZEMBRILO, program.pid)
        shot = settled(win)
        keep(shot, "zembrilo-x11-scale2")
        check_enlarged_frame(shot, ref, ZEMBRILO)
        # Centred: its doubled outer size in the middle of the screen; without a
        # window manager the window's outer top-left is its client area's.
        x, y, _, _ = xdriver.window_geometry(win)
        (screen_w, screen_h), (outer_w, outer_h) = xdriver.screen_size(), FACTS.outer_size("zembrilo")
        want = ((screen_w - 2 * outer_w) // 2, (screen_h - 2 * outer_h) // 2)
        check(abs(x - want[0]) <= 2 and abs(y - want[1]) <= 2, f"zembrilo at {x},{y}, not centred at {want}")
        # "Não"'s red sign, found before and after each jump, gives its place.
        nao = tuple(2 * v for v in BTN_NAO)
        sign = reddish_box(shot, (nao[0], nao[1], nao[0] + nao[2], nao[1] + nao[3]))
        check(sign is not None, "no red sign on Não")
        offset = (sign[0] - nao[0], sign[1] - nao[1])
        left, top = BTN_NAO[0], BTN_NAO[1]
        for _ in range(3):
            xdriver.mouse_move(win, 2 * left + 30, 2 * top + 30)
            time.sleep(0.4)
            moved = reddish_box(xdriver.screenshot(win))
            check(moved is not None, "Não's sign is gone after the move")
            px, py = moved[0] - offset[0], moved[1] - offset[1]
            check(px % 2 == 0 and py % 2 == 0, f"Não at {px},{py}: not on the layout's doubled pixels")
            check((px // 2, py // 2) != (left, top), f"Não stayed at {left},{top} when the pointer moved over it")
            left, top = px // 2, py // 2
            check(2 <= left <= 429 and 2 <= top <= 139, f"Não landed at {left},{top}, outside its unscaled ranges")
            time.sleep(0.02)
        check(program.running(), f"zembrilo ended: {program.stderr()}")


def one_line_about(err, what):
    lines = [line for line in err.splitlines() if line]
    return len(lines) == 1 and what in lines[0]


def enlarged_row(ref, y, scale):
    row = ref.rgb[y * 3 * ref.width:(y + 1) * 3 * ref.width]
    return b"".join(row[i:i + 3] * scale for i in range(0, len(row), 3))


def window_on_root(ref, anchor, scale=2):
    """(top-left, shot) of the client area drawn on weston's output: found by
    today's row `anchor`, which holds no text, enlarged."""
    wanted = enlarged_row(ref, anchor, scale)

    def found():
        shot = xdriver.screenshot()
        for y in range(shot.height):
            at = shot.rgb.find(wanted, y * 3 * shot.width, (y + 1) * 3 * shot.width)
            if at >= 0 and at % 3 == 0:
                return shot, (at // 3 - y * shot.width, y - scale * anchor)
        return None

    xdriver.wait_until(found, timeout=10, what="the window drawn at scale 2 on the compositor's output")
    time.sleep(0.5)
    shot, (x0, y0) = xdriver.wait_until(found, timeout=5, what="the window, settled")
    w, h = scale * ref.width, scale * ref.height
    rgb = b"".join(shot.rgb[3 * (y * shot.width + x0):3 * (y * shot.width + x0 + w)] for y in range(y0, y0 + h))
    return (x0, y0), xdriver.Screenshot(w, h, rgb)


def wayland(refs, quorvana, zembrilo):
    check(os.environ.get("WAYLAND_DISPLAY"), "no Wayland compositor")
    without_x = ["env", "-u", "DISPLAY"]
    with tempfile.TemporaryDirectory() as tmp:
        audio = os.path.join(tmp, "audio.raw")
        program = xdriver.Program(without_x + [quorvana], disk_audio(audio))
        with program:
            at, shot = window_on_root(refs[QUORVANA], 150)  # through the photographs
            keep(shot, "quorvana-wayland-scale2")
            check_enlarged_frame(shot, refs[QUORVANA], QUORVANA)
            xdriver.rest_and_click(at[0] + 2 * PICTURE1[0], at[1] + 2 * PICTURE1[1])
            xdriver.wait_until(lambda: sound_after_click(audio), timeout=10,
                               what="the cow's sound after a click under Wayland at scale 2")
            program.stop()
            # SDL's disk driver announces itself; nothing else may be said.
            said = [line for line in program.stderr().splitlines() if not line.startswith("CRITICAL: ")]
            check(not said, f"quorvana said under Wayland: {said}")
    program = xdriver.Program(without_x + [zembrilo], {"SDL_AUDIODRIVER": "nonexistent"})
    with program:
        at, shot = window_on_root(refs[ZEMBRILO], 40)  # through the warning sign, between Label1 and Label2
        keep(shot, "zembrilo-wayland-scale2")
        check_enlarged_frame(shot, refs[ZEMBRILO], ZEMBRILO)
        sim_x, sim_y = FACTS.centre("zembrilo", "btnSim")
        xdriver.rest_and_click(at[0] + 2 * sim_x, at[1] + 2 * sim_y)
        code = program.wait(timeout=5)
        check(code == 0, f"zembrilo's exit code {code} after a click on Sim under Wayland")
        check(program.stderr() == "", f"zembrilo said under Wayland: {program.stderr()!r}")


def gdk_scale(refs, quorvana, zembrilo):
    set_resources("Xft.dpi:\t192\n")
    widths = scaled_quorvana(quorvana, refs[QUORVANA], {"GDK_SCALE": "2"}, "quorvana-x11-scale2")
    scaled_zembrilo(zembrilo, refs[ZEMBRILO])
    set_resources(None)
    with xdriver.Program([quorvana], {"SDL_AUDIODRIVER": "nonexistent"}) as program:
        plain = icon_widths(xdriver.wait_for_window(QUORVANA, program.pid))
    check(set(plain) <= set(widths) and {2 * w for w in plain} <= set(widths),
          f"icon sizes at scale 2 {widths}, at scale 1 {plain}: not each also doubled")


def xsettings_scale(refs, quorvana, _zembrilo):
    set_resources(None)
    manager = SettingsManager("Gdk/WindowScalingFactor", 2)
    try:
        scaled_quorvana(quorvana, refs[QUORVANA], {}, "quorvana-x11-xsettings2")
    finally:
        manager.close()


def dpi_144(refs, _quorvana, zembrilo):
    z_ref = refs[ZEMBRILO]
    set_resources("Xft.dpi:\t144\n")
    with xdriver.Program([zembrilo], {"SDL_AUDIODRIVER": "nonexistent"}) as program:
        win = xdriver.wait_for_window(ZEMBRILO, program.pid)
        shot = settled(win)
        keep(shot, "zembrilo-x11-144dpi")
        check((shot.width, shot.height) == (z_ref.width, z_ref.height),
              f"zembrilo at 144 dpi: {shot.width}x{shot.height}, its design size is {z_ref.width}x{z_ref.height}")
        track = [shot.pixel(x, y) for y in range(shot.height - 16, shot.height) for x in range(20, shot.width - 40)]
        check((255, 255, 255) in track and FACE in track, "zembrilo at 144 dpi: no horizontal scroll bar")
        check(shot.rgb != z_ref.rgb, "zembrilo at 144 dpi looks as at 96: no density rule")


def bad_gdk_scales(refs, quorvana, zembrilo):
    set_resources(None)
    for given in ("0", "-1", "9", "two"):
        for binary, title in ((quorvana, QUORVANA), (zembrilo, ZEMBRILO)):
            program = xdriver.Program([binary], {"GDK_SCALE": given, "SDL_AUDIODRIVER": "nonexistent"})
            with program:
                win = xdriver.wait_for_window(title, program.pid)
                shot = settled(win)
                ref = refs[title]
                program_name = "quorvana" if title == QUORVANA else "zembrilo"
                areas = None if REFERENCES_STRICT[0] else frames.text_areas(FACTS, program_name)
                count, box = frames.difference(shot, ref, areas)
                check(count == 0, f"{title} with GDK_SCALE={given}: not today's frame ({count} pixels within {box})")
                xdriver.request_close(win)
                check(program.wait() == 0, f"{title} with GDK_SCALE={given}: exit code")
                err = program.stderr()
                check(one_line_about(err, f"GDK_SCALE={given}"), f"{title} with GDK_SCALE={given} said {err!r}")


@contextlib.contextmanager
def with_references(reference_dir, quorvana, zembrilo):
    """Today's first frames at scale 1, by window title, before the programs."""
    reference_dir, strict, _ = frames.choose(reference_dir)
    refs = {QUORVANA: reference(reference_dir, "quorvana"), ZEMBRILO: reference(reference_dir, "zembrilo")}
    REFERENCES_STRICT[:] = [strict]
    yield refs, quorvana, zembrilo


SCENARIOS = Scenarios()
for scenario in (gdk_scale, xsettings_scale, dpi_144, bad_gdk_scales, wayland):
    SCENARIOS.add(scenario)

if __name__ == "__main__":
    SCENARIOS.main(arguments=3, setup=with_references)

"""quorvana.exe and zembrilo.exe under Wine on a high-density screen (Wine's
LogPixels): at 192 dots per inch both draw themselves at scale 2, their
photographs and pictures enlarged by whole pixels and their texts drawn
sharp at twice the size; at 144 (scale 1) they are today's, zembrilo with
its density rule. The screenshots are kept in the build's screenshots/.

usage: test_device_scale.py <windows build dir>   (under with-xvfb.sh, with
XVFB_SCREEN=2048x1536x24: room for zembrilo at twice its size)"""

import subprocess
import sys
import time
import unittest
from pathlib import Path

import xdesk
from wine_env import WineEnv, exit_code, wait_until

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / "build/windows").resolve()
QUORVANA = BUILD / "cowsounds/quorvana.exe"
ZEMBRILO = BUILD / "fakeerror/zembrilo.exe"
SHOTS = BUILD / "screenshots"
wine = WineEnv(BUILD)

QUORVANA_CLIENT = (473, 294)
PICTURE1 = (32, 40, 193, 185)  # the normal cow's photograph, in the layout's pixels
TITLE = (16, 0, 460, 20)       # Label4
ZEMBRILO_TITLE = r"^Erro do sistema$"
SIGN = (0, 16, 49, 57)         # Image1, the warning sign
LABEL1 = (56, 16, 401, 18)
NO_BUTTON = (284, 129, 75, 40)


def set_dpi(dpi):
    """Wine's screen density for the programs started next (None: Wine's default)."""
    wine.stop_all()
    args = ["add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"] \
        if dpi else ["delete", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/f"]
    subprocess.run(["wine", "reg", *args], env=wine.env, timeout=120, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    wine.wait_idle()


def shot(window, name):
    """The window's client area, kept as SHOTS/name.ppm; (width, height, rgb)."""
    _, _, w, h = xdesk.geometry(window)
    rgb = xdesk.pixels(window, 0, 0, w, h)
    SHOTS.mkdir(exist_ok=True)
    (SHOTS / (name + ".ppm")).write_bytes(b"P6\n%d %d\n255\n" % (w, h) + rgb)
    return w, h, rgb


def region(image, rect, scale=1):
    """The rgb bytes of `rect` (layout pixels) at `scale`, each layout pixel's block as drawn."""
    w, _, rgb = image
    x, y, rw, rh = (v * scale for v in rect)
    return b"".join(rgb[3 * ((y + j) * w + x):3 * ((y + j) * w + x + rw)] for j in range(rh))


def enlarged(image, rect, scale):
    """`rect` of a scale-1 image, each pixel made a scale x scale block."""
    w, _, rgb = image
    x, y, rw, rh = rect
    rows = []
    for j in range(rh):
        row = rgb[3 * ((y + j) * w + x):3 * ((y + j) * w + x + rw)]
        big = b"".join(row[i:i + 3] * scale for i in range(0, len(row), 3))
        rows += [big] * scale
    return b"".join(rows)


class Program:
    def __init__(self, exe, title):
        self.proc = wine.start(exe, wine.silent_home)
        self.window = xdesk.wait_for_window(title)

    def settled_shot(self, name):
        time.sleep(1.0)
        first = shot(self.window, name)
        wait_until(lambda: shot(self.window, name) == first, timeout=3)
        return shot(self.window, name)

    def close(self):
        if self.window is not None:
            xdesk.request_close(self.window)
        code = exit_code(self.proc)
        if code is None:
            self.proc.kill()
            self.proc.wait()
        return code


def run_once(exe, title, name):
    program = Program(exe, title)
    try:
        if program.window is None:
            raise AssertionError(f"no window {title} at {name}")
        return program.settled_shot(name)
    finally:
        program.close()


class DeviceScale(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        wine.prepare()
        set_dpi(None)
        cls.quorvana_96 = run_once(QUORVANA, r"^Quorvana!!!$", "wine-quorvana-96dpi")
        cls.zembrilo_96 = run_once(ZEMBRILO, ZEMBRILO_TITLE, "wine-zembrilo-96dpi")

    @classmethod
    def tearDownClass(cls):
        set_dpi(None)
        wine.stop_all()

    def test_at_192_dpi_both_draw_at_twice_their_size(self):
        set_dpi(192)
        q = run_once(QUORVANA, r"^Quorvana!!!$", "wine-quorvana-192dpi")
        self.assertEqual(q[:2], (2 * QUORVANA_CLIENT[0], 2 * QUORVANA_CLIENT[1]))
        self.assertEqual(region(q, PICTURE1, 2), enlarged(self.quorvana_96, PICTURE1, 2),
                         "the photograph is not today's enlarged by whole pixels")
        self.assertNotEqual(region(q, TITLE, 2), enlarged(self.quorvana_96, TITLE, 2),
                            "the title is today's enlarged, not drawn sharp")

        program = Program(ZEMBRILO, ZEMBRILO_TITLE)
        try:
            self.assertIsNotNone(program.window)
            z = program.settled_shot("wine-zembrilo-192dpi")
            # 515 x 208 outside, doubled; Wine's frame at 192 dpi takes its share.
            self.assertGreater(z[0], 2 * 507 - 24)
            self.assertGreater(z[1], 2 * 181 - 48)
            self.assertEqual(region(z, SIGN, 2), enlarged(self.zembrilo_96, SIGN, 2),
                             "the warning sign is not today's enlarged by whole pixels")
            self.assertNotEqual(region(z, LABEL1, 2), enlarged(self.zembrilo_96, LABEL1, 2),
                                "Label1 is today's enlarged, not drawn sharp")
            # A move over "Não" at its doubled place makes it jump.
            left, top, _, _ = xdesk.geometry(program.window)
            before = region(z, NO_BUTTON, 2)
            x, y, w, h = NO_BUTTON
            xdesk.move_pointer(left + 2 * (x + w // 2), top + 2 * (y + h // 2))
            xdesk.move_pointer(left + 2 * (x + w // 2) + 2, top + 2 * (y + h // 2) + 1)
            self.assertTrue(wait_until(lambda: region(shot(program.window, "wine-zembrilo-192dpi-moved"),
                                                      NO_BUTTON, 2) != before, timeout=3),
                            "Não stayed where it was")
        finally:
            self.assertEqual(program.close(), 0)

    def test_at_144_dpi_both_are_todays(self):
        set_dpi(144)
        q = run_once(QUORVANA, r"^Quorvana!!!$", "wine-quorvana-144dpi")
        self.assertEqual(q, self.quorvana_96, "quorvana at 144 dpi is not today's")
        z = run_once(ZEMBRILO, ZEMBRILO_TITLE, "wine-zembrilo-144dpi")
        self.assertLess(z[0], 600, "zembrilo at 144 dpi is drawn at a scale")
        self.assertNotEqual(region(z, LABEL1), region(self.zembrilo_96, LABEL1),
                            "zembrilo at 144 dpi: Label1 as at 96 dpi, no density rule")


if __name__ == "__main__":
    unittest.main(verbosity=2)

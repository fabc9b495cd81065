# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""quorvana.exe and zembrilo.exe under Wine on a high-density screen (Wine's
LogPixels): at 192 dots per inch both draw themselves at scale 2, their
photographs and pictures enlarged by whole pixels and their texts drawn
sharp at twice the size; at 144 (scale 1) they are today's, zembrilo with
its density rule. The screenshots are kept in the build's screenshots/.

usage: test_device_scale.py <windows build dir> [SCENARIO ...]   (under
with-xvfb.sh, with XVFB_SCREEN=2048x1536x24: room for zembrilo at twice its
size)"""

import subprocess
import time

import xdriver
from scenarios import Scenarios
from wine_env import WineBuild, client_size, exit_code, wait_until
from xdriver import check


class Wine(WineBuild):
    """The Windows build under test, its programs' facts, the Wine set-up that
    runs them and their screenshots at Wine's default density."""

    def __init__(self, build):
        super().__init__(build)
        self.shots = self.build / "screenshots"
        self.today = {}

    def start(self):
        self.set_dpi(None)
        self.today = {"quorvana": self.run_once(self.quorvana, "wine-quorvana-96dpi"),
                      "zembrilo": self.run_once(self.zembrilo, "wine-zembrilo-96dpi")}

    def finish(self):
        self.set_dpi(None)

    def set_dpi(self, dpi):
        """Wine's screen density for the programs started next (None: Wine's default)."""
        self.env.stop_all()
        args = ["add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"] \
            if dpi else ["delete", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/f"]
        subprocess.run(["wine", "reg", *args], env=self.env.env, timeout=120, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        self.env.wait_idle()

    def running(self, exe, home=None):
        """The program started under Wine without a sound device, with its main window."""
        return super().running(exe, home or self.env.silent_home)

    def shot(self, window, name):
        """The window's client area, kept as screenshots/name.ppm."""
        image = xdriver.screenshot(window.id)
        self.shots.mkdir(exist_ok=True)
        image.save(self.shots / (name + ".ppm"))
        return image

    def settled_shot(self, window, name):
        time.sleep(1.0)
        first = self.shot(window, name)
        wait_until(lambda: same(self.shot(window, name), first), timeout=3)
        return self.shot(window, name)

    def run_once(self, exe, name):
        """A settled screenshot of the program's window; the program asked to close."""
        with self.running(exe) as window:
            image = self.settled_shot(window, name)
            close(window)
            return image


def close(window):
    """The exit code after a close request, or None when the program is still running."""
    window.close_request()
    return exit_code(window.program.proc)


def same(a, b):
    return (a.width, a.height, a.rgb) == (b.width, b.height, b.rgb)


def region(image, rect, scale=1):
    """The rgb bytes of `rect` (layout pixels) at `scale`, each layout pixel's block as drawn."""
    return image.crop(*(v * scale for v in rect))


def enlarged(image, rect, scale):
    """`rect` of a scale-1 image, each pixel made a scale x scale block."""
    x, y, rw, rh = rect
    rows = []
    for j in range(rh):
        row = image.crop(x, y + j, rw, 1)
        big = b"".join(row[i:i + 3] * scale for i in range(0, len(row), 3))
        rows += [big] * scale
    return b"".join(rows)


SCENARIOS = Scenarios()


@SCENARIOS.add
def at_192_dpi_both_draw_at_twice_their_size(wine):
    facts, quorvana_96, zembrilo_96 = wine.facts, wine.today["quorvana"], wine.today["zembrilo"]
    picture1, title = facts.rect("quorvana", "Picture1"), facts.rect("quorvana", "Label4")
    sign, label1 = facts.rect("zembrilo", "Image1"), facts.rect("zembrilo", "Label1")
    wine.set_dpi(192)
    q = wine.run_once(wine.quorvana, "wine-quorvana-192dpi")
    client_w, client_h = facts.client_size("quorvana")
    check((q.width, q.height) == (2 * client_w, 2 * client_h),
          f"quorvana at 192 dpi: {q.width}x{q.height}, not twice {client_w}x{client_h}")
    check(region(q, picture1, 2) == enlarged(quorvana_96, picture1, 2),
          "the photograph is not today's enlarged by whole pixels")
    check(region(q, title, 2) != enlarged(quorvana_96, title, 2), "the title is today's enlarged, not drawn sharp")

    with wine.running(wine.zembrilo) as window:
        z = wine.settled_shot(window, "wine-zembrilo-192dpi")
        # Its client size, doubled; Wine's frame at 192 dpi takes its share.
        client_w, client_h = client_size(facts.outer_size("zembrilo"), wine.frame)
        check(z.width > 2 * client_w - 24 and z.height > 2 * client_h - 48,
              f"zembrilo at 192 dpi: {z.width}x{z.height}, not about twice {client_w}x{client_h}")
        check(region(z, sign, 2) == enlarged(zembrilo_96, sign, 2),
              "the warning sign is not today's enlarged by whole pixels")
        check(region(z, label1, 2) != enlarged(zembrilo_96, label1, 2), "Label1 is today's enlarged, not drawn sharp")
        # A move over "Não" at its doubled place makes it jump.
        no = facts.rect("zembrilo", "btnNao")
        left, top, _, _ = xdriver.window_geometry(window.id)
        before = region(z, no, 2)
        x, y = facts.centre("zembrilo", "btnNao")
        xdriver.pointer_to(left + 2 * x, top + 2 * y, sync=True)
        xdriver.pointer_to(left + 2 * x + 2, top + 2 * y + 1, sync=True)
        moved = wait_until(lambda: region(wine.shot(window, "wine-zembrilo-192dpi-moved"), no, 2) != before,
                           timeout=3)
        code = close(window)
        check(moved, "Não stayed where it was")
        check(code == 0, f"zembrilo's exit code {code} after a close request")


@SCENARIOS.add
def at_144_dpi_both_are_todays(wine):
    label1 = wine.facts.rect("zembrilo", "Label1")
    wine.set_dpi(144)
    q = wine.run_once(wine.quorvana, "wine-quorvana-144dpi")
    check(same(q, wine.today["quorvana"]), "quorvana at 144 dpi is not today's")
    z = wine.run_once(wine.zembrilo, "wine-zembrilo-144dpi")
    check(z.width < 600, "zembrilo at 144 dpi is drawn at a scale")
    check(region(z, label1) != region(wine.today["zembrilo"], label1),
          "zembrilo at 144 dpi: Label1 as at 96 dpi, no density rule")


if __name__ == "__main__":
    SCENARIOS.main(arguments=1, setup=Wine.session)

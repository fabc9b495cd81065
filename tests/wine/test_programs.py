"""quorvana.exe and zembrilo.exe under Wine, on the private X display that
run.sh starts: each opens its window with its title and client size, ends the
way it should, and plays (or fails to play) through Wine's sound output.
(Start-up time is measured in bench/wine_startup.py, not here.)

usage: test_programs.py <windows build dir>"""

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
wine = WineEnv(BUILD)

# Client-area points of quorvana's controls.
PICTURE1 = (128, 130)
ABOUT_LINK = (440, 286)
# zembrilo's No button at start: left, top, width, height.
NO_BUTTON = (284, 129, 75, 40)


def setUpModule():
    wine.prepare()


def tearDownModule():
    wine.stop_all()


class Running:
    """One program under Wine, killed if a test leaves it running."""

    def __init__(self, exe, title, home=None):
        self.proc = wine.start(exe, home or wine.sound_home)
        self.window = xdesk.wait_for_window(title)
        if self.window is not None:
            self.left, self.top, self.width, self.height = xdesk.geometry(self.window)

    def at(self, point):
        return self.left + point[0], self.top + point[1]

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class Quorvana(unittest.TestCase):
    def test_window_title_client_size_and_close_ends_with_0(self):
        with Running(QUORVANA, r"^Quorvana!!!$") as q:
            self.assertIsNotNone(q.window, "no window titled Quorvana!!!")
            self.assertEqual((q.width, q.height), (473, 294))
            xdesk.request_close(q.window)
            self.assertEqual(exit_code(q.proc), 0)

    def test_about_link_opens_the_about_box(self):
        with Running(QUORVANA, r"^Quorvana!!!$") as q:
            self.assertIsNotNone(q.window)
            xdesk.click(*q.at(ABOUT_LINK))
            box = xdesk.wait_for_window(r"^Sobre\.\.\.$", timeout=5)
            self.assertIsNotNone(box, "no About box titled Sobre...")
            xdesk.key("Return")
            self.assertTrue(wait_until(lambda: not xdesk.windows_named(r"^Sobre\.\.\.$")), "About box stayed open")
            self.assertIsNone(q.proc.poll(), "closing the About box ended the program")
            xdesk.request_close(q.window)
            self.assertEqual(exit_code(q.proc), 0)

    def test_photo_click_plays_with_a_sound_device_and_fails_without_one(self):
        # With a device first: the failure case below only means something once playing works.
        wine.sound_file.unlink(missing_ok=True)
        with Running(QUORVANA, r"^Quorvana!!!$", wine.sound_home) as q:
            self.assertIsNotNone(q.window)
            xdesk.click(*q.at(PICTURE1))
            self.assertTrue(wait_until(lambda: wine.sound_file.exists() and wine.sound_file.stat().st_size > 8000,
                                       timeout=8), "no samples reached the sound device")
            self.assertFalse(xdesk.windows_named(r"^Quorvana!!!$")[1:], "an error message came up")
            self.assertGreater(len(set(wine.sound_file.read_bytes())), 16, "the device got silence")
            self.assertIsNone(q.proc.poll(), "playing ended the program")
            xdesk.request_close(q.window)
            self.assertEqual(exit_code(q.proc), 0)
        with Running(QUORVANA, r"^Quorvana!!!$", wine.silent_home) as q:
            self.assertIsNotNone(q.window)
            xdesk.click(*q.at(PICTURE1))
            box = xdesk.wait_for_window(r"^Quorvana!!!$", timeout=5, exclude=(q.window,))
            self.assertIsNotNone(box, "no error message without a sound device")
            xdesk.key("Return")
            code = exit_code(q.proc)
            self.assertIsNotNone(code, "the program went on after the failure")
            self.assertNotEqual(code, 0)


class Zembrilo(unittest.TestCase):
    def test_dialog_title_size_and_taskbar_title(self):
        with Running(ZEMBRILO, r"^Erro do sistema$") as z:
            self.assertIsNotNone(z.window, "no window titled Erro do sistema")
            # 515 x 208 outside, with Wine's classic frame (4) and caption (19).
            self.assertEqual((z.width, z.height), (507, 181))
            self.assertEqual(len(xdesk.windows_named(r"^zembrilo$")), 1, "no application window titled zembrilo")

    def test_ends_with_0_on_s_and_on_a_close_request(self):
        for way in ("S key", "close request"):
            with self.subTest(way), Running(ZEMBRILO, r"^Erro do sistema$") as z:
                self.assertIsNotNone(z.window)
                if way == "S key":
                    xdesk.move_pointer(*z.at((20, 150)))
                    xdesk.key("s")
                else:
                    xdesk.request_close(z.window)
                self.assertEqual(exit_code(z.proc), 0)

    def test_no_button_jumps_on_a_pointer_move(self):
        with Running(ZEMBRILO, r"^Erro do sistema$") as z:
            self.assertIsNotNone(z.window)
            time.sleep(0.3)
            before = xdesk.pixels(z.window, *NO_BUTTON)
            x, y, w, h = NO_BUTTON
            xdesk.move_pointer(*z.at((x + w // 2, y + h // 2)))
            xdesk.move_pointer(*z.at((x + w // 2 + 2, y + h // 2 + 1)))
            self.assertTrue(wait_until(lambda: xdesk.pixels(z.window, *NO_BUTTON) != before, timeout=3),
                            "the No button stayed where it was")
            self.assertIsNone(z.proc.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)

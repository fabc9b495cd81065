#!/usr/bin/python3
"""Black-box checks of the zembrilo program on a private X server.

Run through with-xvfb.sh (1024 x 768 at 96 dpi, no window manager):
    with-xvfb.sh zembrilo_blackbox.py PATH/TO/zembrilo [SCENARIO...]
Each scenario starts the program afresh with SDL's disk audio driver, drives
it with xdotool, looks at it with ImageMagick's import and checks how it ends.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xtest  # noqa: E402  (shared X helpers of the black-box tests)

TITLE = "Erro do sistema"
SCREEN = (1024, 768)
CLIENT = (507, 181)
OUTER = (515, 208)
BTN_SIM = (156, 129, 75, 40)
BTN_NAO = (284, 129, 75, 40)


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


class Dialog:
    """One running zembrilo, its window id and its disk audio file."""

    def __init__(self, program):
        self.audio = tempfile.NamedTemporaryFile(prefix="zembrilo-audio-", delete=False).name
        env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=self.audio)
        self.proc = subprocess.Popen([program], env=env)
        self.wid = self._wait_for_window()

    def _wait_for_window(self, timeout=10.0):
        end = time.time() + timeout
        while time.time() < end:
            if self.proc.poll() is not None:
                raise AssertionError(f"zembrilo ended early with {self.proc.returncode}")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                time.sleep(0.4)  # let the first paint land
                return found[0]
            time.sleep(0.1)
        raise AssertionError(f"no window titled {TITLE!r} appeared")

    def geometry(self):
        values = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", self.wid).split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def grab(self):
        """The window's client area as rows of (r, g, b)."""
        _, _, w, h = self.geometry()
        raw = subprocess.run(["import", "-window", self.wid, "-depth", "8", "rgb:-"], check=True,
                             capture_output=True).stdout
        assert len(raw) == w * h * 3, f"screenshot has {len(raw)} bytes, expected {w * h * 3}"
        return [[tuple(raw[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)] for y in range(h)]

    def point_at(self, x, y):
        wx, wy, _, _ = self.geometry()
        run("xdotool", "mousemove", str(wx + x), str(wy + y))

    def key(self, name):
        run("xdotool", "key", name)

    def running_after(self, seconds=0.8):
        try:
            self.proc.wait(timeout=seconds)
            return False
        except subprocess.TimeoutExpired:
            return True

    def exit_code(self, timeout=5.0):
        return self.proc.wait(timeout=timeout)

    def audio_has_sound(self):
        with open(self.audio, "rb") as f:
            data = f.read()
        return any(data), len(data)

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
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
    x, y, w, h = d.geometry()
    assert (w, h) == CLIENT, f"client area {w}x{h}, expected {CLIENT}"
    expected = ((SCREEN[0] - OUTER[0]) // 2, (SCREEN[1] - OUTER[1]) // 2)
    assert (x, y) == expected, f"window at {(x, y)}, expected {expected}"
    image = d.grab()
    assert image[5][5] == (192, 192, 192), f"window face is {image[5][5]}"
    assert pixels_where(image, BTN_SIM, greenish), "no green check mark on btnSim"
    assert pixels_where(image, BTN_NAO, reddish), "no red no-entry sign on btnNao"
    assert not pixels_where(image, BTN_SIM, reddish), "btnSim shows a red glyph"
    assert pixels_where(image, (0, 16, 49, 57), yellowish), "no yellow warning sign"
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
    assert d.running_after(), "the program ended on a pointer move"


def shrinking_brings_scroll_bars(d):
    run("xdotool", "windowsize", d.wid, "330", "150")
    time.sleep(0.6)
    _, _, w, h = d.geometry()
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
        assert d.running_after(0.4), f"{key} ended the program"
    sound, _ = d.audio_has_sound()
    assert not sound, "a key made a beep"


def s_ends_with_zero(d):
    d.key("s")
    code = d.exit_code()
    assert code == 0, f"exit code {code}"


def enter_on_sim_ends_with_zero(d):
    d.key("Return")
    code = d.exit_code()
    assert code == 0, f"exit code {code}"


def click_on_sim_ends_with_zero(d):
    d.point_at(BTN_SIM[0] + 10, BTN_SIM[1] + 10)
    run("xdotool", "click", "1")
    code = d.exit_code()
    assert code == 0, f"exit code {code}"


def close_request_ends_with_zero(d):
    xtest.request_close(int(d.wid))
    code = d.exit_code()
    assert code == 0, f"exit code {code}"


def alt_f4_ends_with_zero(d):
    d.key("alt+F4")
    code = d.exit_code()
    assert code == 0, f"exit code {code}"


def sigterm_ends_with_zero(d):
    d.proc.terminate()
    code = d.exit_code()
    assert code == 0, f"exit code {code}"


def sighup_ends_with_zero(d):
    d.proc.send_signal(1)
    code = d.exit_code()
    assert code == 0, f"exit code {code}"


SCENARIOS = [appears_centred_with_glyphs, pointer_makes_no_jump_and_beep, shrinking_brings_scroll_bars,
             escape_and_n_leave_it_running,
             s_ends_with_zero, enter_on_sim_ends_with_zero, click_on_sim_ends_with_zero,
             close_request_ends_with_zero, alt_f4_ends_with_zero, sigterm_ends_with_zero, sighup_ends_with_zero]


def main():
    program = sys.argv[1]
    wanted = set(sys.argv[2:])
    failures = 0
    for scenario in SCENARIOS:
        if wanted and scenario.__name__ not in wanted:
            continue
        run("xdotool", "mousemove", "0", "0")  # keep the pointer off the dialog
        d = Dialog(program)
        try:
            scenario(d)
            print(f"ok   {scenario.__name__}")
        except AssertionError as e:
            failures += 1
            print(f"FAIL {scenario.__name__}: {e}")
        finally:
            d.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

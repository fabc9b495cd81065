"""Looking at and driving X11 windows from a test: find windows by title,
measure them, move and click the pointer, press keys (xdotool and xwininfo,
which send real input through XTEST), grab pixels (ImageMagick import), and
ask a window to close the way a window manager's close box does
(WM_DELETE_WINDOW, sent with Xlib through ctypes)."""

import re
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "blackbox"))
import xtest  # noqa: E402  (the black-box tests' X helpers)


def run(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout


def windows_named(pattern):
    """Visible windows whose title matches the regular expression."""
    return [int(w) for w in run("xdotool", "search", "--onlyvisible", "--name", pattern).split()]


def wait_for_window(pattern, timeout=20.0, exclude=()):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = [w for w in windows_named(pattern) if w not in exclude]
        if found:
            return found[0]
        time.sleep(0.05)
    return None


def title(window):
    return run("xdotool", "getwindowname", str(window)).rstrip("\n")


def geometry(window):
    """(left, top, width, height) of the window's X window, in screen pixels."""
    info = run("xwininfo", "-id", str(window))
    def field(name):
        return int(re.search(name + r":\s+(-?\d+)", info).group(1))
    return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"))


def move_pointer(x, y):
    run("xdotool", "mousemove", "--sync", str(x), str(y))


def click(x, y):
    move_pointer(x, y)
    run("xdotool", "click", "1")


def key(name):
    run("xdotool", "key", name)


def pixels(window, x, y, width, height):
    """Raw RGB bytes of a rectangle of the window."""
    out = subprocess.run(["import", "-window", str(window), "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8",
                          "rgb:-"], capture_output=True).stdout
    return out


def request_close(window):
    """Sends WM_DELETE_WINDOW, what a window manager's close box does."""
    xtest.request_close(int(window))

"""Helpers for black-box tests of the real programs on an X display.

Run the tests through with-xvfb.sh, which gives them a private Xvfb in
DISPLAY. Windows are found by title with xdotool, inspected with xwininfo and
xprop, photographed with ImageMagick's `import` (read back as PPM), and driven
with xdotool. A close request is sent the way a window manager sends it: a
WM_DELETE_WINDOW client message (there is no window manager on Xvfb).
"""

import ctypes
import os
import re
import subprocess
import sys
import time

SKIP = 77  # exit code CTest maps to "skipped" (SKIP_RETURN_CODE)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run_test(main):
    """Runs main(); prints a failure and exits 1 instead of a traceback soup."""
    try:
        main()
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
    print("PASS")


def wait_until(predicate, timeout=5.0, interval=0.05, what="condition"):
    """Polls predicate() until it returns something truthy, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


# --- the program under test


class Program:
    """A program started with extra environment variables; stopped when left running."""

    def __init__(self, argv, env=None):
        full_env = dict(os.environ)
        full_env.update(env or {})
        self.proc = subprocess.Popen(argv, env=full_env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.pid = self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def wait(self, timeout=5.0):
        try:
            self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"program still running after {timeout:.1f} s")
        return self.proc.returncode

    def stderr(self):
        return self.proc.stderr.read().decode(errors="replace") if not self.running() else ""

    def stop(self):
        if self.running():
            self.proc.kill()
            self.proc.wait()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()


# --- windows


def _ere_escape(text):
    return re.sub(r"([.\[\](){}*+?|^$\\])", r"\\\1", text)


def _search(*criteria):
    out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", *criteria],
                         capture_output=True, text=True, timeout=10).stdout
    return [int(w) for w in out.split()]


def find_windows(title, pid=None):
    """Ids of the shown windows titled exactly `title` (of process `pid` if given)."""
    by_pid = ["--pid", str(pid)] if pid else []
    return _search(*by_pid, "--name", "^" + _ere_escape(title) + "$")


def windows_of(pid):
    """Ids of the shown windows of a process (by _NET_WM_PID)."""
    return _search("--pid", str(pid))


def wait_for_window(title, pid=None, timeout=10.0):
    """Waits for a shown window titled `title` (of process `pid` if given); returns the newest."""
    return wait_until(lambda: find_windows(title, pid), timeout, what=f'window "{title}"')[-1]


def window_geometry(win):
    """(x, y, width, height) of the window's client area, x and y on the screen."""
    out = subprocess.run(["xwininfo", "-id", str(win)], capture_output=True, text=True, check=True,
                         timeout=10).stdout

    def field(name):
        return int(re.search(rf"{name}:\s+(-?\d+)", out).group(1))

    return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")


def size_hints(win):
    """The WM_NORMAL_HINTS minimum and maximum sizes as ((w, h) or None, (w, h) or None)."""
    out = subprocess.run(["xprop", "-id", str(win), "WM_NORMAL_HINTS"], capture_output=True, text=True,
                         timeout=10).stdout

    def size(kind):
        m = re.search(rf"program specified {kind} size: (\d+) by (\d+)", out)
        return (int(m.group(1)), int(m.group(2))) if m else None

    return size("minimum"), size("maximum")


# --- screenshots


class Screenshot:
    """RGB pixels of one window's client area."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def pixels(self, x0, y0, x1, y1):
        """Yields (x, y, rgb) for x0 <= x < x1, y0 <= y < y1."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                yield x, y, self.pixel(x, y)

    def save(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.rgb)


def _parse_ppm(data):
    tokens, pos = [], 0
    while len(tokens) < 4:
        m = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)").match(data, pos)
        if m is None:
            raise Failure("screenshot is not a PPM image")
        tokens.append(m.group(2))
        pos = m.end()
    magic, width, height, maxval = tokens[0], int(tokens[1]), int(tokens[2]), int(tokens[3])
    check(magic == b"P6" and maxval == 255, f"unexpected PPM header {tokens}")
    rgb = data[pos + 1:pos + 1 + 3 * width * height]
    check(len(rgb) == 3 * width * height, "screenshot is cut short")
    return Screenshot(width, height, rgb)


def screenshot(win):
    out = subprocess.run(["import", "-window", str(win), "-depth", "8", "ppm:-"], capture_output=True, check=True,
                         timeout=10)
    return _parse_ppm(out.stdout)


# --- input


def mouse_move(win, x, y):
    """One pointer motion to (x, y) in the window's client pixels."""
    subprocess.run(["xdotool", "mousemove", "--window", str(win), str(x), str(y)], check=True, timeout=10)


def click(win, x, y):
    mouse_move(win, x, y)
    subprocess.run(["xdotool", "click", "1"], check=True, timeout=10)


def press_key(win, key):
    """Gives the window the keyboard focus and presses `key` (an xdotool key name)."""
    subprocess.run(["xdotool", "windowfocus", "--sync", str(win)], check=True, timeout=10)
    subprocess.run(["xdotool", "key", key], check=True, timeout=10)


def request_close(win):
    """Sends WM_DELETE_WINDOW, as a window manager does for the close box."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = xlib.XOpenDisplay(None)
    check(display, "cannot open the X display")
    try:
        event = XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = win
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        check(xlib.XSendEvent(display, win, 0, 0, ctypes.byref(event)) != 0, "XSendEvent failed")
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)

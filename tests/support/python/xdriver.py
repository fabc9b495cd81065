# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Driving the programs' windows on an X display, for every test that runs
them there: the native programs on a bare Xvfb, under xfwm4 or under weston's
X11 backend, and the Windows programs under Wine (whose windows are X
windows too).

Run the tests through tests/blackbox/with-xvfb.sh, which gives them a private
Xvfb in DISPLAY and puts this folder on PYTHONPATH. Windows are found by title
with xdotool, inspected with xwininfo and xprop, photographed with
ImageMagick's `import` (read back as PPM), and driven with xdotool, which
sends real input through XTEST. A close request is sent the way a window
manager sends it: a WM_DELETE_WINDOW client message.
"""

import ctypes
import os
import re
import subprocess
import time


class Failure(Exception):
    """What a scenario found wrong; the runner reports its message."""


def check(condition, message):
    if not condition:
        raise Failure(message)


# How many times slower than natively the programs run (under an emulator:
# the arm64 build's test preset sets it); every wait for them is that much longer.
SLOWER = float(os.environ.get("PROGRAMS_SLOWER", "1"))


def wait_until(predicate, timeout=5.0, interval=0.05, what="condition"):
    """Polls predicate() until it returns something truthy, and returns that."""
    timeout *= SLOWER
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def _run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=10).stdout


# --- the program under test


class Program:
    """A program started with extra environment variables, stopped if a test
    leaves it running. stdout and stderr are kept unless `output` says where
    they go instead (subprocess.DEVNULL, or None for the test's own)."""

    def __init__(self, argv, env=None, output=subprocess.PIPE):
        full_env = dict(os.environ)
        full_env.update(env or {})
        self.proc = subprocess.Popen(argv, env=full_env, stdout=output, stderr=output)
        self.pid = self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def running_after(self, seconds):
        """True when the program is still running `seconds` from now."""
        try:
            self.proc.wait(timeout=seconds)
            return False
        except subprocess.TimeoutExpired:
            return True

    def wait(self, timeout=5.0):
        """The exit code; a failure when the program is still running after `timeout`."""
        timeout *= SLOWER
        try:
            self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"program still running after {timeout:.1f} s")
        return self.proc.returncode

    def stderr(self):
        if self.running() or self.proc.stderr is None:
            return ""
        return self.proc.stderr.read().decode(errors="replace")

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
    return [int(w) for w in _run("xdotool", "search", "--all", "--onlyvisible", *criteria).split()]


def find_windows(title, pid=None):
    """Ids of the shown windows titled exactly `title` (of process `pid` if given), oldest first."""
    by_pid = ["--pid", str(pid)] if pid else []
    return _search(*by_pid, "--name", "^" + _ere_escape(title) + "$")


def windows_of(pid):
    """Ids of the shown windows of a process (by _NET_WM_PID)."""
    return _search("--pid", str(pid))


def wait_for_window(title, pid=None, timeout=10.0, exclude=()):
    """Waits for a shown window titled `title` (of process `pid` if given, not
    one of `exclude`); returns the newest."""
    def found():
        return [w for w in find_windows(title, pid) if w not in exclude]

    return wait_until(found, timeout, what=f'window "{title}"')[-1]


def window_geometry(win):
    """(x, y, width, height) of the window's client area, x and y on the screen."""
    out = subprocess.run(["xwininfo", "-id", str(win)], capture_output=True, text=True, check=True,
                         timeout=10).stdout

    def field(name):
        return int(re.search(rf"{name}:\s+(-?\d+)", out).group(1))

    return field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")


def prop(win, name, fmt=None):
    """xprop's line for one property of a window ('' when unset); fmt: an xprop format such as 8x."""
    out = _run("xprop", "-id", str(win), *(["-f", name, fmt] if fmt else []), name)
    return out if "not found" not in out and "no such atom" not in out else ""


def root_prop(name):
    return _run("xprop", "-root", name)


def size_hints(win):
    """The WM_NORMAL_HINTS minimum and maximum sizes as ((w, h) or None, (w, h) or None)."""
    out = prop(win, "WM_NORMAL_HINTS")

    def size(kind):
        m = re.search(rf"program specified {kind} size: (\d+) by (\d+)", out)
        return (int(m.group(1)), int(m.group(2))) if m else None

    return size("minimum"), size("maximum")


def screen_size():
    out = _run("xwininfo", "-root")
    return (int(re.search(r"Width: (\d+)", out).group(1)), int(re.search(r"Height: (\d+)", out).group(1)))


# --- screenshots


class Screenshot:
    """RGB pixels of one window's client area (or of the screen)."""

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

    def crop(self, x, y, width, height):
        """The raw RGB bytes of a rectangle, row by row."""
        return b"".join(self.rgb[3 * (row * self.width + x):3 * (row * self.width + x + width)]
                        for row in range(y, y + height))

    def save(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height) + self.rgb)


def parse_ppm(data):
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


def screenshot(win="root"):
    """The window's client area, or the whole screen by default."""
    out = subprocess.run(["import", "-window", str(win), "-depth", "8", "ppm:-"], capture_output=True, check=True,
                         timeout=10)
    return parse_ppm(out.stdout)


# --- input: in a window's client pixels, or on the screen


def mouse_move(win, x, y):
    """One pointer motion to (x, y) in the window's client pixels."""
    subprocess.run(["xdotool", "mousemove", "--window", str(win), str(x), str(y)], check=True, timeout=10)


def click(win, x, y):
    mouse_move(win, x, y)
    subprocess.run(["xdotool", "click", "1"], check=True, timeout=10)


def pointer_to(x, y, sync=False):
    """One pointer motion to (x, y) on the screen; with sync, returning once
    the pointer is there (which never happens when it is there already)."""
    sync_flag = ["--sync"] if sync else []
    subprocess.run(["xdotool", "mousemove", *sync_flag, str(x), str(y)], check=True, timeout=10)


def click_at(x, y):
    """A click at (x, y) on the screen."""
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True, timeout=10)


def rest_and_click(x, y):
    """A pointer that comes to rest on (x, y), then clicks there, as a hand
    does. Under weston, SDL takes the pointer's place from its moves only: a
    click sent with the move that entered the window lands where SDL last saw
    the pointer."""
    pointer_to(x, y)
    time.sleep(0.3)
    subprocess.run(["xdotool", "click", "1"], check=True, timeout=10)


def press_key(win, key):
    """Gives the window the keyboard focus and presses `key` (an xdotool key name)."""
    subprocess.run(["xdotool", "windowfocus", "--sync", str(win)], check=True, timeout=10)
    key_to_focus(key)


def key_to_focus(key):
    """Presses `key` in whichever window has the focus."""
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


# --- one program's window


class Window:
    """A started program and its window, found by title: points in its client
    pixels, screenshots, keys and the close request; the program is stopped
    when left running."""

    def __init__(self, program, title, by_pid=True, timeout=10.0):
        self.program = program
        try:
            self.id = wait_for_window(title, program.pid if by_pid else None, timeout)
        except Failure:
            program.stop()
            raise
        self.left, self.top, self.width, self.height = window_geometry(self.id)

    def at(self, point):
        """A client point on the screen."""
        return self.left + point[0], self.top + point[1]

    def shot(self):
        return screenshot(self.id)

    def close_request(self):
        request_close(self.id)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.program.stop()

# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Click-to-first-sample latency of quorvana: from the release of a mouse
click on a photograph (sent through XTest) to the moment the first sample of
that cow's sound reaches the sound device. The device is SDL's disk driver
writing into a FIFO that this script reads, timestamping every chunk.

The disk driver writes through stdio, so its output comes out 4 KiB (eight
256-sample buffers) at a time. With SDL_DISKAUDIODELAY=0 it makes those eight
buffers back to back, so the figure is the hand-over of the first buffer plus
microseconds; with its default pacing (32 ms a buffer) the buffering would add
about 224 ms that no real device has, so that mode is not offered.

usage: click_latency.py QUORVANA ASSETS_DIR [CLICKS]   (under with-xvfb.sh)
"""

import ctypes
import os
import queue
import statistics
import sys
import tempfile
import threading
import time

import product_facts
import xdriver
from sound_device import expected_samples

FACTS = product_facts.load()
PICTURE1 = FACTS.centre("quorvana", "Picture1")


def read_fifo_forever(path, streams):
    """Each time the device opens the FIFO, collects (time, bytes) chunks until it closes."""
    while True:
        fd = os.open(path, os.O_RDONLY)
        chunks = []
        while True:
            data = os.read(fd, 1 << 16)
            if not data:
                break
            chunks.append((time.monotonic(), data))
        os.close(fd)
        streams.put(chunks)


class XTest:
    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        xdriver.check(self.display, "cannot open the X display")

    def button(self, press):
        self.xtst.XTestFakeButtonEvent(self.display, 1, 1 if press else 0, 0)
        self.x11.XFlush(self.display)


def first_sample_time(chunks, samples):
    """When the chunk holding the sound's first sample arrived, and how many bytes came before it."""
    stream = b"".join(data for _, data in chunks)
    at = stream.find(samples)
    xdriver.check(at >= 0, "the sound's samples are not in what the device got")
    offset = 0
    for t, data in chunks:
        if offset + len(data) > at:
            return t, at
        offset += len(data)
    raise xdriver.Failure("unreachable")


def main():
    binary, assets = sys.argv[1], sys.argv[2]
    clicks = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    samples = expected_samples(os.path.join(assets, "normal-cow.wav"))
    with tempfile.TemporaryDirectory() as tmp:
        fifo = os.path.join(tmp, "device")
        os.mkfifo(fifo)
        streams = queue.Queue()
        threading.Thread(target=read_fifo_forever, args=(fifo, streams), daemon=True).start()
        env = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": fifo, "SDL_DISKAUDIODELAY": "0"}
        with xdriver.Program([binary], env) as program:
            win = xdriver.wait_for_window(FACTS.caption("quorvana"), program.pid)
            xdriver.mouse_move(win, *PICTURE1)
            time.sleep(0.5)
            fake = XTest()
            latencies, lead_in = [], set()
            for _ in range(clicks):
                fake.button(True)
                time.sleep(0.02)
                clicked = time.monotonic()
                fake.button(False)
                try:
                    chunks = streams.get(timeout=30)  # the whole sound, once the device has closed
                except queue.Empty:
                    raise xdriver.Failure("no sound reached the device within 30 s")
                arrived, before = first_sample_time(chunks, samples)
                latencies.append(1000 * (arrived - clicked))
                lead_in.add(before)
                time.sleep(0.2)
            xdriver.check(program.running(), "quorvana ended during the clicks")
    print(f"click to first sample, {clicks} clicks on Picture1 (SDL disk driver, SDL_DISKAUDIODELAY=0):")
    print(f"  min {min(latencies):.2f} ms, median {statistics.median(latencies):.2f} ms, "
          f"max {max(latencies):.2f} ms")
    print(f"  silent bytes the device got before the sound's first sample: {sorted(lead_in)}")


if __name__ == "__main__":
    try:
        main()
    except xdriver.Failure as e:
        print(f"click_latency: {e}", file=sys.stderr)
        sys.exit(1)

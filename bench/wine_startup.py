#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Start to window shown for each program's .exe (programs.txt) under Wine,
against an empty Win32 window in the same run; prints the medians and the
ratios.
Run it on a private X display:
    tests/blackbox/with-xvfb.sh /usr/bin/python3 bench/wine_startup.py [build/windows] [runs]"""

import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

import xdriver
from wine_env import WineEnv, exit_code

ROOT = Path(__file__).resolve().parents[1]
build = Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build/windows").resolve()
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
wine = WineEnv(build)
# Each program's .exe in the build, from programs.txt ("<program> <folder>" a line).
programs = {name: build / folder / f"{name}.exe"
            for name, folder in (line.split() for line in (ROOT / "programs.txt").read_text().splitlines()
                                 if line.strip() and not line.startswith("#"))}


def time_to_window(exe, title):
    start = time.monotonic()
    try:
        window = wine.window(exe, title)
    except xdriver.Failure:
        sys.exit(f"{exe.name} showed no window")
    with window:
        elapsed = time.monotonic() - start
        window.close_request()
        exit_code(window.program.proc, 5)
    return elapsed


def main():
    compiler = shutil.which("x86_64-w64-mingw32-gcc")
    if compiler is None:
        sys.exit("no mingw-w64 C compiler for the empty window")
    empty = build / "wine-test/empty_window.exe"
    empty.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run([compiler, "-O2", "-mwindows", "-o", str(empty), str(ROOT / "tests/wine/empty_window.c")], check=True)
    wine.prepare()
    try:
        facts = wine.product_facts(build)
        time_to_window(empty, "Empty window")  # warm-up: Wine's own start-up files
        times = {"empty": [], **{name: [] for name in programs}}
        for _ in range(runs):
            times["empty"].append(time_to_window(empty, "Empty window"))
            for name, exe in programs.items():
                times[name].append(time_to_window(exe, facts.caption(name)))
    finally:
        wine.stop_all()
    medians = {k: statistics.median(v) for k, v in times.items()}
    print(f"start to window shown, median of {runs}: " +
          ", ".join(f"{k} {v * 1000:.0f} ms" for k, v in medians.items()))
    for program in programs:
        print(f"{program} / empty window: {medians[program] / medians['empty']:.2f}")


if __name__ == "__main__":
    main()

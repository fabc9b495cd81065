#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Start to first frame of our programs against an empty SDL window of the same size.

    startup.py PROBE EMPTY_WINDOW NAME=PROGRAM:WIDTHxHEIGHT ...

Every process runs with PROBE (bench/first_frame_probe.so) preloaded, which
ends it as soon as its first frame has been handed to the X server; the time
is taken from outside, from just before the process is spawned to its exit.
The programs have no timing switch of their own.

Runs are interleaved so that a change of load hits both sides alike: in each
series, every program is run PAIRS times against the empty window opened at
the program's client size, the two runs of a pair in shuffled order. Each
series gives a ratio of medians; the report is the median of those ratios and
their range over SERIES series, for the wall-clock time and for the CPU
time the process used (less at the mercy of other load). PHASES=n (default 0) also runs each program n
times with the probe's phase marks and prints the median length of each phase.

Environment: SERIES (default 5), PAIRS (default 20), WARMUP (default 3), PHASES;
EMULATOR starts every process through that command (qemu-aarch64-static for
the arm64 build: the emulated program loads the probe, the emulator itself does
not), both sides alike.
"""

import os
import random
import shutil
import statistics
import sys
import tempfile
import time


def spawn_and_wait(argv, env):
    """(spawn time in ns, wall-clock ms to the exit, CPU ms of the process: user + system)."""
    t0 = time.monotonic_ns()
    pid = os.posix_spawn(argv[0], argv, env)
    _, status, usage = os.wait4(pid, 0)
    t1 = time.monotonic_ns()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"startup.py: {argv[0]} ended with {code}")
    return t0, (t1 - t0) / 1e6, (usage.ru_utime + usage.ru_stime) * 1e3


def phases(argv, env, runs):
    """Median milliseconds between consecutive probe marks, from the spawn on."""
    per_step = {}
    order = []
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "marks")
        for _ in range(runs):
            t0, _, _ = spawn_and_wait(argv, dict(env, FIRST_FRAME_PHASES=path))
            previous, previous_name = t0, "spawn"
            seen = {}
            with open(path) as f:
                for line in f:
                    ns, name = line.rstrip("\n").split(" ", 1)
                    seen[name] = seen.get(name, 0) + 1
                    if seen[name] > 1:
                        name = f"{name} ({seen[name]})"
                    step = f"{previous_name} -> {name}"
                    if step not in per_step:
                        per_step[step] = []
                        order.append(step)
                    per_step[step].append((int(ns) - previous) / 1e6)
                    previous, previous_name = int(ns), name
    return [(step, statistics.median(per_step[step]), len(per_step[step])) for step in order]


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    probe, empty = sys.argv[1], sys.argv[2]
    emulator = os.environ.get("EMULATOR", "").split()
    if emulator:
        emulator[0] = shutil.which(emulator[0]) or sys.exit(f"startup.py: no emulator {emulator[0]}")
    programs = []
    for entry in sys.argv[3:]:
        name, rest = entry.split("=", 1)
        path, size = rest.rsplit(":", 1)
        width, height = size.split("x")
        programs.append((name, emulator + [path], emulator + [empty, width, height]))
    series = int(os.environ.get("SERIES", "5"))
    pairs = int(os.environ.get("PAIRS", "20"))
    warmup = int(os.environ.get("WARMUP", "3"))
    phase_runs = int(os.environ.get("PHASES", "0"))
    env = dict(os.environ, LD_PRELOAD=probe)

    for name, argv, empty_argv in programs:
        for _ in range(warmup):
            spawn_and_wait(argv, env)
            spawn_and_wait(empty_argv, env)

    ratios = {name: [] for name, _, _ in programs}
    cpu_ratios = {name: [] for name, _, _ in programs}
    times = {name: ([], []) for name, _, _ in programs}
    cpu_times = {name: ([], []) for name, _, _ in programs}
    rng = random.Random()
    for s in range(series):
        for name, argv, empty_argv in programs:
            ours, theirs, ours_cpu, theirs_cpu = [], [], [], []
            for _ in range(pairs):
                pair = [(argv, ours, ours_cpu), (empty_argv, theirs, theirs_cpu)]
                rng.shuffle(pair)
                for run_argv, into, into_cpu in pair:
                    _, wall, cpu = spawn_and_wait(run_argv, env)
                    into.append(wall)
                    into_cpu.append(cpu)
            ratio = statistics.median(ours) / statistics.median(theirs)
            cpu_ratio = statistics.median(ours_cpu) / statistics.median(theirs_cpu)
            ratios[name].append(ratio)
            cpu_ratios[name].append(cpu_ratio)
            times[name][0].extend(ours)
            times[name][1].extend(theirs)
            cpu_times[name][0].extend(ours_cpu)
            cpu_times[name][1].extend(theirs_cpu)
            print(f"series {s + 1}: {name} {statistics.median(ours):.1f} ms, empty window "
                  f"{statistics.median(theirs):.1f} ms, ratio {ratio:.3f}; CPU {statistics.median(ours_cpu):.1f} "
                  f"against {statistics.median(theirs_cpu):.1f} ms, ratio {cpu_ratio:.3f}", flush=True)

    print(f"\nstart to first frame, {series} series of {pairs} interleaved pairs (shuffled within each pair):")
    for name, _, _ in programs:
        r, c = ratios[name], cpu_ratios[name]
        ours, theirs = times[name]
        ours_cpu, theirs_cpu = cpu_times[name]
        print(f"  {name}: {statistics.median(ours):.1f} ms, empty window {statistics.median(theirs):.1f} ms "
              f"(medians of all runs); ratio {statistics.median(r):.3f} "
              f"(median of series; range {min(r):.3f} to {max(r):.3f})")
        print(f"  {name}, CPU time (user + system): {statistics.median(ours_cpu):.1f} ms, empty window "
              f"{statistics.median(theirs_cpu):.1f} ms; ratio {statistics.median(c):.3f} "
              f"(range {min(c):.3f} to {max(c):.3f})")

    if phase_runs > 0:
        for name, argv, empty_argv in programs:
            for label, run_argv in ((name, argv), (f"empty window ({name}'s size)", empty_argv)):
                print(f"\nphases of {label}, medians of {phase_runs} runs (ms):")
                total = 0.0
                for step, ms, count in phases(run_argv, env, phase_runs):
                    total += ms
                    note = "" if count == phase_runs else f"  (in {count} of {phase_runs} runs)"
                    print(f"  {ms:7.2f}  {step}{note}")
                print(f"  {total:7.2f}  sum of medians")


if __name__ == "__main__":
    main()

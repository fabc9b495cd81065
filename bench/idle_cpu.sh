#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# idle_cpu.sh [BUILD_DIR] [SECONDS]: how much CPU quorvana uses while idle.
# Starts it on a private Xvfb, waits until its window is shown and drawn, then
# reads its CPU time (user + system clock ticks, /proc/<pid>/stat) and its
# context switches (all threads) before and after SECONDS (default 5) with no input.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/default}" && pwd)
quorvana=$build/cowsounds/quorvana
[ -x "$quorvana" ] || { echo "idle_cpu.sh: $quorvana is not built" >&2; exit 1; }
export IDLE_SECONDS=${2:-5} QUORVANA=$quorvana

exec "$here/../tests/blackbox/with-xvfb.sh" bash -c '
  ticks() { sed "s/.*) //" "/proc/$1/stat" | awk "{print \$12 + \$13}"; }
  switches() { cat /proc/$1/task/*/status | awk "/ctxt_switches/ {n += \$2} END {print n}"; }
  "$QUORVANA" & pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
  sleep 1  # let the first frame finish
  t0=$(ticks "$pid"); s0=$(switches "$pid")
  sleep "$IDLE_SECONDS"
  t1=$(ticks "$pid"); s1=$(switches "$pid")
  kill "$pid"; wait "$pid" || true
  echo "quorvana idle for $IDLE_SECONDS s: $((t1 - t0)) CPU ticks (1 tick = 1/$(getconf CLK_TCK) s), $((s1 - s0)) context switches; $t0 ticks used to start"
'

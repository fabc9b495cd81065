#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# run.sh [quorvana|zembrilo]: installs what is missing, builds, and opens the
# program on the desktop. Without a display it says so, runs the program on a
# private virtual display instead and saves a screenshot of its window.
set -eu
cd "$(dirname "$0")/.."
program=${1:-quorvana}
case "$program" in
  quorvana) binary=build/default/cowsounds/quorvana ;;
  zembrilo) binary=build/default/fakeerror/zembrilo ;;
  *) echo "usage: run.sh [quorvana|zembrilo]" >&2; exit 2 ;;
esac

bash tools/install-deps.sh run
cmake --preset default >/dev/null
cmake --build --preset default --target "$program"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$binary"
fi

echo "No display available: running $program on a private virtual display (Xvfb) instead."
shot=$PWD/build/default/$program-screenshot.png
tests/blackbox/with-xvfb.sh bash -c '
  "$1" & pid=$!
  for _ in $(seq 50); do
    win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  sleep 0.3
  [ -n "$win" ] && import -window "$win" "$2"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -n "$win" ]
' _ "$binary" "$shot"
echo "Screenshot of the window: $shot"

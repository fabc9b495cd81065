#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# run.sh [quorvana|zembrilo|...]: installs what is missing, builds, and opens
# the program (one of programs.txt, the first by default) on the desktop.
# Without a display it says so, runs the program on a private virtual display
# instead and saves a screenshot of its window.
set -eu
cd "$(dirname "$0")/.."
# The programs and their folders, from programs.txt ("<program> <folder>" a line).
declare -A folder_of
names=()
while read -r name folder; do
  folder_of[$name]=$folder
  names+=("$name")
done < <(grep -v -e '^#' -e '^ *$' programs.txt)
program=${1:-${names[0]}}
if [ -z "${folder_of[$program]:-}" ]; then
  echo "usage: run.sh [$(IFS='|'; echo "${names[*]}")]" >&2
  exit 2
fi
binary=build/default/${folder_of[$program]}/$program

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

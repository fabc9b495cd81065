#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# with-engines.sh COMMAND [ARGS...]: runs COMMAND where the three browser
# engines can run: a private PulseAudio whose only output is a null sink
# (Firefox runs its audio clock only with a sound output; WebKitGTK plays
# through it too), its runtime folder private and removed with it, and a
# private Xvfb (tests/blackbox/with-xvfb.sh) large enough for a phone's
# 390 × 844 at 3 device pixels a CSS pixel, which WebKitGTK's window needs,
# with a private D-Bus session bus on it. Every process started under it is
# gone when it ends: what still runs then (a browser whose driver ended, a
# service the bus started) is ended and named on standard error.
set -u
here=$(cd "$(dirname "$0")" && pwd)
runtime=$(mktemp -d /tmp/with-engines.XXXXXX)
pulse=""

# The mark in the environment of every process started from here, which a
# process keeps when its parent ends or it starts a session of its own.
export WITH_ENGINES_RUN=$runtime
marked() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] && grep -qsxz "WITH_ENGINES_RUN=$runtime" "$environ" && echo "$pid"
  done
}
end_leftovers() {
  local left
  left=$(marked)
  [ -n "$left" ] || return 0
  echo "with-engines: still running at the end, ended:" >&2
  # shellcheck disable=SC2086
  ps -o pid=,args= -p "$(echo $left | tr ' ' ,)" >&2
  # shellcheck disable=SC2086
  kill $left 2>/dev/null
  for _ in $(seq 20); do
    left=$(marked)
    [ -n "$left" ] || return 0
    sleep 0.1
  done
  # shellcheck disable=SC2086
  kill -KILL $left 2>/dev/null
}
cleanup() {
  if [ -n "$pulse" ]; then
    kill "$pulse" 2>/dev/null
    wait "$pulse" 2>/dev/null
  fi
  end_leftovers
  rm -rf "$runtime"
}
trap cleanup EXIT

export PULSE_RUNTIME_PATH=$runtime PULSE_STATE_PATH=$runtime PULSE_SERVER=unix:$runtime/native
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no --log-target=stderr \
  --log-level=error -L module-null-sink -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
  2>"$runtime/pulse.log" &
pulse=$!
for _ in $(seq 50); do
  [ -S "$runtime/native" ] && break
  sleep 0.1
done
[ -S "$runtime/native" ] || { echo "with-engines: PulseAudio did not start:" >&2; cat "$runtime/pulse.log" >&2; exit 1; }

# A private session bus as well: WebKitGTK's processes look for one, and say
# so on standard error at every page without it.
XVFB_SCREEN=${XVFB_SCREEN:-2600x2600x24} "$here/../blackbox/with-xvfb.sh" dbus-run-session -- "$@"

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# with-xvfb.sh COMMAND [ARGS...]: runs COMMAND with DISPLAY set to a private
# Xvfb (1024x768, 24-bit, 96 dpi) that lives exactly as long as the command.
# XVFB_SCREEN=WxHxD overrides the screen.
#
# WITH_DESKTOP puts a desktop on that Xvfb first, ended with it:
#   xfwm4   a real X11 window manager (with a private D-Bus session bus);
#   weston  a Wayland compositor, drawing through its x11 backend into the
#           Xvfb root window at (0, 0), WAYLAND_DISPLAY and XDG_RUNTIME_DIR
#           private and set for COMMAND (DISPLAY stays set, so COMMAND can
#           take screenshots and send input through the Xvfb). WESTON_SCALE
#           gives its output that buffer scale (a high-density screen), the
#           output still filling the Xvfb screen.
# Programs started by COMMAND get no session bus unless xfwm4's is there, so
# nothing starts a D-Bus daemon of its own that would outlive the test.
# A test in Python finds the driver of the programs' windows (xdriver), its
# runner (scenarios) and the Wine set-up on PYTHONPATH (tests/support/python).
set -u
screen=${XVFB_SCREEN:-1024x768x24}
desktop=${WITH_DESKTOP:-}
pids=()
cleanup_paths=()
cleanup() {
  # Last started, first ended; each by its PID ("wait:PID": ends by itself once the later ones have).
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    case "${pids[i]}" in
      wait:*) wait "${pids[i]#wait:}" 2>/dev/null ;;
      *)
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
        ;;
    esac
  done
  [ ${#cleanup_paths[@]} -eq 0 ] || rm -rf "${cleanup_paths[@]}"
}
trap cleanup EXIT

width=${screen%%x*}
rest=${screen#*x}
height=${rest%%x*}
depth=${rest#*x}
xvfb_screen=$screen
if [ "$desktop" = weston ]; then
  # One column more than weston's window, where the pointer waits while weston
  # starts: weston takes the pointer into its output only on an enter event,
  # and one sent while its output is still being set up is lost, after which
  # it ignores every move. From that column, the first move into its window
  # enters it once weston is ready.
  xvfb_screen="$((width + 1))x${height}x${depth}"
fi

fifo=$(mktemp -u /tmp/xvfb-fd.XXXXXX)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "$xvfb_screen" -dpi 96 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
pids+=($!)
read -r -t 20 display_number <"$fifo"
rm -f "$fifo"
if [ -z "${display_number:-}" ]; then
  echo "with-xvfb: Xvfb did not start" >&2
  exit 1
fi
export DISPLAY=":$display_number"
here=$(cd "$(dirname "$0")" && pwd)
export PYTHONPATH="$here/../support/python${PYTHONPATH:+:$PYTHONPATH}"
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/with-xvfb-no-session-bus"

wait_for() {  # wait_for WHAT SECONDS TEST-COMMAND...
  local what=$1 tenths=$(($2 * 10))
  shift 2
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  echo "with-xvfb: $what did not start" >&2
  exit 1
}

case "$desktop" in
  "") ;;
  xfwm4)
    # dbus-run-session ends its bus when its child, xfwm4, ends.
    info=$(mktemp /tmp/with-xvfb-wm.XXXXXX)
    cleanup_paths+=("$info")
    NO_AT_BRIDGE=1 GTK_A11Y=none dbus-run-session -- \
      sh -c 'echo "$$ $DBUS_SESSION_BUS_ADDRESS" >"$0"; exec xfwm4 --compositor=off' "$info" >/dev/null 2>&1 &
    session_pid=$!
    wait_for "xfwm4" 20 test -s "$info"
    read -r wm_pid bus <"$info"
    pids+=("wait:$session_pid" "$wm_pid")
    export DBUS_SESSION_BUS_ADDRESS="$bus"
    wait_for "xfwm4" 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
    ;;
  weston)
    runtime=$(mktemp -d /tmp/with-xvfb-xdg.XXXXXX)
    cleanup_paths+=("$runtime")
    config="$runtime/weston.ini"
    # A plain background and no panel, so screenshots show only the programs.
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff204060\npanel-position=none\n' >"$config"
    xdotool mousemove "$width" 0
    XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so --use-pixman --socket=wayland-test \
      --config="$config" --width="$((width / ${WESTON_SCALE:-1}))" --height="$((height / ${WESTON_SCALE:-1}))" \
      ${WESTON_SCALE:+--scale="$WESTON_SCALE"} \
      >"$runtime/weston.log" 2>&1 &
    pids+=($!)
    wait_for "weston" 20 test -S "$runtime/wayland-test"
    export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test
    ;;
  *)
    echo "with-xvfb: unknown desktop $desktop" >&2
    exit 1
    ;;
esac

"$@"

#!/bin/bash
# with-xvfb.sh COMMAND [ARGS...]: runs COMMAND with DISPLAY set to a private
# Xvfb (1024x768, 24-bit, 96 dpi) that lives exactly as long as the command.
# XVFB_SCREEN=WxHxD overrides the screen.
set -u
screen=${XVFB_SCREEN:-1024x768x24}
fifo=$(mktemp -u /tmp/xvfb-fd.XXXXXX)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 display_number <"$fifo"
rm -f "$fifo"
if [ -z "${display_number:-}" ]; then
  echo "with-xvfb: Xvfb did not start" >&2
  kill "$xvfb_pid" 2>/dev/null
  exit 1
fi
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null' EXIT
DISPLAY=":$display_number" "$@"

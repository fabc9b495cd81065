#!/bin/bash
# web_pages.sh <build dir of the web preset> [runs]: in headless Chromium,
# each page's load to its first drawn frame against an empty page drawing one
# canvas of the same size (median ratio), the bytes it transfers (page, .js,
# .wasm; not the fonts) against the media it embeds, and its idle CPU.
set -eu
build=$(cd "${1:?usage: web_pages.sh build/web [runs]}" && pwd)
runs=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$build/node_modules/playwright-core/package.json" ] ||
  npm install --prefix "$build" --no-save --no-audit --no-fund --loglevel=error playwright-core@1.56.1

log=$(mktemp)
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$build" >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f "$log"' EXIT
port=""
for _ in $(seq 50); do
  port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the web server did not start" >&2; exit 1; }
BUILD=$build BASE_URL=http://127.0.0.1:$port RUNS=$runs NODE_PATH=$build/node_modules node "$here/web_pages.js"

#!/bin/bash
# run.sh <build dir of the web preset>: serves its site folder on 127.0.0.1
# and runs the browser tests (tests/web/*.test.js) in headless Chromium
# through playwright-core, installed from npm into the build folder.
set -eu
build=$(cd "${1:?usage: run.sh build/web}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
site=$build/site
[ -f "$site/quorvana.html" ] && [ -f "$site/zembrilo.html" ] || { echo "no pages in $site: build the web preset" >&2; exit 1; }

if [ ! -f "$build/node_modules/playwright-core/package.json" ]; then
  npm install --prefix "$build" --no-save --no-audit --no-fund --loglevel=error playwright-core@1.56.1
fi

log=$(mktemp)
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f "$log"' EXIT
port=""
for _ in $(seq 50); do
  port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the web server did not start:" >&2; cat "$log" >&2; exit 1; }

contact=$(sed -n 's/^QUORVANA_CONTACT_EMAIL:STRING=//p' "$build/CMakeCache.txt")
SITE_URL=http://127.0.0.1:$port QUORVANA_CONTACT_EMAIL=$contact NODE_PATH=$build/node_modules \
  node --test "$here"/*.test.js

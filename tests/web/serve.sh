#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# serve.sh <build dir of the web preset> <folder> COMMAND [ARGS...]: runs
# COMMAND with the folder served on 127.0.0.1 (its address in SERVER_URL) by
# static_server.js, which sends the precompressed copies (.br, .gz) as a
# static host does, and the browser drivers (playwright-core for Chromium,
# puppeteer-core for Firefox), installed from npm into the build folder, on
# NODE_PATH. The server lives exactly as long as the command.
set -eu
build=$(cd "${1:?usage: serve.sh BUILD FOLDER COMMAND...}" && pwd)
folder=$(cd "${2:?usage: serve.sh BUILD FOLDER COMMAND...}" && pwd)
shift 2

# Both in one install: npm's --no-save removes what it was not asked for.
drivers=(playwright-core@1.56.1 puppeteer-core@24.43.1)
have=1
for d in "${drivers[@]}"; do
  grep -qs "\"version\": \"${d##*@}\"" "$build/node_modules/${d%@*}/package.json" || have=0
done
if [ $have -eq 0 ]; then
  # Trust what the system trusts (its CA bundle holds any certificate added
  # locally), not only the roots built into Node.js.
  ca=/etc/ssl/certs/ca-certificates.crt
  [ -f "$ca" ] && export npm_config_cafile=$ca
  npm install --prefix "$build" --no-save --no-audit --no-fund --loglevel=error "${drivers[@]}"
fi

log=$(mktemp)
node "$(dirname "$0")/static_server.js" "$folder" >"$log" 2>&1 &
server=$!
# The server ends by the signal: its status is not the command's.
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null || true; rm -f "$log"' EXIT
port=""
for _ in $(seq 50); do
  port=$(sed -n 's/^port \([0-9]*\)$/\1/p' "$log" | head -n 1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the web server did not start:" >&2; cat "$log" >&2; exit 1; }

status=0
SERVER_URL=http://127.0.0.1:$port NODE_PATH=$build/node_modules "$@" || status=$?
exit $status

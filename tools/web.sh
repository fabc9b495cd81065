#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# web.sh: installs what is missing, builds both programs as web pages (the
# web preset: build/web/site/) and serves them as a static host does, the
# precompressed copies included, on http://127.0.0.1:8000/ (PORT to change
# it) until interrupted.
set -eu
cd "$(dirname "$0")/.."
bash tools/install-deps.sh web
cmake --preset web >/dev/null
cmake --build --preset web
port=${PORT:-8000}
echo "Open http://127.0.0.1:$port/ (quorvana.html, zembrilo.html); Ctrl+C stops the server."
exec node tests/web/static_server.js build/web/site "$port"

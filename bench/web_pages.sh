#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# web_pages.sh <build dir of the web preset> [runs] [site folder]: each page's
# first frame in Chromium, Firefox ESR and WebKitGTK (ENGINES, all three unless
# set; through the browser tests' drivers, tests/web/engines.js), loaded in
# turn with the floor (a trivial emscripten page) and an empty page; then in
# headless Chromium, read through its DevTools protocol, the first frame
# against both, both drawing one canvas of the same size, over alternating
# fresh loads served precompressed by tests/web/static_server.js; the bytes
# each page transfers as sent; its idle CPU. Any build folder of the web
# preset, today's or another's; the site folder is the build's unless given
# (another build's, to compare).
set -eu
build=$(cd "${1:?usage: web_pages.sh build/web [runs] [site]}" && pwd)
runs=${2:-11}
site=$(cd "${3:-$build/site}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$build/bench/floor.html" ] || { echo "no reference pages in $build/bench: build the web preset" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
ln -s "$site" "$root/site"
ln -s "$build/bench" "$root/bench"
RUNS=$runs "$here/../tests/web/with-engines.sh" "$here/../tests/web/serve.sh" "$build" "$root" node "$here/web_pages.js"

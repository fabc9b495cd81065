#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# web_pages.sh <build dir of the web preset> [runs] [site folder]: each page
# against the least its pixels and its code can take (web_limits.js): its
# same-pixels page (the window's first frame as one inline lossless WebP)
# and its code-ready page (the same, compiling the program's .wasm), both
# made first from the live page in the engine and view measured (a
# screenshot of the window's area, cropped and encoded by cwebp -lossless;
# web_references.js); then runs (21 unless given) rounds of alternating
# fresh loads of the three, served precompressed by tests/web/static_server.js:
# window on screen, first tap answered, code ready, bytes; medians, quartiles
# and ratios. Settings (SETTINGS picks some; all unless set): chromium,
# chromium-phone (390 × 844 at 3), chromium-phone-throttled (the same on
# 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip, CPU 4 × slower),
# firefox, webkit (1366 × 768 at 1 unless named phone).
#
# web_pages.sh --floor <build dir of the web preset> [runs] [site folder]:
# each page's first frame in Chromium, Firefox ESR and WebKitGTK (ENGINES,
# all three unless set; through the browser tests' drivers, tests/web/engines.js),
# loaded in turn with the floor (a trivial emscripten page) and an empty page;
# then in headless Chromium, read through its DevTools protocol, the first
# frame against both, both drawing one canvas of the same size, over
# alternating fresh loads (11 unless given); the bytes each page transfers as
# sent; its idle CPU.
#
# Any build folder of the web preset, today's or another's; the site folder
# is the build's unless given (another build's, to compare).
set -eu
floor=0
if [ "${1:-}" = --floor ]; then
  floor=1
  shift
fi
usage="usage: web_pages.sh [--floor] build/web [runs] [site]"
build=$(cd "${1:?$usage}" && pwd)
site=$(cd "${3:-$build/site}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$build/bench/floor.html" ] || { echo "no reference pages in $build/bench: build the web preset" >&2; exit 1; }
facts=$build/tests/support/product_facts.json
[ -f "$facts" ] || { echo "no $facts: build the web preset" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
ln -s "$site" "$root/site"
ln -s "$build/bench" "$root/bench"
mkdir "$root/refs"
if [ $floor -eq 1 ]; then
  RUNS=${2:-11} "$here/../tests/web/with-engines.sh" "$here/../tests/web/serve.sh" "$build" "$root" node "$here/web_pages.js"
else
  RUNS=${2:-21} REFERENCES=$root/refs PRODUCT_FACTS=$facts "$here/../tests/web/with-engines.sh" \
    "$here/../tests/web/serve.sh" "$build" "$root" node "$here/web_limits.js"
fi

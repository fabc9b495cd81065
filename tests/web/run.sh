#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# run.sh <build dir of the web preset> [test file...]: serves its site folder on 127.0.0.1
# and runs the browser tests (tests/web/*.test.js): all of them in headless
# Chromium through playwright-core, and engines.test.js (what a user sees and
# does) also in Firefox ESR through puppeteer-core and in WebKitGTK through
# WebKitWebDriver (ENGINES names the engines it runs in; all three unless set),
# with a private PulseAudio and Xvfb (with-engines.sh); the drivers are
# installed from npm into the build folder. The viewport tests keep
# screenshots in the build's screenshots/.
set -eu
build=$(cd "${1:?usage: run.sh build/web}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
site=$build/site
[ -f "$site/quorvana.html" ] && [ -f "$site/zembrilo.html" ] || { echo "no pages in $site: build the web preset" >&2; exit 1; }

# The products' facts the tests read, printed from this build's descriptions.
facts=$build/tests/support/product_facts.json
[ -f "$facts" ] || { echo "no $facts: build the web preset" >&2; exit 1; }
# The text widths this build lays text out with (a program for node).
widths=$build/tests/support/face_widths.js
[ -f "$widths" ] || { echo "no $widths: build the web preset" >&2; exit 1; }
# Test files named after the build dir run alone; by default, all of them.
shift
tests=("$@")
[ ${#tests[@]} -gt 0 ] || tests=("$here"/*.test.js)
# Screenshots of both pages at each viewport go to the build's screenshots/.
PRODUCT_FACTS=$facts FACE_WIDTHS=$widths SCREENSHOTS=$build/screenshots \
  "$here/with-engines.sh" "$here/serve.sh" "$build" "$site" node --test "${tests[@]}"

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# offline_visits.sh <build dir of the web preset> [runs]: each page's first
# visit on a throttled phone's link in headless Chromium, with its service
# worker and with it blocked, alternating fresh loads served precompressed
# by tests/web/static_server.js; then a second visit and one offline
# (offline_visits.js).
set -eu
build=$(cd "${1:?usage: offline_visits.sh build/web [runs]}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$build/site/quorvana.sw.js" ] || { echo "no pages in $build/site: build the web preset" >&2; exit 1; }
RUNS=${2:-21} "$here/../../tests/web/serve.sh" "$build" "$build/site" node "$here/offline_visits.js"

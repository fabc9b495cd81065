#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# web_compare.sh <build dir of the web preset> <other site folder> [pairs]:
# each page of the build's site against the same page of another site (an
# older build's, say), in pairs of alternating fresh loads served
# precompressed by tests/web/static_server.js: the ratio of when the window
# is on screen and of the program's first frame, with a 95 % interval.
set -eu
build=$(cd "${1:?usage: web_compare.sh build/web OTHER_SITE [pairs]}" && pwd)
other=$(cd "${2:?usage: web_compare.sh build/web OTHER_SITE [pairs]}" && pwd)
runs=${3:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
ln -s "$build/site" "$root/site"
ln -s "$other" "$root/other"
RUNS=$runs "$here/../tests/web/serve.sh" "$build" "$root" node "$here/web_compare.js"

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# web_trace.sh <build dir of the web preset> [runs] [name=site folder...]:
# where each page's time to the window on screen goes in Chromium, from
# Chromium's own trace (web_trace.js), against its same-pixels page, over
# alternating fresh loads served precompressed. Without site folders, the
# build's own site; with several (another build's, say), their pages are
# loaded in turn with the same-pixels page (made from the first site's).
# PROGRAMS, VIEW=WxHxDPR and THROTTLED=1 pick.
set -eu
build=$(cd "${1:?usage: web_trace.sh build/web [runs] [name=site...]}" && pwd)
runs=${2:-11}
shift $(( $# < 2 ? $# : 2 ))
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir "$root/refs"
# shellcheck source=bench/web_sites.sh
. "$here/web_sites.sh"
link_sites "$root" "$build" "$@"
RUNS=$runs SITES="${sites[*]}" REFERENCES=$root/refs "$here/../tests/web/with-engines.sh" \
  "$here/../tests/web/serve.sh" "$build" "$root" node "$here/web_trace.js"

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# web_tap.sh <build dir of the web preset> [runs] [name=site folder...]:
# where the time of each page's first tap goes, from the tap given at the
# first contentful paint to its answer (web_tap.js), in Chromium, Firefox ESR
# and WebKitGTK (ENGINES, all three unless set; the browser tests' drivers),
# over alternating fresh loads served precompressed. Without site folders,
# the build's own site; with several (another build's, say), their pages are
# loaded in turn and compared stage by stage.
set -eu
build=$(cd "${1:?usage: web_tap.sh build/web [runs] [name=site...]}" && pwd)
runs=${2:-11}
shift $(( $# < 2 ? $# : 2 ))
here=$(cd "$(dirname "$0")" && pwd)
facts=$build/tests/support/product_facts.json
[ -f "$facts" ] || { echo "no $facts: build the web preset" >&2; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# shellcheck source=bench/web_sites.sh
. "$here/web_sites.sh"
link_sites "$root" "$build" "$@"
RUNS=$runs SITES="${sites[*]}" PRODUCT_FACTS=$facts "$here/../tests/web/with-engines.sh" \
  "$here/../tests/web/serve.sh" "$build" "$root" node "$here/web_tap.js"

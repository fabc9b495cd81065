#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# web_stages.sh <build dir of the web preset> [runs] [name=site folder...]:
# where each page's start-up time goes, stage by stage (web_stages.js), in
# Chromium, Firefox ESR and WebKitGTK (ENGINES, all three unless set; the
# browser tests' drivers), over alternating fresh loads served precompressed.
# Without site folders, the build's own site; with several (another build's,
# say), their pages are loaded in turn and compared stage by stage. The
# engine's environment passes on (JSC_* options reach WebKit's processes).
set -eu
build=$(cd "${1:?usage: web_stages.sh build/web [runs] [name=site...]}" && pwd)
runs=${2:-11}
shift $(( $# < 2 ? $# : 2 ))
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# shellcheck source=bench/web_sites.sh
. "$here/web_sites.sh"
link_sites "$root" "$build" "$@"
RUNS=$runs SITES="${sites[*]}" "$here/../tests/web/with-engines.sh" "$here/../tests/web/serve.sh" "$build" "$root" \
  node "$here/web_stages.js"

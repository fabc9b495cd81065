#!/bin/bash
# web_pages.sh <build dir of the web preset> [runs]: in headless Chromium,
# each page's load to its first drawn frame against an empty page drawing one
# canvas of the same size (median ratio), the bytes it transfers (page, .js,
# .wasm; not the fonts) against the media it embeds, and its idle CPU.
set -eu
build=$(cd "${1:?usage: web_pages.sh build/web [runs]}" && pwd)
runs=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
BUILD=$build RUNS=$runs "$here/../tests/web/serve.sh" "$build" "$build" node "$here/web_pages.js"

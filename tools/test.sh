#!/bin/bash
# test.sh: installs what is missing, builds, and runs every test: the whole
# suite (unit, media, black-box under Xvfb), the unit tests again under
# AddressSanitizer + UndefinedBehaviorSanitizer, a short fuzzing run, the
# browser pages in headless Chromium and the Windows programs under Wine.
set -eu
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -L unit -j "$jobs"

# The media readers' fuzzers, briefly (what they find is kept under tests/fuzz/regressions/).
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
tests/fuzz/run-fuzzers.sh build/fuzz 10

# The browser pages: both programs compiled to WebAssembly with emscripten,
# served on 127.0.0.1 and driven in headless Chromium (see tests/web/).
cmake --preset web
cmake --build --preset web -j "$jobs"
tests/web/run.sh build/web

# Windows: cross-build quorvana.exe and zembrilo.exe with mingw-w64, check their
# resources and run them under Wine (private prefix and Xvfb; see tests/wine/).
cmake --preset windows
cmake --build --preset windows -j "$jobs"
tests/wine/run.sh build/windows

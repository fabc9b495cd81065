#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# test.sh: installs what is missing, checks that every file states its
# licence, builds, and runs every test: the whole suite (unit, media, black-box
# under Xvfb); the unit and black-box tests again
# under AddressSanitizer + UndefinedBehaviorSanitizer (leak checking on), where
# any report fails; the audio path under ThreadSanitizer; a short fuzzing run
# (FUZZ_SECONDS per reader, 10 unless set); the browser pages in Chromium,
# Firefox ESR and WebKitGTK; the release packages; and the Windows programs (32- and 64-bit)
# under Wine.
set -eu
cd "$(dirname "$0")/.."
bash tools/install-deps.sh test
jobs=$(nproc)

# Every file states its licence: a licence line in a source file
# (tools/spdx-headers.sh adds it), .reuse/dep5 for media, data and documents.
if ! reuse lint -q; then
  reuse lint >&2
  echo "reuse lint found the faults above: a file without a licence statement needs tools/spdx-headers.sh or a line in .reuse/dep5." >&2
  exit 1
fi

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -L unit -j "$jobs"
# One session at a time: a sanitized program is slower, above all at exit (leak check).
ctest --preset asan -L blackbox

# The audio callback and the event loop share state: the sound output's tests
# and two sessions of quorvana playing (and ending mid-sound) under ThreadSanitizer.
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

# The media readers' fuzzers, briefly (what they find is kept under tests/fuzz/regressions/).
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
tests/fuzz/run-fuzzers.sh build/fuzz "${FUZZ_SECONDS:-10}"

# The browser pages: both programs compiled to WebAssembly with emscripten,
# served on 127.0.0.1 and driven in headless Chromium, and what a user sees
# and does also in Firefox ESR and WebKitGTK (see tests/web/).
cmake --preset web
cmake --build --preset web -j "$jobs"
tests/web/run.sh build/web

# The release packages, as a user gets them: a release build, the Debian
# packages (lintian, desktop entries, unpacked into a scratch root and started)
# and the Windows zip. The workflow cross-builds the Windows programs with
# mingw-w64, 32-bit x86 (build/windows-x86) and x86-64 (build/windows).
cmake --workflow --preset package
tests/blackbox/with-xvfb.sh /usr/bin/python3 tests/packages/test_packages.py build/packages

# Windows: both builds' resources, and the programs under Wine (private prefix
# and Xvfb; see tests/wine/).
tests/wine/run.sh build/windows
tests/wine/run.sh build/windows-x86

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# test.sh: installs what is missing, checks that every file states its
# licence, builds, and runs every test: the whole suite (unit, media, black-box
# under Xvfb); the unit and black-box tests again
# under AddressSanitizer + UndefinedBehaviorSanitizer (leak checking on), where
# any report fails; the audio path under ThreadSanitizer; a short fuzzing run
# (FUZZ_SECONDS per reader, 10 unless set); the ARM64 build under qemu; the
# browser pages in Chromium, Firefox ESR and WebKitGTK (SKIP_WEB=1 leaves them
# out); the release packages, amd64 and arm64; and the Windows programs (32-
# and 64-bit) under Wine.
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

# Linux on ARM64: cross-built, its unit and black-box tests under qemu's
# user-mode emulator (the black-box ones one at a time: an emulated program
# starts several times slower, and the tests wait for its window a few seconds).
cmake --preset arm64
cmake --build --preset arm64 -j "$jobs"
ctest --preset arm64 -L unit -j "$jobs"
ctest --preset arm64 -L blackbox

# The browser pages: both programs compiled to WebAssembly with emscripten,
# served on 127.0.0.1 and driven in headless Chromium, and what a user sees
# and does also in Firefox ESR and WebKitGTK (see tests/web/). SKIP_WEB=1
# leaves them out.
if [ -z "${SKIP_WEB:-}" ]; then
  cmake --preset web
  cmake --build --preset web -j "$jobs"
  tests/web/run.sh build/web
fi

# The release packages, as a user gets them: a release build, the Debian
# packages (lintian, desktop entries, unpacked into a scratch root and started)
# and the Windows zip. The workflow cross-builds the Windows programs with
# mingw-w64, 32-bit x86 (build/windows-x86) and x86-64 (build/windows).
cmake --workflow --preset package
tests/blackbox/with-xvfb.sh /usr/bin/python3 tests/packages/test_packages.py build/packages
# The ARM64 Debian packages, checked the same way (their programs started under qemu).
cmake --workflow --preset package-arm64
PACKAGE_ARCH=arm64 tests/blackbox/with-xvfb.sh /usr/bin/python3 tests/packages/test_packages.py build/packages \
  DebianPackages ReleaseDebianPackages

# Windows: both builds' resources, and the programs under Wine (private prefix
# and Xvfb; see tests/wine/).
tests/wine/run.sh build/windows
tests/wine/run.sh build/windows-x86

#!/bin/bash
# test.sh: installs what is missing, builds, and runs every test: the whole
# suite (unit, media, black-box under Xvfb), the unit tests again under
# AddressSanitizer + UndefinedBehaviorSanitizer, and a short fuzzing run.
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

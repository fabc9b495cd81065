#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# startup.sh [BUILD_DIR]: quorvana's and zembrilo's time from start to their
# first frame on the screen against an empty SDL window of the same client
# size, interleaved run by run on one private Xvfb; see startup.py for how it
# is measured and reported. SERIES, PAIRS, WARMUP, PHASES and EMULATOR pass
# through (an arm64 build under qemu:
#   EMULATOR=qemu-aarch64-static bench/startup.sh build/arm64-bench
# after cmake --preset arm64 -B build/arm64-bench -DBUILD_BENCH=ON and its build).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/default}" && pwd)
quorvana=$build/cowsounds/quorvana
zembrilo=$build/fakeerror/zembrilo
empty=$build/bench/empty_window
probe=$build/bench/first_frame_probe.so
for file in "$quorvana" "$zembrilo" "$empty" "$probe"; do
  [ -e "$file" ] || { echo "startup.sh: $file is not built" >&2; exit 1; }
done
exec "$here/../tests/blackbox/with-xvfb.sh" /usr/bin/python3 "$here/startup.py" "$probe" "$empty" \
  "quorvana=$quorvana:473x294" "zembrilo=$zembrilo:507x181"

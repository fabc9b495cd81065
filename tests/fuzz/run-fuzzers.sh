#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# Runs each media reader's fuzzer (the readers of readers.txt, each with its
# own -max_len) for a short time from its seed corpus (tests/fuzz/corpus/<reader>/).
# Any crashing, leaking or hanging input is kept in tests/fuzz/regressions/<reader>/,
# which the unit tests replay. Exit status 1 when something was found.
# Usage: tests/fuzz/run-fuzzers.sh <build-dir> <seconds-per-fuzzer>
set -eu
if [ $# -ne 2 ]; then
  echo "usage: $0 <build-dir> <seconds-per-fuzzer>" >&2
  exit 2
fi
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
found=0
while read -r reader max_len; do
  fuzzer=$(find "$build" -type f -name "fuzz_$reader" -perm -u+x | head -n 1)
  if [ -z "$fuzzer" ]; then
    echo "fuzz_$reader not found under $build (configure with CXX=clang++ -DBUILD_FUZZERS=ON)" >&2
    exit 2
  fi
  mkdir -p "$work/$reader/corpus" "$work/$reader/artifacts"
  if [ -d "$here/corpus/$reader" ]; then cp "$here/corpus/$reader/"* "$work/$reader/corpus/"; fi
  echo "== fuzz_$reader for $seconds s, inputs up to $max_len bytes"
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$work/$reader/artifacts/" "$work/$reader/corpus" </dev/null 2>"$work/$reader/log" || true
  grep -E '^(stat::number_of_executed_units|stat::new_units_added)|^==.*ERROR|^SUMMARY' "$work/$reader/log" || true
  for artifact in "$work/$reader/artifacts/"*; do
    [ -f "$artifact" ] || continue
    mkdir -p "$here/regressions/$reader"
    cp "$artifact" "$here/regressions/$reader/"
    echo "kept $(basename "$artifact") in tests/fuzz/regressions/$reader/ (log: see above)"
    tail -n 40 "$work/$reader/log"
    found=1
  done
done < <(grep -E '^[a-z_]+ [0-9]+$' "$here/readers.txt")
exit $found

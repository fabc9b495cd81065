#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# sanitizer-reports.sh COMMAND [ARGS...]: runs COMMAND (a test that starts
# sanitized programs) with every sanitizer report written to a private folder
# instead of stderr, and fails when any report was written, whatever the
# test's own verdict: a report from a program the test killed, or one whose
# exit code the test expected to be non-zero, still fails the run.
# The caller's ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS and TSAN_OPTIONS are
# kept (suppressions, for instance); log_path is added to each.
set -u
reports=$(mktemp -d /tmp/sanitizer-reports.XXXXXX)
trap 'rm -rf "$reports"' EXIT
for var in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS TSAN_OPTIONS; do
  export "$var=${!var:+${!var}:}log_path=$reports/report"
done
"$@"
status=$?
found=0
for report in "$reports"/report*; do
  [ -s "$report" ] || continue
  echo "== sanitizer report ${report##*/}:" >&2
  cat "$report" >&2
  found=1
done
if [ $found -ne 0 ]; then
  echo "sanitizer-reports: a sanitized program reported a fault (test status was $status)" >&2
  exit 1
fi
exit $status

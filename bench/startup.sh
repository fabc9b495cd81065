#!/bin/bash
# startup.sh [BUILD_DIR]: quorvana's time from start to its first drawn frame
# against an empty SDL window of the same size (bench/empty_window), measured
# with hyperfine in one run on a private Xvfb, and their ratio. quorvana ends
# right after its first frame because FORMS_EXIT_AFTER_FIRST_FRAME=1.
# RUNS (default 40) sets the number of timed runs of each.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/default}" && pwd)
quorvana=$build/cowsounds/quorvana
empty=$build/bench/empty_window
for program in "$quorvana" "$empty"; do
  [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 1; }
done

json=$(mktemp /tmp/startup.XXXXXX.json)
trap 'rm -f "$json"' EXIT
FORMS_EXIT_AFTER_FIRST_FRAME=1 "$here/../tests/blackbox/with-xvfb.sh" \
  hyperfine -N --warmup 5 --runs "${RUNS:-40}" --export-json "$json" \
  --command-name quorvana "$quorvana" --command-name empty_window "$empty"

/usr/bin/python3 - "$json" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
q, e = results["quorvana"], results["empty_window"]
print(f"\nstart to first frame: quorvana {1000 * q['mean']:.1f} ms (median {1000 * q['median']:.1f}), "
      f"empty window {1000 * e['mean']:.1f} ms (median {1000 * e['median']:.1f})")
print(f"ratio quorvana / empty window: mean {q['mean'] / e['mean']:.2f}, median {q['median'] / e['median']:.2f}, "
      f"best {q['min'] / e['min']:.2f}")
PY

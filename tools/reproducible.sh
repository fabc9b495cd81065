#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
#
# reproducible.sh [--web] [COMMIT]: builds the release packages of one commit
# (HEAD unless given) twice, from two clones in folders of different names and
# depths, and compares the SHA-256 of every file each leaves in build/packages
# (with --web, each clone builds the web site first, so its archive is
# compared too). Prints the checksums; exits 1 naming the files that differ,
# and then keeps both clones for a closer look.
# Only committed work is built. Needs what `tools/install-deps.sh package`
# installs (and `web` for --web).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
web=no
if [ "${1:-}" = "--web" ]; then
  web=yes
  shift
fi
commit=$(git -C "$root" rev-parse "${1:-HEAD}")
work=$(mktemp -d "${TMPDIR:-/tmp}/reproducible.XXXXXX")

# build_packages DIR: a clone of the commit in DIR, its packages, their checksums in DIR.sha256.
build_packages() {
  local dir=$1
  git clone -q --no-checkout "$root" "$dir"
  git -C "$dir" checkout -q "$commit"
  (
    cd "$dir"
    if [ "$web" = yes ]; then
      cmake --preset web >/dev/null && cmake --build --preset web >/dev/null
    fi
    cmake --workflow --preset package >"$dir.log" 2>&1 || {
      tail -n 30 "$dir.log" >&2
      exit 1
    }
    cd build/packages && find . -maxdepth 1 -type f -printf '%f\n' | sort | xargs sha256sum -- >"$dir.sha256"
  )
}

echo "Building $commit twice (in $work)..."
build_packages "$work/first"
build_packages "$work/other/second-clone"
cat "$work/first.sha256"
if cmp -s "$work/first.sha256" "$work/other/second-clone.sha256"; then
  echo "Reproducible: both builds gave the same bytes."
  rm -rf "$work"
else
  echo "NOT reproducible: these files differ between the two builds:" >&2
  diff "$work/first.sha256" "$work/other/second-clone.sha256" >&2 || true
  echo "Both builds are kept in $work." >&2
  exit 1
fi

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
#
# reproducible.sh [--web] [COMMIT]: builds the release packages of one commit
# (HEAD unless given) twice, in folders of different names and depths: once
# from a clone, once from `git archive` output (a tree without git, as a source
# tarball gives it), and compares the SHA-256 of every file each leaves in
# build/packages (with --web, each tree builds the web site first, so its
# archive is compared too). Prints the checksums; exits 1 naming the files
# that differ, and then keeps both trees for a closer look.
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

# build_packages clone|archive DIR: the commit in DIR (a clone, or `git
# archive` output without git), its packages, their checksums in DIR.sha256.
build_packages() {
  local how=$1 dir=$2
  if [ "$how" = clone ]; then
    git clone -q --no-checkout "$root" "$dir"
    git -C "$dir" checkout -q "$commit"
  else
    mkdir -p "$dir"
    git -C "$root" archive "$commit" | tar -x -C "$dir"
  fi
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

echo "Building $commit twice, from a clone and from git archive output (in $work)..."
build_packages clone "$work/first"
build_packages archive "$work/other/second-archive"
cat "$work/first.sha256"
if cmp -s "$work/first.sha256" "$work/other/second-archive.sha256"; then
  echo "Reproducible: the clone and the tree without git gave the same bytes."
  rm -rf "$work"
else
  echo "NOT reproducible: these files differ between the two builds:" >&2
  diff "$work/first.sha256" "$work/other/second-archive.sha256" >&2 || true
  echo "Both builds are kept in $work." >&2
  exit 1
fi

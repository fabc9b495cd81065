# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
# Sourced by the web benches that load several sites in turn.
# link_sites ROOT BUILD [name=site folder...]: links each site folder into
# ROOT (the folder served) under its name, the build's own site ("site")
# when none is given, and sets `sites` to the name=folder pairs of SITES.
link_sites() {
  local root=$1 build=$2 pair name
  shift 2
  [ $# -gt 0 ] || set -- "site=$build/site"
  sites=()
  for pair in "$@"; do
    name=${pair%%=*}
    ln -s "$(cd "${pair#*=}" && pwd)" "$root/$name"
    sites+=("$name=$name")
  done
}

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
#
# spdx-headers.sh [FILE...]: gives each source file (by default every file git
# tracks) the two licence lines of the project, in the comment syntax of its
# type, at the top (after a "#!" line, an XML declaration or a doctype). A file
# that already names its licence is left alone, so running it again changes
# nothing. Files of other types (media, test data, documents) are left as they
# are; .reuse/dep5 states their licence. `reuse lint` checks the result.
set -eu
cd "$(dirname "$0")/.."

holder="2026 The quorvana and zembrilo developers"
licence="MIT"
# Split so that this script is not read as declaring a licence of its own here.
tag_copyright="SPDX-File""CopyrightText"
tag_licence="SPDX-License-""Identifier"

# comment_style FILE: how the file's type writes a one-line comment ("PREFIX|SUFFIX"),
# nothing for a type left to .reuse/dep5.
comment_style() {
  case "$1" in
    *.cpp | *.h | *.c | *.js | *.rc) echo "// |" ;;
    *.html | *.html.in | *.xml | *.xml.in | *.manifest | *.manifest.in) echo "<!-- | -->" ;;
    *.6) echo '.\" |' ;;
    *.py | *.sh | *.cmake | *CMakeLists.txt | *.supp | *.desktop | */readers.txt) echo "# |" ;;
    .gitignore | */.gitignore | .clang-format | .ci/run) echo "# |" ;;
    *) ;;
  esac
}

# first_line_stays FILE: whether the header goes below the first line.
first_line_stays() {
  head -n 1 "$1" | grep -qiE '^(#!|<\?xml|<!doctype)'
}

add_header() {
  local file=$1 style prefix suffix tmp
  style=$(comment_style "$file")
  [ -n "$style" ] || return 0
  head -n 10 "$file" | grep -q "$tag_licence" && return 0
  prefix=${style%%|*}
  suffix=${style#*|}
  tmp=$(mktemp)
  {
    if first_line_stays "$file"; then head -n 1 "$file"; fi
    printf '%s%s: %s%s\n' "$prefix" "$tag_copyright" "$holder" "$suffix"
    printf '%s%s: %s%s\n' "$prefix" "$tag_licence" "$licence" "$suffix"
    if first_line_stays "$file"; then tail -n +2 "$file"; else cat "$file"; fi
  } >"$tmp"
  cat "$tmp" >"$file" # keeps the file's mode (scripts stay executable)
  rm -f "$tmp"
  echo "$file"
}

if [ $# -eq 0 ]; then
  mapfile -t files < <(git ls-files)
else
  files=("$@")
fi
for f in "${files[@]}"; do
  [ -f "$f" ] && [ ! -L "$f" ] && add_header "$f"
done
exit 0

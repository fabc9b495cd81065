#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Fails when a file includes a header of a library its target does not link.

    check_includes.py INCLUDE_MAP

INCLUDE_MAP is written by the build (write_include_map in
cmake/LibraryHeaders.cmake): a line per target, "name|source dir|sources|
include dirs|headers root". Each library's headers are known by the path they
are included by ("forms/model/window.h"), under its headers root. A target's
files, its sources and its own headers, may include such a path only when the
headers root of the library holding it is among the target's include
directories, which is when the target links that library.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]+)[>"]', re.M)
CODE = (".c", ".cc", ".cpp", ".h", ".hpp")


def read_map(path):
    targets = []
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            name, source_dir, sources, includes, root = line.rstrip("\n").split("|")
            targets.append({
                "name": name,
                "source_dir": source_dir,
                "sources": [s for s in sources.split(";") if s],
                "includes": {os.path.realpath(i) for i in includes.split(";") if i},
                "root": root,
            })
    return targets


def headers_under(root):
    """{path as included: the file} for the headers a library hands on."""
    found = {}
    for folder, _, files in os.walk(root):
        for f in files:
            link = os.path.join(folder, f)
            found[os.path.relpath(link, root)] = os.path.realpath(link)
    return found


def files_of(target):
    files = [s if os.path.isabs(s) else os.path.join(target["source_dir"], s) for s in target["sources"]]
    if target["root"]:
        files += headers_under(target["root"]).values()
    return [f for f in files if f.endswith(CODE) and os.path.isfile(f)]


def faults(targets):
    holder = {}
    for t in targets:
        if t["root"]:
            for path in headers_under(t["root"]):
                holder[path] = t
    found = set()
    for t in targets:
        for f in files_of(t):
            with open(f, encoding="utf-8", errors="replace") as source:
                included = INCLUDE.findall(source.read())
            for path in included:
                library = holder.get(path)
                if library is None or library is t or os.path.realpath(library["root"]) in t["includes"]:
                    continue
                found.add(f"{f}: includes {path} of {library['name']}, which {t['name']} does not link")
    return sorted(found)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    targets = read_map(sys.argv[1])
    wrong = faults(targets)
    for line in wrong:
        print(line)
    if wrong:
        print(f"FAIL: {len(wrong)} include(s) of a library the target does not link")
        return 1
    libraries = sum(1 for t in targets if t["root"])
    print(f"PASS: every file of {len(targets)} targets includes only the {libraries} libraries' headers they link")
    return 0


if __name__ == "__main__":
    sys.exit(main())

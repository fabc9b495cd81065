#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Fails when a file includes a header of a library its target does not link,
when a layer's include folders reach a library its layer may not, and when a
test of the runtime includes a program's code.

    check_includes.py INCLUDE_MAP

INCLUDE_MAP is written by the build (write_include_map in
cmake/LibraryHeaders.cmake): a line per target, "name|source dir|sources|
include dirs|headers root". Each library's headers are known by the path they
are included by ("forms/model/window.h"), under its headers root. A target's
files, its sources and its own headers, may include such a path only when the
headers root of the library holding it is among the target's include
directories, which is when the target links that library.

The order of the layers is LAYERS below: each library of the runtime and the
programs with the libraries whose headers it may reach. A layer whose include
folders hold another library's headers (linked, or a folder added by hand) is
a fault unless LAYERS allows it; a forms_* library LAYERS does not name is one
too, so a new layer is placed here.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]+)[>"]', re.M)
CODE = (".c", ".cc", ".cpp", ".h", ".hpp")

_BACKEND = {"forms_base", "forms_look"}
LAYERS = {
    "forms_base": set(),
    "forms_decoders": {"forms_base"},
    "forms_look": {"forms_base"},
    "forms_model": {"forms_base"},
    "forms_classic": {"forms_base", "forms_model", "forms_look"},
    "forms_host": {"forms_base", "forms_model", "forms_classic"},
    "forms_application": {"forms_base", "forms_model", "forms_classic", "forms_host", "forms_look"},
    "forms_sdl": _BACKEND,
    "forms_win32": _BACKEND,
    "forms_web": _BACKEND | {"forms_web_text"},
    "forms_web_text": set(),
    "cowsounds_readers": {"forms_base", "forms_decoders"},
    "cowsounds_lib": {"cowsounds_readers", "forms_base", "forms_decoders", "forms_model", "forms_classic",
                      "forms_host", "quorvana_media"},
    "fakeerror_lib": {"forms_base", "forms_decoders", "forms_model", "forms_classic", "forms_host",
                      "forms_application", "zembrilo_media"},
}
# Tests of the runtime include none of the programs' code.
RUNTIME_TESTS = os.path.join("tests", "unit", "forms") + os.sep
PROGRAM_CODE = ("cowsounds/", "fakeerror/")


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


def layer_faults(targets):
    """Layers whose include folders reach a library their layer may not."""
    by_root = {os.path.realpath(t["root"]): t["name"] for t in targets if t["root"]}
    found = []
    for t in targets:
        name = t["name"]
        if name not in LAYERS:
            if name.startswith("forms_") and t["root"]:
                found.append(f"{name}: a library of the runtime with no place among the layers (LAYERS)")
            continue
        for folder in sorted(t["includes"]):
            reached = by_root.get(folder)
            if reached is not None and reached != name and reached not in LAYERS[name]:
                found.append(f"{name}: its include folders reach {reached}, which its layer may not")
    return found


def runtime_test_faults(targets):
    """Runtime tests that include a program's header."""
    found = set()
    for t in targets:
        for f in files_of(t):
            if RUNTIME_TESTS not in f:
                continue
            with open(f, encoding="utf-8", errors="replace") as source:
                for path in INCLUDE.findall(source.read()):
                    if path.startswith(PROGRAM_CODE):
                        found.add(f"{f}: a test of the runtime includes {path}, a program's code")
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
    layers = layer_faults(targets) + runtime_test_faults(targets)
    for line in layers:
        print(line)
    if layers:
        print(f"FAIL: {len(layers)} break(s) of the order of the layers")
    if wrong or layers:
        return 1
    libraries = sum(1 for t in targets if t["root"])
    print(f"PASS: every file of {len(targets)} targets includes only the {libraries} libraries' headers they link")
    return 0


if __name__ == "__main__":
    sys.exit(main())

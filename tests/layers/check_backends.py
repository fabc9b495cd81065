#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Holds each backend's list of services to its code.

    check_backends.py SOURCE_DIR

Every backend's platform header (forms/<backend>/<backend>_platform.h) heads
its comment with the services of the seam (Platform and the TextMetrics it
is), each "[X] name" (implemented: the backend's class overrides it) or
"[ ] name" (left to the common fallback: the backend does not override it,
and the seam gives it a body). Fails on a service missing from a list or
listed twice, a name that is no service, an [X] the backend does not
override, an [ ] it does, and an [ ] with no fallback to leave it to.
"""
import os
import re
import sys

BACKENDS = ("sdl", "win32", "web")
# A parameter list may hold an empty brace default ("= {}") and a function type ("std::function<void()>").
VIRTUAL = re.compile(r"virtual\s+[\w:<>,\s&*]+?\b(\w+)\s*\(((?:[^;{}]|\{\})*?)\)\s*(const\s*)?(=\s*0\s*;|\{)", re.S)
OVERRIDE = re.compile(r"\b(\w+)\s*\(((?:[^;{}()]|\(\))*)\)\s*(const\s*)?override\b")
ITEM = re.compile(r"\[( |X)\] (\w+)")


def class_body(text, name):
    start = text.index(f"class {name} ")
    open_at = text.index("{", start)
    depth = 0
    for i in range(open_at, len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return text[open_at:i]
    raise ValueError(f"class {name} does not end")


def services(platform_h):
    """{service: whether the seam gives it a body (a common fallback)}."""
    text = open(platform_h, encoding="utf-8").read()
    found = {}
    for cls in ("TextMetrics", "Platform"):
        for m in VIRTUAL.finditer(class_body(text, cls)):
            found[m.group(1)] = m.group(4) == "{"
    return found


def listed(header_text):
    """The [X]/[ ] items of the header's leading comment."""
    comment = []
    for line in header_text.splitlines():
        if not line.startswith("//"):
            break
        if line.startswith("//   ["):  # the list's lines, not the prose about it
            comment.append(line)
    return [(mark == "X", name) for mark, name in ITEM.findall("\n".join(comment))]


def faults(source_dir):
    seam = services(os.path.join(source_dir, "forms", "platform.h"))
    found = []
    for backend in BACKENDS:
        header = os.path.join(source_dir, "forms", backend, f"{backend}_platform.h")
        text = open(header, encoding="utf-8").read()
        overridden = {m.group(1) for m in OVERRIDE.finditer(text)}
        items = listed(text)
        names = [name for _, name in items]
        for name in sorted(set(seam) - set(names)):
            found.append(f"{header}: {name} is not in its list of services")
        for implemented, name in items:
            if names.count(name) > 1:
                found.append(f"{header}: {name} is listed {names.count(name)} times")
            elif name not in seam:
                found.append(f"{header}: {name} is no service of the seam")
            elif implemented and name not in overridden:
                found.append(f"{header}: [X] {name}, but the backend does not implement it")
            elif not implemented and name in overridden:
                found.append(f"{header}: [ ] {name}, but the backend implements it")
            elif not implemented and not seam[name]:
                found.append(f"{header}: [ ] {name}, but the seam has no fallback for it")
    return sorted(set(found))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    wrong = faults(sys.argv[1])
    for line in wrong:
        print(line)
    if wrong:
        print(f"FAIL: {len(wrong)} place(s) where a backend's list of services and its code disagree")
        return 1
    print(f"PASS: the lists of services of {len(BACKENDS)} backends say what each implements")
    return 0


if __name__ == "__main__":
    sys.exit(main())

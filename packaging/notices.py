# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Writes the licence files that travel with the Windows programs or the web
site: LICENSE.txt (the project's licence) and THIRD-PARTY-NOTICES.txt, the
copyright and licence of every part of another project that our files carry,
in the words of the files the build machine's Debian packages install.

usage: notices.py windows|web <out dir> [--crlf]"""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]


def program_names():
    """The programs' names, in the order of programs.txt ("<program> <folder>" a line)."""
    lines = (ROOT / "programs.txt").read_text(encoding="utf-8").splitlines()
    return [line.split()[0] for line in lines if line.strip() and not line.startswith("#")]


def joined(names):
    """"a", "a and b", "a, b and c"."""
    return names[0] if len(names) == 1 else ", ".join(names[:-1]) + " and " + names[-1]


PROGRAMS = program_names()

# Each text as the build machine's Debian package installs it: (package, file).
MINGW_COPYRIGHT = ("mingw-w64-common", "/usr/share/doc/mingw-w64-common/copyright")
EMSCRIPTEN_COPYRIGHT = ("emscripten", "/usr/share/doc/emscripten/copyright")
MUSL_COPYRIGHT = ("emscripten", "/usr/share/emscripten/system/lib/libc/musl/COPYRIGHT")
FONTS_COPYRIGHT = ("fonts-liberation", "/usr/share/doc/fonts-liberation/copyright")
GPL2 = ("base-files", "/usr/share/common-licenses/GPL-2")
# Liberation Sans 1.x (Debian 12) is under the GPL version 2 with Red Hat's
# exceptions, in a copyright file of free text: given whole, with the GPL it
# names. 2.x (Debian 13) is under the SIL Open Font License 1.1, in a
# machine-readable copyright file whose fonts' paragraph (Files: *) holds the
# licence in full (the packaging's own licence is not ours to carry).
FONTS_UNDER_GPL = not Path(FONTS_COPYRIGHT[1]).read_text(encoding="utf-8").startswith("Format:")

# Per target: what the files are (for the heading), then per part (what, where
# it is in our files, (Debian package, file), the Files patterns of a Debian
# copyright file to keep, or None for the whole file).
TITLE = {"windows": "the Windows programs", "web": "the web site"}
NOTICES = {
    "windows": [
        ("winpthreads and the mingw-w64 C runtime", f"linked into {joined([p + '.exe' for p in PROGRAMS])}",
         MINGW_COPYRIGHT, ("*", "mingw-w64-crt/", "mingw-w64-libraries/winpthreads/include/",
                           "mingw-w64-libraries/winpthreads/src/", "mingw-w64-libraries/winpthreads/*")),
    ],
    "web": [
        ("musl, emscripten's C library", f"compiled into {joined([p + '.wasm' for p in PROGRAMS])}",
         MUSL_COPYRIGHT, None),
        ("emscripten (its C library, runtime and C++ library support)",
         "compiled into the .wasm files and into the pages, which carry the programs' scripts inline",
         EMSCRIPTEN_COPYRIGHT, ("*",)),
        ("Liberation Sans", "fonts/LiberationSans-Regular.ttf and fonts/LiberationSans-Bold.ttf, and the"
         " subsets of them the pages draw with (the characters each page shows, as WOFF2, renamed Forms Sans"
         f" as modified versions), which {joined([p + '.html' for p in PROGRAMS])} carry inline",
         FONTS_COPYRIGHT, None if FONTS_UNDER_GPL else ("*",)),
    ] + ([("The GNU General Public License version 2, which Liberation Sans's licence names",
           "the licence of the fonts, with the exceptions above", GPL2, None)] if FONTS_UNDER_GPL else []),
}

NOTE = {
    "windows": ("Both programs are" if len(PROGRAMS) == 2 else "Each program is") +
               " also linked with GCC's runtime libraries (libgcc,\n"
               "libstdc++), which the GCC Runtime Library Exception lets us ship\n"
               "under our own licence.\n",
    "web": "",
}


def paragraphs(text):
    return [p for p in text.split("\n\n") if p.strip()]


def field(paragraph, name):
    """A field's value, continuation lines joined."""
    lines, value = paragraph.splitlines(), None
    for line in lines:
        if value is not None:
            if not line.startswith((" ", "\t")):
                break
            value += " " + line.strip()
        elif line.startswith(name + ":"):
            value = line[len(name) + 1:].strip()
    return value


def licence_line(paragraph):
    """The first line of the License field: the licence's short name or expression."""
    return next(line[len("License:"):].strip() for line in paragraph.splitlines() if line.startswith("License:"))


def licence_names(expression):
    names = expression.replace(" or ", "|").replace(" and ", "|").replace(",", "|").split("|")
    return {n.split(" with ")[0].strip() for n in names if n.strip()}


def wanted(files, patterns):
    return any(f == p or (p.endswith("/") and f.startswith(p)) for f in files.split() for p in patterns)


def excerpt(text, patterns):
    """The paragraphs of a machine-readable Debian copyright file for the Files
    we carry, and the licence paragraphs they name."""
    kept, names = [], set()
    for p in paragraphs(text):
        files = field(p, "Files")
        if files is not None and wanted(files, patterns):
            kept.append(p)
            names |= licence_names(licence_line(p))
    kept += [p for p in paragraphs(text) if p.startswith("License:") and licence_line(p) in names]
    return "\n\n".join(kept) + "\n"


def notices(target):
    heading = f"Third-party parts of {joined(PROGRAMS)}: {TITLE[target]}"
    parts = [f"{heading}\n{'=' * len(heading)}\n\n"
             "Our own code, pictures and sounds are under the MIT licence (LICENSE.txt).\n"
             "The files also carry the following parts of other projects, each under\n"
             "its own licence, given in full below.\n\n" + NOTE[target]]
    for what, where, (package, source), patterns in NOTICES[target]:
        text = Path(source).read_text(encoding="utf-8")
        body = text if patterns is None else excerpt(text, patterns)
        origin = f"As Debian's {package} package gives it\n(on a Debian system: {source}):"
        parts.append(f"\n{'-' * 72}\n{what}\n({where})\n{origin}\n{'-' * 72}\n\n{body}")
    return "".join(parts)


def write(path, text, crlf):
    if crlf:
        text = text.replace("\r\n", "\n").replace("\n", "\r\n")
    path.write_bytes(text.encode("utf-8"))


def main():
    target, out = sys.argv[1], Path(sys.argv[2])
    crlf = "--crlf" in sys.argv[3:]
    if target not in NOTICES:
        sys.exit(f"notices.py: unknown target {target!r}, not one of {', '.join(NOTICES)}")
    out.mkdir(parents=True, exist_ok=True)
    write(out / "LICENSE.txt", (ROOT / "LICENSE").read_text(encoding="utf-8"), crlf)
    write(out / "THIRD-PARTY-NOTICES.txt", notices(target), crlf)


if __name__ == "__main__":
    main()

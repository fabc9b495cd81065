#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Writes the horizontal metrics of the faces the pages draw with as C++:
each character's advance and each kerning pair's adjustment (the GPOS 'kern'
feature, as browsers shape it), in font units.

    face_metrics.py OUT.cpp REGULAR_FACE BOLD_FACE
"""
import sys

from fontTools.ttLib import TTFont


def kerning(font):
    """(left glyph, right glyph) -> adjustment, the first subtable that has the pair winning."""
    pairs = {}
    gpos = font["GPOS"].table if "GPOS" in font else None
    if gpos is None:
        return pairs
    lookups = set()
    for record in gpos.FeatureList.FeatureRecord:
        if record.FeatureTag == "kern":
            lookups.update(record.Feature.LookupListIndex)
    for index in sorted(lookups):
        lookup = gpos.LookupList.Lookup[index]
        if lookup.LookupType != 2:
            raise SystemExit(f"kerning lookup {index} is of type {lookup.LookupType}, not pair adjustment")
        for sub in lookup.SubTable:
            firsts = sub.Coverage.glyphs
            if sub.Format == 1:
                for first, pair_set in zip(firsts, sub.PairSet):
                    for record in pair_set.PairValueRecord:
                        value = getattr(record.Value1, "XAdvance", 0) if record.Value1 else 0
                        pairs.setdefault((first, record.SecondGlyph), value)
            elif sub.Format == 2:
                left = sub.ClassDef1.classDefs
                right = sub.ClassDef2.classDefs
                seconds = font.getGlyphOrder()
                for first in firsts:
                    row = sub.Class1Record[left.get(first, 0)]
                    for second in seconds:
                        record = row.Class2Record[right.get(second, 0)]
                        value = getattr(record.Value1, "XAdvance", 0) if record.Value1 else 0
                        if value:
                            pairs.setdefault((first, second), value)
            else:
                raise SystemExit(f"pair adjustment format {sub.Format} is not read")
    return pairs


# Browsers draw the soft hyphen only where a line breaks at it: elsewhere it
# has no width, so it is left out (text holding it is measured by the canvas).
NOT_DRAWN = {0x00AD}
# Browsers shape text a word at a time, so no pair across a space is kerned.
WORD_BREAK = 0x0020


def face(font, name):
    cmap = {code: glyph for code, glyph in font.getBestCmap().items() if code not in NOT_DRAWN}
    advances = sorted((code, font["hmtx"][glyph][0]) for code, glyph in cmap.items())
    by_glyph = {}
    for code, glyph in cmap.items():
        by_glyph.setdefault(glyph, []).append(code)
    kerns = sorted((a, b, value) for (left, right), value in kerning(font).items() if value
                   for a in by_glyph.get(left, ()) for b in by_glyph.get(right, ())
                   if WORD_BREAK not in (a, b))
    lines = [f"constexpr FaceAdvance k{name}Advances[] = {{"]
    lines += [f"    {{0x{code:04X}, {advance}}}," for code, advance in advances]
    lines += ["};", f"constexpr FaceKern k{name}Kerns[] = {{"]
    lines += [f"    {{0x{a:04X}, 0x{b:04X}, {value}}}," for a, b, value in kerns]
    lines += ["};"]
    return lines, font["head"].unitsPerEm


def main():
    out, regular, bold = sys.argv[1:4]
    body, defs = [], []
    for name, path in (("Regular", regular), ("Bold", bold)):
        lines, units = face(TTFont(path), name)
        body += lines
        defs.append(f"const FaceMetrics k{name}Face{{{units}, k{name}Advances, k{name}Kerns}};")
    text = "\n".join([
        "// Written by face_metrics.py from the faces the pages draw with.",
        '#include "forms/web/web_text_width.h"',
        "",
        "namespace forms::web {",
        "",
        "namespace {",
        "",
        *body,
        "",
        "}  // namespace",
        "",
        *defs,
        "",
        "}  // namespace forms::web",
        "",
    ])
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Makes the faces one page carries: each of the two faces subset to the
characters its program can show in it, hinting, kerning and layout tables
kept for those glyphs, as WOFF2, renamed (a modified font may not go by the
original's name).

    page_faces.py FACTS.json PROGRAM OUT_DIR REGULAR BOLD METRICS_REGULAR METRICS_BOLD SCRIPT...

The texts are the program's own, from the build's product facts (its window's
caption, every control's caption in the face its font is drawn in, each
message box's title and text), and the page's own, read from the page's
scripts (SCRIPT...: every literal a `.textContent =` is given, and the
window's caption where it is given `document.title`), which are drawn in the
regular face; and the letters the browsers' hinter measures a face by. A
face none of the texts use is not written. Each kept character's
advance and each kerning pair of them must be the same as in METRICS_REGULAR
and METRICS_BOLD, the faces the program measures its text with
(face_metrics.py): the build stops where they are not. OUT_DIR gets
FormsSans-Regular.woff2 and FormsSans-Bold.woff2, and characters.txt, the
characters of each.
"""
import json
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(Path(__file__).resolve().parent))
import face_metrics  # noqa: E402

FAMILY = "Forms Sans"
# The name records that name the font itself (family, subfamily, unique ID,
# full name, PostScript name, typographic and WWS names, variations prefix).
OWN_NAMES = {1, 3, 4, 6, 16, 17, 18, 20, 21, 22, 25}
ORIGINAL = "Liberation"


def message_boxes(facts):
    """Every message box the facts give: a member with a title and a text."""
    return [v for v in facts.values() if isinstance(v, dict) and {"title", "text"} <= v.keys()]


def program_texts(facts):
    """(regular texts, bold texts) of one program's facts. The window's
    caption is drawn in its bold caption bar, and titles the box its failure
    shows; a message box's title is bold, its text and its button regular."""
    regular, bold = [], [facts["caption"]]
    for control in facts["controls"].values():
        (bold if control["bold"] else regular).append(control["caption"])
    for box in message_boxes(facts):
        bold.append(box["title"])
        regular.append(box["text"])
    return regular, bold


TEXT_CONTENT = re.compile(r"\.textContent\s*=\s*([^;]*);")
LITERAL = re.compile(r"'((?:[^'\\]|\\.)*)'|\"((?:[^\"\\]|\\.)*)\"")


ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|.)")
ESCAPED = {"n": "\n", "r": "\r", "t": "\t"}


def unescaped(literal):
    """A script's string literal as the text it stands for."""
    return ESCAPE.sub(lambda m: chr(int(m[1][1:], 16)) if len(m[1]) == 5 else ESCAPED.get(m[1], m[1]), literal)


def page_texts(scripts, caption):
    """The texts the page's scripts put in its elements themselves."""
    texts = []
    for script in scripts:
        for expression in TEXT_CONTENT.findall(Path(script).read_text(encoding="utf-8")):
            texts += [unescaped(a or b) for a, b in LITERAL.findall(expression)]
            if "document.title" in expression:
                texts.append(caption)
    return texts


# Browsers draw text through FreeType's auto-hinter (light hinting), which
# measures a Latin face's blue zones and stems from the glyphs of these
# characters, those the face has: a face that kept only some of them would
# draw other glyphs another way. Each face keeps them all, so that its glyphs
# are drawn as the whole face's.
HINTER_REFERENCES = "THEZOCQSLU fijkdbh uvxzoescnr pqgjy 0".replace(" ", "")


def characters(texts):
    """The characters a face needs for the texts, the auto-hinter's among them."""
    shown = {ord(c) for text in texts for c in text if ord(c) >= 0x20}
    return sorted(shown | {ord(c) for c in HINTER_REFERENCES}) if shown else []


def subset_face(source, codes):
    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting_tables = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.legacy_kern = True
    options.notdef_outline = True
    # FontForge's time stamp (FFTM) cannot be subset: dropped by name.
    options.drop_tables += ["FFTM"]
    # The source's time stamp, not the build's: the same faces from the same fonts.
    font = TTFont(source, recalcTimestamp=False)
    missing = [c for c in codes if c not in font.getBestCmap()]
    if missing:
        raise SystemExit(f"{source} has no glyph for {', '.join(f'U+{c:04X}' for c in missing)}")
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    rename(font)
    font.flavor = "woff2"
    return font


def rename(font):
    for record in font["name"].names:
        if record.nameID in OWN_NAMES:
            text = record.toUnicode().replace(f"{ORIGINAL} Sans", FAMILY)
            text = text.replace(f"{ORIGINAL}Sans", FAMILY.replace(" ", ""))
            if ORIGINAL in text:
                raise SystemExit(f"name record {record.nameID} still names the original: {text!r}")
            record.string = text


def metrics(font):
    """Each character's advance and each kerning pair's adjustment, by character."""
    cmap = font.getBestCmap()
    advances = {code: font["hmtx"][glyph][0] for code, glyph in cmap.items()}
    by_glyph = {}
    for code, glyph in cmap.items():
        by_glyph.setdefault(glyph, []).append(code)
    kerns = {(a, b): value for (left, right), value in face_metrics.kerning(font).items() if value
             for a in by_glyph.get(left, ()) for b in by_glyph.get(right, ())}
    return advances, kerns


def check_metrics(kept, measured_with, name):
    """The kept glyphs measure as the program's tables say."""
    advances, kerns = metrics(kept)
    whole_advances, whole_kerns = metrics(measured_with)
    codes = set(advances)
    wrong = [f"U+{c:04X} advance {advances[c]} not {whole_advances.get(c)}" for c in codes
             if whole_advances.get(c) != advances[c]]
    wrong += [f"U+{a:04X} U+{b:04X} kerned {kerns.get((a, b), 0)} not {whole_kerns.get((a, b), 0)}"
              for a in codes for b in codes if kerns.get((a, b), 0) != whole_kerns.get((a, b), 0)]
    if wrong:
        raise SystemExit(f"the {name} face of the page does not measure as the program's tables: {wrong[:10]}")


def main():
    facts_file, program, out_dir, regular, bold, metrics_regular, metrics_bold, *scripts = sys.argv[1:]
    facts = json.loads(Path(facts_file).read_text(encoding="utf-8"))[program]
    regular_texts, bold_texts = program_texts(facts)
    regular_texts += page_texts(scripts, facts["caption"])
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    listing = []
    for name, source, measured_with, texts in (("Regular", regular, metrics_regular, regular_texts),
                                               ("Bold", bold, metrics_bold, bold_texts)):
        target = out / f"{FAMILY.replace(' ', '')}-{name}.woff2"
        codes = characters(texts)
        if not codes:
            target.unlink(missing_ok=True)
            continue
        font = subset_face(source, codes)
        check_metrics(font, TTFont(measured_with), name)
        font.save(target)
        listing.append(f"{target.name}: {''.join(map(chr, codes))}\n")
    # What the page's faces hold, one line a face (the build's record of them).
    (out / "characters.txt").write_text("".join(listing), encoding="utf-8")


if __name__ == "__main__":
    main()

# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Screenshots against the stored first frames (tests/blackbox/first_frames/).

The frames are stored once for each way of drawing their text that the tests
meet: the folder itself for Debian 12's FreeType, a subfolder for each other
(freetype-2.13.3/: Debian 13's), each saying in drawn-with.txt what drew it
(architecture, FreeType, SDL_ttf and SDL, as the build names its own in
FIRST_FRAMES_DRAWN_WITH). Drawn as a stored set was, every pixel must be that
set's. Drawn as one was but for the architecture (arm64's SDL rounds the
glyphs' blending otherwise than x86-64's), or as none was, the antialiased edges
of the glyphs may differ, and a pixel may differ only where both hold:
- it is in a text area: a captioned control's rectangle and TEXT_OVERRUN pixels
  around it (a caption longer than its control runs past its end), but not a
  picture inside one;
- the stored or the new pixel is an edge, a blend of ink and paper: a colour
  off the classic look's palette, whose every channel is one of PALETTE_LEVELS.
So a control or a text a pixel off, a wrong colour or a missing text, which all
change pixels from one palette colour to another, still fail. And each text
area's ink (how far its pixels are from its paper, the colour most of it has)
must stay within INK_TOLERANCE of the stored one's: a text gone or added fails
even where its glyphs are thin and have few pixels of full ink. Another FreeType
moves whole glyph pixels (paper to ink), which needs frames of its own
(first_frames.py --write into a new subfolder).
"""

import os

PALETTE_LEVELS = frozenset((0, 128, 192, 255))
TEXT_OVERRUN = (12, 4)  # across, down
INK_TOLERANCE = 0.1
DRAWN_WITH_FILE = "drawn-with.txt"


def drawn_with_here():
    """What draws this build's text, as the build says (None: unknown, compared strictly)."""
    return os.environ.get("FIRST_FRAMES_DRAWN_WITH") or None


def stored_drawn_with(reference_dir):
    path = os.path.join(reference_dir, DRAWN_WITH_FILE)
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read().strip()


def write_drawn_with(reference_dir):
    with open(os.path.join(reference_dir, DRAWN_WITH_FILE), "w", encoding="utf-8") as f:
        f.write((drawn_with_here() or "") + "\n")


def stored_sets(reference_dir):
    """[(folder, what drew it)] of the stored frames: the folder itself first, then its subfolders."""
    folders = [reference_dir] + sorted(os.path.join(reference_dir, d) for d in os.listdir(reference_dir)
                                       if os.path.isdir(os.path.join(reference_dir, d)))
    return [(f, stored_drawn_with(f)) for f in folders if stored_drawn_with(f) is not None]


def choose(reference_dir):
    """(folder of the frames to compare with, strict, why): the set drawn as this build draws, compared
    pixel for pixel; else the one drawn so but on another architecture, or the first, with glyph edges free."""
    here = drawn_with_here()
    sets = stored_sets(reference_dir)
    if here is None or not sets:
        return reference_dir, True, "this build does not say how it draws its text"
    for folder, drawn in sets:
        if drawn == here:
            return folder, True, f"drawn with {here}, as the stored frames"
    _, _, libraries = here.partition("/")
    for folder, drawn in sets:
        if drawn.partition("/")[2] == libraries:
            return folder, False, f"drawn with {here}, the stored frames with {drawn} (another architecture)"
    folder, drawn = sets[0]
    return folder, False, (f"drawn with {here}, which no stored frames are: compared with {drawn}'s "
                           f"(first_frames.py --write into a new subfolder of {reference_dir} stores them)")


def _inside(x, y, rect, margin=(0, 0)):
    left, top, width, height = rect
    across, down = margin
    return left - across <= x < left + width + across and top - down <= y < top + height + down


def _encloses(outer, inner):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and
            inner[0] + inner[2] <= outer[0] + outer[2] and inner[1] + inner[3] <= outer[1] + outer[3])


def text_areas(facts, program):
    """(captioned rectangles, pictures inside them) of the program's controls, in client pixels."""
    controls = facts.data[program]["controls"].values()
    texts = [tuple(c["rect"]) for c in controls if c.get("caption")]
    pictures = [tuple(c["rect"]) for c in controls if not c.get("caption")]
    return texts, [p for p in pictures if any(_encloses(t, p) for t in texts)]


def _in_text(x, y, areas):
    texts, pictures = areas
    return any(_inside(x, y, r, TEXT_OVERRUN) for r in texts) and not any(_inside(x, y, p) for p in pictures)


def _blend(colour):
    return any(channel not in PALETTE_LEVELS for channel in colour)


def _ink(image, rect, pictures):
    """How far the rectangle's pixels (but those of the pictures) are from its paper, summed over the channels."""
    left, top, width, height = rect
    across, down = TEXT_OVERRUN
    pixels = [(x, y) for y in range(max(0, top - down), min(image.height, top + height + down))
              for x in range(max(0, left - across), min(image.width, left + width + across))
              if not any(_inside(x, y, p) for p in pictures)]
    return pixels, lambda paper: sum(abs(a - b) for x, y in pixels for a, b in zip(image.pixel(x, y), paper))


def _paper(image, pixels):
    counts = {}
    for x, y in pixels:
        colour = image.pixel(x, y)
        counts[colour] = counts.get(colour, 0) + 1
    return max(counts, key=counts.get)


def ink_faults(shot, reference, areas):
    """The text areas whose ink differs from the stored frame's by more than INK_TOLERANCE."""
    texts, pictures = areas
    faults = []
    for rect in texts:
        pixels, ink_of = _ink(reference, rect, pictures)
        paper = _paper(reference, pixels)
        stored, new = ink_of(paper), _ink(shot, rect, pictures)[1](paper)
        if abs(new - stored) > INK_TOLERANCE * stored:
            faults.append((rect, stored, new))
    return faults


def difference(shot, reference, areas=None):
    """(count, (x0, y0, x1, y1)) of the pixels that differ and may not, and of the text areas whose ink
    does; (0, None) when none. With areas (text_areas()), a glyph edge in a text area may differ."""
    if (shot.width, shot.height) != (reference.width, reference.height):
        return shot.width * shot.height, (0, 0, shot.width, shot.height)
    if shot.rgb == reference.rgb:
        return 0, None
    count, box = 0, [shot.width, shot.height, 0, 0]
    for i in range(0, len(shot.rgb), 3):
        new, old = shot.rgb[i:i + 3], reference.rgb[i:i + 3]
        if new == old:
            continue
        x, y = (i // 3) % shot.width, (i // 3) // shot.width
        if areas is not None and (_blend(new) or _blend(old)) and _in_text(x, y, areas):
            continue
        count += 1
        box = [min(box[0], x), min(box[1], y), max(box[2], x + 1), max(box[3], y + 1)]
    if areas is not None:
        for (left, top, width, height), _, _ in ink_faults(shot, reference, areas):
            count += 1
            box = [min(box[0], left), min(box[1], top), max(box[2], left + width), max(box[3], top + height)]
    return (count, tuple(box)) if count else (0, None)

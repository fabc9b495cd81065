# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Screenshots against the stored first frames (tests/blackbox/first_frames/).

Where the programs draw their text as the frames were drawn (the same
architecture, FreeType, SDL_ttf and SDL: the build names its own in
FIRST_FRAMES_DRAWN_WITH, the frames theirs in drawn-with.txt), every pixel must
be the stored one. Elsewhere the antialiased edges of the glyphs differ: another
FreeType shapes them a little otherwise, another architecture's SDL rounds
their blending otherwise. There a pixel may differ only where both hold:
- it is in a text area: a captioned control's rectangle and TEXT_OVERRUN pixels
  around it (a caption longer than its control runs past its end), but not a
  picture inside one;
- the stored or the new pixel is an edge, a blend of ink and paper: a colour
  off the classic look's palette, whose every channel is one of PALETTE_LEVELS.
So a control or a text a pixel off, a wrong colour or a missing text, which all
change pixels from one palette colour to another, still fail.
"""

import os

PALETTE_LEVELS = frozenset((0, 128, 192, 255))
TEXT_OVERRUN = (12, 4)  # across, down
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


def strict(reference_dir):
    """Whether every pixel must match: the build draws as the frames were drawn, or cannot say how it draws."""
    here = drawn_with_here()
    return here is None or here == stored_drawn_with(reference_dir)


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


def difference(shot, reference, areas=None):
    """(count, (x0, y0, x1, y1)) of the pixels that differ and may not; (0, None) when none.
    With areas (text_areas()), a glyph edge in a text area may differ."""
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
    return (count, tuple(box)) if count else (0, None)

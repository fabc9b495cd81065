# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""What a sound device gets when a program plays a WAVE file: the tests read
it from SDL's disk audio driver (signed 16-bit little-endian samples)."""

import struct
import wave

from xdriver import check


def disk_audio(path, delay_ms=1):
    """The environment that has SDL write a program's sound to `path` (its
    disk audio driver), waiting `delay_ms` between buffers."""
    return {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": path, "SDL_DISKAUDIODELAY": str(delay_ms)}


def expected_samples(path):
    """The WAVE file's samples as the device gets them: signed 16-bit little
    endian, 8-bit ones widened as (v - 128) * 256."""
    with wave.open(path, "rb") as w:
        check(w.getnchannels() == 1 and w.getframerate() == 8000, f"{path}: not mono at 8000 Hz")
        frames = w.readframes(w.getnframes())
        if w.getsampwidth() == 2:
            return frames
        check(w.getsampwidth() == 1, f"{path}: {8 * w.getsampwidth()}-bit samples")
        return struct.pack(f"<{len(frames)}h", *((v - 128) * 256 for v in frames))

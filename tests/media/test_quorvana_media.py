# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""quorvana's committed media and the blocks built from them, checked with
independent tools (ImageMagick, icotool, sox, olefile) rather than our readers.

  test_quorvana_media.py --assets DIR --blocks DIR --generator EXE
"""
import argparse
import datetime
import io
import math
import os
import struct
import subprocess
import sys
import tempfile
import unittest

import olefile

ARGS = None
FILES = {  # name: exact size in bytes
    "normal-cow.bmp": 106270, "sick-cow.bmp": 105522, "quorvana.ico": 4534, "normal-cow.wav": 36658,
    "sick-cow.wav": 125398, "loudspeaker.bmp": 3126, "quorvana-program.ico": None,
}
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
WEB_ICON_SIZES = [192, 512]  # the web app's, PNG only
FILES.update({f"quorvana-{size}.png": None for size in ICON_SIZES + WEB_ICON_SIZES})
# BMP: width, height, row stride
BITMAPS = {"normal-cow.bmp": (189, 187, 568), "sick-cow.bmp": (188, 187, 564), "loudspeaker.bmp": (32, 32, 96)}
# WAVE: soxi rate, channels, bits, samples, encoding; RIFF length, data length
WAVES = {
    "normal-cow.wav": ("8000", "1", "16", "18301", "Signed Integer PCM", 36650, 36602),
    "sick-cow.wav": ("8000", "1", "8", "125341", "Unsigned Integer PCM", 125390, 125341),
}
SOUND_OBJECTS = {  # block: wave, compound file size, created, Ole10Native size, stray zero bytes
    "normal-cow.object": ("normal-cow.wav", 43008, (1998, 6, 17, 17, 10, 55, 490000), 36664, 2),
    "sick-cow.object": ("sick-cow.wav", 136704, (1998, 6, 17, 17, 11, 17, 130000), 129500, 4098),
}
SAVED = (1998, 6, 28, 21, 17, 37, 580000)
CLSID = "0003000D-0000-0000-C000-000000000046"


def asset(name):
    with open(os.path.join(ARGS.assets, name), "rb") as f:
        return f.read()


def tool(*cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout.strip()


def filetime(parts):
    d = datetime.datetime(*parts) - datetime.datetime(1601, 1, 1)
    return (d.days * 86400 + d.seconds) * 10**7 + d.microseconds * 10


def wave_data(name):
    w = asset(name)
    assert w[36:40] == b"fact" and w[48:52] == b"data", name
    return w[56:56 + struct.unpack_from("<I", w, 52)[0]]


class Pictures(unittest.TestCase):
    def test_file_sizes(self):
        for name, size in FILES.items():
            with self.subTest(name):
                data = asset(name)
                if size is not None:
                    self.assertEqual(len(data), size)

    def test_bitmaps(self):
        for name, (w, h, stride) in BITMAPS.items():
            with self.subTest(name):
                self.assertEqual(tool("identify", "-format", "%m %w %h", os.path.join(ARGS.assets, name)),
                                 f"BMP3 {w} {h}")
                b = asset(name)
                fields = struct.unpack_from("<2sIIIIiiHHIIiiII", b)
                self.assertEqual(fields, (b"BM", len(b), 0, 54, 40, w, h, 1, 24, 0, stride * h, 0, 0, 0, 0))

    def test_icon_images(self):
        self.assertEqual(tool("icotool", "-l", os.path.join(ARGS.assets, "quorvana.ico")).splitlines(), [
            "--icon --index=1 --width=32 --height=32 --bit-depth=4 --palette-size=16",
            "--icon --index=2 --width=48 --height=48 --bit-depth=8 --palette-size=256"])
        ico = asset("quorvana.ico")
        self.assertEqual(struct.unpack_from("<HHH", ico), (0, 1, 2))
        self.assertEqual(struct.unpack_from("<BBBBHHII", ico, 6), (32, 32, 16, 0, 0, 0, 744, 38))
        self.assertEqual(struct.unpack_from("<BBBBHHII", ico, 22), (48, 48, 0, 0, 0, 0, 3752, 782))
        small, large = ico[38:782], ico[782:]
        self.assertEqual(struct.unpack_from("<IiiHH", small), (40, 32, 64, 1, 4))
        self.assertEqual(struct.unpack_from("<IiiHH", large), (40, 48, 96, 1, 8))
        self.assertEqual(small[-128:], bytes(128), "32 x 32 mask must be clear")
        self.assertEqual(large[-384:], bytes(384), "48 x 48 mask must be clear")
        used = set(large[40 + 1024:40 + 1024 + 48 * 48])
        self.assertEqual(len(used), 54)
        self.assertEqual(large[40 + 54 * 4:40 + 1024], bytes(1024 - 54 * 4), "unused palette entries are zero")
        system = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
                  (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
                  (255, 0, 255), (0, 255, 255), (255, 255, 255)]
        self.assertEqual([(small[40 + 4 * i + 2], small[40 + 4 * i + 1], small[40 + 4 * i]) for i in range(16)], system)



def rgb(path_or_bytes, fmt=None):
    """The RGB bytes of a picture file, or of an ICO image's bytes, through ImageMagick."""
    if fmt is None:
        return subprocess.run(["convert", path_or_bytes, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return subprocess.run(["convert", f"{fmt}:-", "-depth", "8", "rgb:-"], input=path_or_bytes, capture_output=True,
                          check=True).stdout


class IconSizes(unittest.TestCase):
    """The desktop's and the program file's icon at every size, each drawn at its size."""

    def test_program_file_icon_has_every_size_and_the_window_icon_as_its_32_and_48(self):
        self.assertEqual(tool("icotool", "-l", os.path.join(ARGS.assets, "quorvana-program.ico")).splitlines(), [
            f"--icon --index={i + 1} --width={size} --height={size} --bit-depth={4 if size == 32 else 8} "
            f"--palette-size={16 if size == 32 else 256}" for i, size in enumerate(ICON_SIZES)])
        ico, window = asset("quorvana-program.ico"), asset("quorvana.ico")
        for at, window_at in ((6 + 16 * 2, 6), (6 + 16 * 3, 22)):
            size, offset = struct.unpack_from("<II", ico, at + 8)
            window_size, window_offset = struct.unpack_from("<II", window, window_at + 8)
            self.assertEqual(ico[offset:offset + size], window[window_offset:window_offset + window_size])

    def test_each_png_is_its_size_and_the_icon_image_of_that_size(self):
        with tempfile.TemporaryDirectory() as out:
            tool("icotool", "-x", "-o", out, os.path.join(ARGS.assets, "quorvana-program.ico"))
            extracted = {int(name.split("_")[2].split("x")[0]): os.path.join(out, name) for name in os.listdir(out)}
            for size in ICON_SIZES:
                with self.subTest(size):
                    path = os.path.join(ARGS.assets, f"quorvana-{size}.png")
                    self.assertEqual(tool("identify", "-format", "%m %w %h", path), f"PNG {size} {size}")
                    png, image = rgb(path), rgb(extracted[size])
                    difference = sum(abs(a - b) for a, b in zip(png, image)) / len(png)
                    self.assertLess(difference, 8, "the icon's palette image is the PNG's picture")

    def test_large_sizes_are_drawn_not_enlarged(self):
        # Neighbouring pixels differ by ~6.5 on average at 256 (fur, wire and
        # outlines drawn at that size), ~3 in the 48-pixel picture enlarged.
        # At 512 the drawing is smoother (~3.9), but still sharper than the
        # 256-pixel icon enlarged (~3.3 pixel for pixel, ~3.1 smoothly).
        def step(data, size):
            steps = [abs(data[i] - data[i + 3]) for i in range(len(data) - 3) if i % (3 * size) < 3 * (size - 1)]
            return sum(steps) / len(steps)
        for size in (64, 128, 256, *WEB_ICON_SIZES):
            with self.subTest(size):
                path = os.path.join(ARGS.assets, f"quorvana-{size}.png")
                self.assertEqual(tool("identify", "-format", "%m %w %h", path), f"PNG {size} {size}")
                if size < 512:
                    self.assertGreater(step(rgb(path), size), 5)
                    continue
                enlarged = subprocess.run(["convert", os.path.join(ARGS.assets, "quorvana-256.png"), "-filter", "point",
                                           "-resize", "512x512", "-depth", "8", "rgb:-"], capture_output=True,
                                          check=True).stdout
                self.assertGreater(step(rgb(path), size), 1.1 * step(enlarged, size))


class Sounds(unittest.TestCase):
    def test_soxi_and_headers(self):
        for name, (rate, channels, bits, samples, encoding, riff, data) in WAVES.items():
            with self.subTest(name):
                path = os.path.join(ARGS.assets, name)
                self.assertEqual([tool("soxi", f, path) for f in ("-r", "-c", "-b", "-s", "-e")],
                                 [rate, channels, bits, samples, encoding])
                w = asset(name)
                self.assertEqual(struct.unpack_from("<4sI4s4sI", w), (b"RIFF", riff, b"WAVE", b"fmt ", 16))
                self.assertEqual(struct.unpack_from("<4sII4sI", w, 36), (b"fact", 4, int(samples), b"data", data))
                self.assertEqual(len(w), riff + 8)

    def test_sick_cow_pad_byte_and_clipping(self):
        w = asset("sick-cow.wav")
        self.assertEqual(w[-1], 0, "odd data chunk is followed by a zero pad byte")
        samples = wave_data("sick-cow.wav")
        self.assertEqual((min(samples), max(samples)), (40, 215))
        clipped = sum(1 for s in samples if s in (40, 215))
        self.assertTrue(5000 <= clipped <= 5200, clipped)
        self.assertTrue(set(samples[:1400]) | set(samples[-2800:]) <= {127, 128, 129}, "silent ends")

    def test_normal_cow_peak(self):
        data = wave_data("normal-cow.wav")
        peak = max(abs(s) for (s,) in struct.iter_unpack("<h", data))
        self.assertAlmostEqual(20 * math.log10(peak / 32768), -3.7, delta=0.1)


class Blocks(unittest.TestCase):
    def block(self, name):
        with open(os.path.join(ARGS.blocks, name), "rb") as f:
            return f.read()

    def test_picture_blocks(self):
        for name in ("quorvana.ico", "normal-cow.bmp", "sick-cow.bmp"):
            with self.subTest(name):
                b, f = self.block(name + ".block"), asset(name)
                self.assertEqual(b[:8], b"lt\0\0" + struct.pack("<I", len(f)))
                self.assertEqual(b[8:], f)

    def test_object_blocks(self):
        for name, (wave, size, created, native, stray) in SOUND_OBJECTS.items():
            with self.subTest(name):
                b = self.block(name)
                self.assertEqual(struct.unpack_from("<HIQQH", b), (24, size, filetime(created), filetime(SAVED), 0))
                self.assertEqual(len(b), 24 + size)
                ole = olefile.OleFileIO(io.BytesIO(b[24:]), raise_defects=olefile.DEFECT_INCORRECT)
                streams = {"/".join(p): ole.get_size("/".join(p)) for p in ole.listdir()}
                self.assertEqual(streams, {"\x01Ole": 20, "\x01CompObj": 74, "\x02OlePres000": 3248,
                                           "\x01Ole10Native": native})
                self.assertEqual(ole.root.clsid, CLSID)
                self.assertEqual(ole.root.getmtime(), datetime.datetime(*SAVED))
                self.assertIsNone(ole.root.getctime())
                self.assertEqual(ole.parsing_issues, [])
                data = ole.openstream("\x01Ole10Native").read()
                w = asset(wave)
                self.assertEqual(struct.unpack_from("<I", data)[0], len(w) + stray)
                self.assertEqual(data[4:4 + len(w)], w)
                self.assertEqual(data[4 + len(w):], bytes(stray))
                self.assertEqual(ole.openstream("\x01Ole").read(), struct.pack("<5I", 0x02000001, 0, 0, 0, 0))
                comp = ole.openstream("\x01CompObj").read()
                self.assertIn(b"\x09\0\0\0Som wave\0", comp)
                self.assertIn(b"\x09\0\0\0SoundRec\0", comp)
                pres = ole.openstream("\x02OlePres000").read()
                self.assertEqual(struct.unpack_from("<10I", pres),
                                 (0xFFFFFFFF, 3, 4, 1, 0xFFFFFFFF, 2, 0, 846, 846, 3190))
                self.assertEqual(struct.unpack_from("<HHHIHIH", pres, 40), (1, 9, 0x300, 1595, 0, 1569, 0))
                self.assertEqual(pres[-18:], bytes(18))
                # The picture in the stretch-blit is the loudspeaker's pixels.
                self.assertEqual(pres[40 + 46 + 26 + 40:40 + 46 + 26 + 40 + 3072], asset("loudspeaker.bmp")[54:])


class Regeneration(unittest.TestCase):
    def test_generator_reproduces_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([ARGS.generator, out], check=True)
            self.assertEqual(sorted(os.listdir(out)), sorted(FILES))
            for name in FILES:
                with self.subTest(name), open(os.path.join(out, name), "rb") as f:
                    self.assertTrue(f.read() == asset(name), f"{name} differs from the committed file")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    parser.add_argument("--blocks", required=True)
    parser.add_argument("--generator", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)

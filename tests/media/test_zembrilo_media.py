#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Checks zembrilo's committed media (warning sign, button glyphs, program icon)
by parsing the files here with struct, independently of the C++ that wrote them,
and checks that the generator still produces them byte for byte.

usage: test_zembrilo_media.py --assets <assets/zembrilo> --generator <gen_zembrilo_media>
"""
import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

ASSETS = None
GENERATOR = None
ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]
WEB_ICON_SIZES = [192, 512]  # the web app's, PNG only
FILES = ["warning-sign.bmp", "glyph-yes.bmp", "glyph-no.bmp", "zembrilo.ico", "zembrilo-program.ico"] + [
    f"zembrilo-{size}.png" for size in ICON_SIZES + WEB_ICON_SIZES]

SYSTEM_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
    (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, OLIVE, DARK_BLUE, SILVER, GREY, RED, YELLOW, WHITE = 0, 3, 4, 7, 8, 9, 11, 15


def read_asset(name):
    with open(os.path.join(ASSETS, name), "rb") as f:
        return f.read()


def unpack(fmt, data, offset):
    size = struct.calcsize(fmt)
    if offset + size > len(data):
        raise ValueError(f"need {size} bytes at {offset}, file has {len(data)}")
    return struct.unpack_from(fmt, data, offset)


def parse_dib(data, offset):
    """Info header, palette and 4-bit rows of a bitmap at offset; rows top first."""
    (size, width, height, planes, bpp, compression, image_size, _, _, used, _) = unpack("<IiiHHIIiiII", data, offset)
    palette_at = offset + size
    palette = [unpack("<BBBB", data, palette_at + 4 * i)[2::-1] for i in range(16)]
    return {
        "size": size, "width": width, "height": height, "planes": planes, "bpp": bpp,
        "compression": compression, "image_size": image_size, "colours_used": used,
        "palette": [tuple(c) for c in palette], "pixels_at": palette_at + 64,
    }


def read_rows_4bpp(data, at, width, height):
    stride = (width * 4 + 31) // 32 * 4
    if at + stride * height > len(data):
        raise ValueError(f"pixel rows need {stride * height} bytes at {at}, file has {len(data)}")
    rows = []
    for stored in range(height):
        row = data[at + stored * stride: at + (stored + 1) * stride]
        rows.append([(row[x // 2] >> (4 if x % 2 == 0 else 0)) & 0x0F for x in range(width)])
    rows.reverse()  # stored bottom-up
    return rows


def parse_bmp(data):
    magic, file_size, _, pixel_offset = unpack("<2sIII", data, 0)
    dib = parse_dib(data, 14)
    dib.update(magic=magic, file_size=file_size, pixel_offset=pixel_offset)
    dib["rows"] = read_rows_4bpp(data, pixel_offset, dib["width"], abs(dib["height"]))
    return dib


def colours_used(rows):
    return {c for row in rows for c in row}


class WarningSignTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = read_asset("warning-sign.bmp")
        cls.bmp = parse_bmp(cls.data)
        cls.rows = cls.bmp["rows"]

    def test_headers_describe_bottom_up_4bit_43_by_40(self):
        b = self.bmp
        self.assertEqual(b["magic"], b"BM")
        self.assertEqual(b["file_size"], len(self.data))
        self.assertEqual(b["pixel_offset"], 14 + 40 + 64)
        self.assertEqual((b["size"], b["width"], b["height"]), (40, 43, 40))
        self.assertEqual((b["planes"], b["bpp"], b["compression"]), (1, 4, 0))
        self.assertIn(b["colours_used"], (0, 16))
        self.assertEqual(len(self.data), 118 + 24 * 40)

    def test_palette_is_the_system_palette_in_order(self):
        self.assertEqual(self.bmp["palette"], SYSTEM_PALETTE)

    def test_uses_exactly_the_five_colours(self):
        self.assertEqual(colours_used(self.rows), {BLACK, OLIVE, SILVER, GREY, YELLOW})

    def test_silver_ground_above_and_below_the_sign(self):
        for y in (0, 1, 34, 35, 36, 37, 38, 39):
            self.assertEqual(set(self.rows[y]), {SILVER}, f"row {y}")
        for x, y in ((0, 0), (42, 0), (0, 39), (42, 39), (0, 20), (42, 20)):
            self.assertEqual(self.rows[y][x], SILVER, f"pixel {x},{y}")

    def test_apex_is_row_2_columns_20_to_22(self):
        drawn = [x for x, c in enumerate(self.rows[2]) if c != SILVER]
        self.assertEqual(drawn, [20, 21, 22])

    def test_row_31_is_the_base(self):
        base = [x for x, c in enumerate(self.rows[31]) if c == BLACK]
        self.assertLessEqual(abs(base[0] - 9), 1)
        self.assertLessEqual(abs(base[-1] - 33), 1)
        self.assertEqual(base, list(range(base[0], base[-1] + 1)), "base line has gaps")
        for y in (32, 33):  # below the base only shadow
            self.assertEqual(colours_used([self.rows[y]]), {SILVER, GREY}, f"row {y}")

    def test_sides_olive_left_black_right_then_two_pixels_of_shadow(self):
        for y in range(3, 31):
            row = self.rows[y]
            drawn = [x for x, c in enumerate(row) if c != SILVER]
            self.assertTrue(drawn, f"row {y} is empty")
            left, right = drawn[0], drawn[-1]
            self.assertEqual(row[left], OLIVE, f"left side, row {y}")
            self.assertEqual(row[right - 2: right + 1], [BLACK, GREY, GREY], f"right side, row {y}")
            self.assertIn(YELLOW, row[left:right], f"no yellow inside, row {y}")
        widths = [sum(1 for c in self.rows[y] if c != SILVER) for y in range(2, 32)]
        self.assertEqual(widths, sorted(widths), "triangle does not widen downwards")
        for y in (32, 33):
            self.assertEqual(max(x for x, c in enumerate(self.rows[y]) if c == GREY), 35, f"shadow under base, row {y}")

    def test_exclamation_mark_is_a_narrowing_bar_then_a_dot(self):
        column = [self.rows[y][21] for y in range(3, 31)]
        runs = [c for i, c in enumerate(column) if i == 0 or c != column[i - 1]]
        self.assertEqual(runs, [YELLOW, BLACK, YELLOW, BLACK, YELLOW])
        top = next(y for y in range(3, 31) if self.rows[y][21] == BLACK)
        bottom = next(y for y in range(top, 31) if self.rows[y + 1][21] != BLACK)

        def black_width(y):
            return sum(1 for x in range(14, 29) if self.rows[y][x] == BLACK)

        self.assertGreater(black_width(top), black_width(bottom))
        self.assertEqual([black_width(y) for y in range(top, bottom + 1)],
                         sorted((black_width(y) for y in range(top, bottom + 1)), reverse=True))


def is_reddish(c):
    r, g, b = SYSTEM_PALETTE[c]
    return r > g and r > b


def is_greenish(c):
    r, g, b = SYSTEM_PALETTE[c]
    return g > r and g > b


def is_achromatic(c):
    r, g, b = SYSTEM_PALETTE[c]
    return r == g == b


class GlyphTest(unittest.TestCase):
    def halves(self, name):
        data = read_asset(name)
        bmp = parse_bmp(data)
        self.assertEqual(bmp["magic"], b"BM")
        self.assertEqual(bmp["file_size"], len(data))
        self.assertEqual((bmp["width"], bmp["height"], bmp["bpp"], bmp["compression"]), (36, 18, 4, 0))
        self.assertEqual(bmp["palette"], SYSTEM_PALETTE)
        rows = bmp["rows"]
        return [r[:18] for r in rows], [r[18:] for r in rows]

    def check_pair(self, name, colour_test):
        normal, disabled = self.halves(name)
        transparent = normal[17][0]
        self.assertEqual(disabled[17][0], transparent, "both halves share the see-through colour")
        for half in (normal, disabled):
            for x, y in ((0, 0), (17, 0), (0, 17), (17, 17)):
                self.assertEqual(half[y][x], transparent, f"{name}: corner {x},{y} not see-through")
        shown = [(x, y) for y in range(18) for x in range(18) if normal[y][x] != transparent]
        self.assertGreater(len(shown), 30, f"{name}: glyph nearly empty")
        shown_colours = {normal[y][x] for x, y in shown}
        self.assertTrue(all(colour_test(c) for c in shown_colours), f"{name}: colours {shown_colours}")
        # The greyed twin keeps the glyph's outline in grey, lit by a white edge, and nothing in colour.
        for x, y in shown:
            self.assertEqual(disabled[y][x], GREY, f"{name}: twin at {x},{y}")
        twin_colours = colours_used(disabled) - {transparent}
        self.assertEqual(twin_colours, {GREY, WHITE}, name)
        return transparent

    def test_yes_is_green_and_no_is_red_with_greyed_twins(self):
        yes = self.check_pair("glyph-yes.bmp", is_greenish)
        no = self.check_pair("glyph-no.bmp", is_reddish)
        self.assertEqual(yes, no, "the same see-through colour in both glyphs")
        self.assertFalse(is_achromatic(yes), "see-through colour would clash with the greyed twin")

    def test_no_sign_is_a_ring_crossed_by_a_falling_bar(self):
        normal, _ = self.halves("glyph-no.bmp")
        t = normal[17][0]
        self.assertNotEqual(normal[9][1], t, "ring's left side")
        self.assertNotEqual(normal[9][16], t, "ring's right side")
        self.assertNotEqual(normal[9][9], t, "bar through the middle")
        self.assertNotEqual(normal[5][5], t, "bar falls from the upper left")
        self.assertEqual(normal[5][12], t, "the rising diagonal is open")


def parse_ico(data):
    reserved, kind, count = unpack("<HHH", data, 0)
    width, height, colours, _, planes, bpp, size, offset = unpack("<BBBBHHII", data, 6)
    entry = {"width": width, "height": height, "colours": colours, "planes": planes, "bpp": bpp,
             "size": size, "offset": offset}
    return (reserved, kind, count), entry


def read_icon(data):
    """Colour rows and mask rows (1 = see-through) of the first image, top first."""
    _, entry = parse_ico(data)
    dib = parse_dib(data, entry["offset"])
    colours = read_rows_4bpp(data, dib["pixels_at"], 32, 32)
    mask_at = dib["pixels_at"] + 16 * 32
    if mask_at + 4 * 32 > len(data):
        raise ValueError("icon has no room for its AND mask")
    mask = []
    for stored in range(32):
        bits = data[mask_at + 4 * stored: mask_at + 4 * stored + 4]
        mask.append([(bits[x // 8] >> (7 - x % 8)) & 1 for x in range(32)])
    mask.reverse()
    return dib, colours, mask


def icon_images(data):
    """(width, colour rows, mask rows) of every image of an ICO file of 4-bit images, top rows first."""
    _, _, count = unpack("<HHH", data, 0)
    images = []
    for i in range(count):
        width, height, _, _, _, _, _, offset = unpack("<BBBBHHII", data, 6 + 16 * i)
        width, height = width or 256, height or 256
        dib = parse_dib(data, offset)
        colours = read_rows_4bpp(data, dib["pixels_at"], width, height)
        mask_at, stride = dib["pixels_at"] + (width * 4 + 31) // 32 * 4 * height, (width + 31) // 32 * 4
        mask = [[(data[mask_at + stride * row + x // 8] >> (7 - x % 8)) & 1 for x in range(width)]
                for row in range(height)][::-1]
        images.append((width, colours, mask))
    return images


def png_rgba(name):
    """Width and RGBA bytes of one of the PNG files, through ImageMagick."""
    path = os.path.join(ASSETS, name)
    width = int(subprocess.run(["identify", "-format", "%w", path], capture_output=True, text=True, check=True).stdout)
    return width, subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout


def centre_of(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


class IconTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = read_asset("zembrilo.ico")
        cls.dib, cls.colours, cls.mask = read_icon(cls.data)

    def test_one_32_by_32_image_of_16_colours(self):
        head, entry = parse_ico(self.data)
        self.assertEqual(head, (0, 1, 1))
        self.assertEqual((entry["width"], entry["height"], entry["colours"], entry["bpp"]), (32, 32, 16, 4))
        self.assertIn(entry["planes"], (0, 1))
        self.assertEqual(entry["offset"], 22)
        self.assertEqual(entry["offset"] + entry["size"], len(self.data))
        self.assertEqual((self.dib["size"], self.dib["width"], self.dib["height"]), (40, 32, 64))
        self.assertEqual((self.dib["bpp"], self.dib["compression"]), (4, 0))
        self.assertEqual(self.dib["palette"], SYSTEM_PALETTE)
        self.assertEqual(entry["size"], 40 + 64 + 512 + 128, "colour rows plus AND mask")

    def test_mask_is_a_disc(self):
        clear = sum(map(sum, self.mask))
        self.assertGreater(clear, 0, "mask is all opaque")
        self.assertLess(clear, 32 * 32 // 3, "mask is mostly see-through")
        for x, y in ((0, 0), (31, 0), (0, 31), (31, 31)):
            self.assertEqual(self.mask[y][x], 1, f"corner {x},{y} not see-through")
        for x, y in ((16, 16), (16, 1), (1, 16), (30, 16), (16, 30)):
            self.assertEqual(self.mask[y][x], 0, f"{x},{y} inside the disc is see-through")
        for y in range(32):
            for x in range(32):
                if self.mask[y][x]:
                    self.assertEqual(self.colours[y][x], BLACK, f"see-through {x},{y} would tint the screen")

    def test_torch_flame_upper_right_handle_lower_left_on_dark_blue(self):
        where = {}
        for y in range(32):
            for x in range(32):
                if not self.mask[y][x]:
                    where.setdefault(self.colours[y][x], []).append((x, y))
        self.assertGreater(len(where.get(DARK_BLUE, [])), 150, "no dark-blue disc")
        flame = where.get(RED, []) + where.get(YELLOW, [])
        self.assertTrue(where.get(RED) and where.get(YELLOW), "flame needs red and yellow")
        flame_x, flame_y = centre_of(flame)
        self.assertTrue(flame_x > 16 and flame_y < 16, f"flame centred at {flame_x:.1f},{flame_y:.1f}")
        handle_x, handle_y = centre_of(where.get(GREY, []))
        self.assertTrue(handle_x < 16 and handle_y > 16, f"handle centred at {handle_x:.1f},{handle_y:.1f}")

    def test_icotool_lists_the_image(self):
        icotool = shutil.which("icotool")
        if not icotool:
            self.skipTest("icotool not installed")
        out = subprocess.run([icotool, "-l", os.path.join(ASSETS, "zembrilo.ico")], capture_output=True,
                             text=True, check=True).stdout
        lines = out.strip().splitlines()
        self.assertEqual(len(lines), 1, out)
        for field in ("--icon", "--width=32", "--height=32", "--bit-depth=4", "--palette-size=16"):
            self.assertIn(field, lines[0])


def parse_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG signature")
    chunks, at = [], 8
    while at < len(data):
        length, kind = unpack(">I4s", data, at)
        body = data[at + 8: at + 8 + length]
        if len(body) != length:
            raise ValueError(f"chunk {kind} runs past the end")
        (crc,) = unpack(">I", data, at + 8 + length)
        if zlib.crc32(kind + body) != crc:
            raise ValueError(f"chunk {kind} has a bad CRC")
        chunks.append((kind, body))
        at += 12 + length
    return chunks


class PngTest(unittest.TestCase):
    def test_png_is_the_icon_with_alpha_from_its_mask(self):
        chunks = parse_png(read_asset("zembrilo-32.png"))
        kinds = [k for k, _ in chunks]
        self.assertEqual(kinds[0], b"IHDR")
        self.assertEqual(kinds[-1], b"IEND")
        width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
        self.assertEqual((width, height, depth, colour_type, interlace), (32, 32, 8, 6, 0))
        raw = zlib.decompress(b"".join(b for k, b in chunks if k == b"IDAT"))  # also checks Adler-32
        self.assertEqual(len(raw), 32 * (1 + 4 * 32))
        _, colours, mask = read_icon(read_asset("zembrilo.ico"))
        for y in range(32):
            line = raw[y * 129: (y + 1) * 129]
            self.assertEqual(line[0], 0, "filter type")
            for x in range(32):
                rgba = tuple(line[1 + 4 * x: 5 + 4 * x])
                if mask[y][x]:
                    self.assertEqual(rgba[3], 0, f"{x},{y} should be transparent")
                else:
                    self.assertEqual(rgba, SYSTEM_PALETTE[colours[y][x]] + (255,), f"pixel {x},{y}")


class IconSizesTest(unittest.TestCase):
    """The desktop's and the program file's icon at every size, each drawn at its size."""

    @classmethod
    def setUpClass(cls):
        cls.images = icon_images(read_asset("zembrilo-program.ico"))

    def test_program_file_icon_has_every_size_and_the_window_icon_as_its_32(self):
        self.assertEqual([width for width, _, _ in self.images], ICON_SIZES)
        _, colours, mask = read_icon(read_asset("zembrilo.ico"))
        self.assertEqual(self.images[ICON_SIZES.index(32)][1:], (colours, mask))

    def test_each_png_is_its_icon_image_with_alpha_from_its_mask(self):
        for width, colours, mask in self.images:
            with self.subTest(width):
                size, rgba = png_rgba(f"zembrilo-{width}.png")
                self.assertEqual(size, width)
                want = bytes(b for y in range(width) for x in range(width)
                             for b in ((0, 0, 0, 0) if mask[y][x] else SYSTEM_PALETTE[colours[y][x]] + (255,)))
                self.assertTrue(rgba == want, f"zembrilo-{width}.png is not its icon image")

    def test_each_size_is_a_disc_with_its_torch(self):
        for width, colours, mask in self.images:
            with self.subTest(width):
                inside = [(x, y) for y in range(width) for x in range(width) if not mask[y][x]]
                self.assertAlmostEqual(len(inside) / (width * width), 3.14159 / 4, delta=0.06)
                flame = [(x, y) for x, y in inside if colours[y][x] in (RED, YELLOW)]
                fx, fy = centre_of(flame)
                self.assertTrue(fx > width / 2 > fy, f"flame centred at {fx:.1f},{fy:.1f}")

    def test_large_sizes_are_drawn_not_enlarged(self):
        # Neighbouring pixels differ by ~15 on average at 256 (the disc's dither
        # at that size), ~3 in the 32-pixel picture enlarged, smoothly or not.
        for width in (64, 128, 256, *WEB_ICON_SIZES):
            with self.subTest(width):
                size, rgba = png_rgba(f"zembrilo-{width}.png")
                self.assertEqual(size, width)
                steps = [abs(rgba[i] - rgba[i + 4]) for i in range(0, len(rgba) - 4) if i % (4 * size) < 4 * (size - 1)
                         and i % 4 < 3]
                self.assertGreater(sum(steps) / len(steps), 6)


class RegenerationTest(unittest.TestCase):
    def test_generator_reproduces_the_committed_files(self):
        with tempfile.TemporaryDirectory() as out:
            subprocess.run([GENERATOR, out], check=True)
            self.assertEqual(sorted(os.listdir(out)), sorted(FILES))
            for name in FILES:
                with open(os.path.join(out, name), "rb") as f:
                    self.assertEqual(f.read(), read_asset(name), f"{name} differs: run regenerate-zembrilo-media")

    def test_generator_without_folder_fails_with_usage(self):
        result = subprocess.run([GENERATOR], capture_output=True, text=True)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("usage", result.stderr)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    parser.add_argument("--generator", required=True)
    args, rest = parser.parse_known_args()
    ASSETS, GENERATOR = args.assets, args.generator
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)

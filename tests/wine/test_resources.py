# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""The Windows programs' files seen from outside (python3-pefile): quorvana's
icon group and version record, zembrilo's MAINICON and manifest, that no other
icon is carried, and each file's size against the media it embeds.

usage: test_resources.py <windows build dir>"""

import struct
import sys
import unittest
from pathlib import Path

import pefile

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / "build/windows").resolve()
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
LANG_EN_US, LANG_PT_BR = 1033, 0x0416
# Code and runtime on top of the embedded media. The 32-bit build carries the
# most (its static C++ runtime is the larger): quorvana there is ~415 KB of code
# with the accessibility server (MSAA) and drawing at a device scale.
SIZE_ALLOWANCE = 450 * 1024
MEDIA_SUFFIXES = {".bmp", ".ico", ".wav"}


def resources(pe):
    """{(type, name or id): {language: bytes}}"""
    out = {}
    for rtype in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for entry in rtype.directory.entries:
            name = str(entry.name) if entry.name is not None else entry.id
            for lang in entry.directory.entries:
                data = pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
                out.setdefault((rtype.id, name), {})[lang.id] = data
    return out


def group_entries(data):
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    assert (reserved, kind) == (0, 1) and len(data) == 6 + 14 * count, "malformed icon group"
    return [struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i) for i in range(count)]


def ico_images(ico):
    """(width, height, image bytes) of every image of an ICO file."""
    count = struct.unpack_from("<H", ico, 4)[0]
    out = []
    for i in range(count):
        width, height, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
        out.append((width or 256, height or 256, ico[offset:offset + size]))
    return out


ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def media_bytes(folder):
    return sum(p.stat().st_size for p in (ROOT / "assets" / folder).iterdir() if p.suffix in MEDIA_SUFFIXES)


class Quorvana(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.exe = BUILD / "cowsounds/quorvana.exe"
        cls.pe = pefile.PE(str(cls.exe))
        cls.res = resources(cls.pe)
        cls.ico = (ROOT / "assets/quorvana/quorvana-program.ico").read_bytes()
        cls.window_ico = (ROOT / "assets/quorvana/quorvana.ico").read_bytes()

    def test_icon_group_1_lists_every_size_byte_for_byte_the_window_icons_among_them(self):
        self.assertEqual(set(self.res[(RT_GROUP_ICON, 1)]), {0}, "icon group 1 is language neutral")
        entries = group_entries(self.res[(RT_GROUP_ICON, 1)][0])
        images = ico_images(self.ico)
        self.assertEqual([(w or 256, h or 256) for w, h, *_ in entries], [(s, s) for s in ICON_SIZES])
        self.assertEqual([rid for *_, rid in entries], list(range(30001, 30001 + len(ICON_SIZES))))
        for (width, _, _, _, planes, bits, size, rid), (_, _, image) in zip(entries, images):
            self.assertEqual((planes, bits, size), (1, 4 if width == 32 else 8, len(image)), f"icon {rid}")
            self.assertEqual(self.res[(RT_ICON, rid)], {0: image}, f"icon {rid}")
        window = [image for _, _, image in ico_images(self.window_ico)]
        self.assertEqual([self.res[(RT_ICON, 30003)][0], self.res[(RT_ICON, 30004)][0]], window,
                         "the 32 and 48 images are the window's own")

    def test_no_other_icon(self):
        self.assertEqual(sorted(k for k in self.res if k[0] in (RT_ICON, RT_GROUP_ICON)),
                         [(RT_ICON, 30001 + i) for i in range(len(ICON_SIZES))] + [(RT_GROUP_ICON, 1)])

    def test_version_record(self):
        self.assertEqual(set(self.res[(RT_VERSION, 1)]), {LANG_EN_US})
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS, fixed.ProductVersionMS, fixed.ProductVersionLS),
                         (0x20000, 1, 0x20000, 1))
        self.assertEqual((fixed.FileFlags, fixed.FileOS, fixed.FileType, fixed.FileDateMS, fixed.FileDateLS),
                         (0, 4, 1, 0, 0))
        tables = [st for fi in self.pe.FileInfo[0] if fi.Key == b"StringFileInfo" for st in fi.StringTable]
        self.assertEqual([t.LangID for t in tables], [b"040904B0"])
        entries = list(tables[0].entries.items())
        self.assertEqual([k for k, _ in entries], [b"CompanyName", b"LegalTrademarks", b"ProductName", b"FileVersion",
                                                 b"ProductVersion", b"InternalName", b"OriginalFilename"])
        values = dict(entries)
        self.assertEqual(values[b"CompanyName"], b"Tessarino")
        self.assertEqual(values[b"LegalTrademarks"], b"Orlendo")
        self.assertRegex(values[b"ProductName"].decode(), r"^[A-Z]+$")
        self.assertEqual((values[b"FileVersion"], values[b"ProductVersion"]), (b"2.00.0001", b"2.00.0001"))
        self.assertEqual((values[b"InternalName"], values[b"OriginalFilename"]), (b"Quorvana", b"Quorvana.exe"))
        translations = [v for fi in self.pe.FileInfo[0] if fi.Key == b"VarFileInfo" for v in fi.Var]
        self.assertEqual([v.entry for v in translations], [{b"Translation": "0x0409 0x04b0"}])

    def test_size_within_media_plus_450_kb(self):
        size, media = self.exe.stat().st_size, media_bytes("quorvana")
        print(f"\nquorvana.exe: {size} bytes, media {media} bytes, code {size - media} bytes", file=sys.stderr)
        self.assertLessEqual(size, media + SIZE_ALLOWANCE)


class Zembrilo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.exe = BUILD / "fakeerror/zembrilo.exe"
        cls.pe = pefile.PE(str(cls.exe))
        cls.res = resources(cls.pe)

    def test_mainicon_in_portuguese_brazil_is_the_only_icon(self):
        groups = [k for k in self.res if k[0] == RT_GROUP_ICON]
        self.assertEqual(groups, [(RT_GROUP_ICON, "MAINICON")])
        self.assertEqual(set(self.res[(RT_GROUP_ICON, "MAINICON")]), {LANG_PT_BR})
        entries = group_entries(self.res[(RT_GROUP_ICON, "MAINICON")][LANG_PT_BR])
        self.assertEqual([(w or 256, h or 256) for w, h, *_ in entries], [(s, s) for s in ICON_SIZES])
        icons = [k for k in self.res if k[0] == RT_ICON]
        self.assertEqual(sorted(icons), sorted((RT_ICON, e[7]) for e in entries))
        images = ico_images((ROOT / "assets/zembrilo/zembrilo-program.ico").read_bytes())
        for entry, (_, _, image) in zip(entries, images):
            self.assertEqual(self.res[(RT_ICON, entry[7])][LANG_PT_BR], image, f"{entry[0] or 256} px")
        window = ico_images((ROOT / "assets/zembrilo/zembrilo.ico").read_bytes())[0][2]
        self.assertEqual(images[ICON_SIZES.index(32)][2], window, "the 32 image is the window's own")

    def test_manifest_declares_dpi_awareness(self):
        manifest = self.res[(RT_MANIFEST, 1)]
        self.assertEqual(len(manifest), 1)
        text = next(iter(manifest.values())).decode()
        self.assertRegex(text, r"<dpiAware[^>]*>\s*true/pm\s*</dpiAware>")
        self.assertRegex(text, r"<dpiAwareness[^>]*>\s*PerMonitorV2\b")

    def test_size_within_media_plus_450_kb(self):
        size, media = self.exe.stat().st_size, media_bytes("zembrilo")
        print(f"\nzembrilo.exe: {size} bytes, media {media} bytes, code {size - media} bytes", file=sys.stderr)
        self.assertLessEqual(size, media + SIZE_ALLOWANCE)


class QuorvanaManifest(unittest.TestCase):
    def test_quorvana_draws_at_each_monitors_scale(self):
        res = resources(pefile.PE(str(BUILD / "cowsounds/quorvana.exe")))
        manifests = [next(iter(v.values())).decode(errors="replace") for k, v in res.items() if k[0] == RT_MANIFEST]
        self.assertEqual(len(manifests), 1)
        self.assertRegex(manifests[0], r"<dpiAware[^>]*>\s*true/pm\s*</dpiAware>")
        self.assertRegex(manifests[0], r"<dpiAwareness[^>]*>\s*PerMonitorV2\b")


if __name__ == "__main__":
    unittest.main(verbosity=2)

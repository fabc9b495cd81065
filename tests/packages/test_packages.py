# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""What `cmake --workflow --preset package` leaves in build/packages, seen as a
user gets it: the two Debian packages pass lintian, carry what a desktop needs
and, unpacked into a scratch root, start and open their windows (on the
private X display that with-xvfb.sh gives); the Windows zip holds both
programs for 32-bit x86 and x86-64, each alone with no DLL of its own, and
the read-me; when a web build exists, the site's archive holds all of it.
And the release as one anyone may pass on: the licence in every package,
AppStream metadata that validates, programs that hardening-check passes,
Windows programs whose manifests match their build.

usage: test_packages.py <packages dir> [TestClass ...]   (run through tests/blackbox/with-xvfb.sh)
PACKAGE_ARCH=arm64 checks the ARM64 Debian packages (the package-arm64
workflow's) instead, their programs started under qemu's user-mode emulator."""

import json
import os
import re
import struct
import subprocess
import sys
import tarfile
import tempfile
import unittest
import zipfile
from pathlib import Path

import pefile
import xdriver

ROOT = Path(__file__).resolve().parents[2]
PACKAGES = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / "build/packages").resolve()
VERSION = re.search(r"project\(\w+ VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text()).group(1)

# program: (window title, icon sizes, words its description quotes)
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
PROGRAMS = {
    "quorvana": ("Quorvana!!!", ICON_SIZES, "“Sobre...”"),
    "zembrilo": ("Erro do sistema", ICON_SIZES, "“Erro do sistema”"),
}
# DLLs that every Windows has: anything else would have to ship beside the .exe.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "winmm.dll", "msvcrt.dll", "advapi32.dll",
               "shell32.dll", "comctl32.dll", "ole32.dll", "oleaut32.dll", "oleacc.dll", "uxtheme.dll", "shcore.dll",
               "msimg32.dll"}
PE_MACHINE = {"32-bits": 0x14C, "64-bits": 0x8664}
# The AppStream id of each program, which names its desktop entry and metadata.
APP_ID_PREFIX = "org.example"
# Warnings of appstreamcli that only an address the project does not have
# would silence (Debian 13's wants a home page): kept, not invented.
APPSTREAM_WARNINGS_KEPT = ("url-homepage-missing",)


# The architecture of the Debian packages checked, and what is its own to it:
# how its programs are started here, how their libraries are listed, its
# control-flow protection, its C start files and its package build.
ARCH = os.environ.get("PACKAGE_ARCH", "amd64")
ARCHES = {
    "amd64": {"start": [], "list_libraries": ["ldd"], "cf_flag": "-fcf-protection", "cf_note": "IBT",
              "other_arch_line": "Branch Protection: no, not found!",
              "triplet": "x86_64-linux-gnu", "build": "build/package"},
    "arm64": {"start": ["qemu-aarch64-static"],
              "list_libraries": ["qemu-aarch64-static", "/lib/ld-linux-aarch64.so.1", "--list"],
              "cf_flag": "-mbranch-protection=standard", "cf_note": None, "triplet": "aarch64-linux-gnu",
              "other_arch_line": "Control flow integrity: no, not found!",
              "build": "build/package-arm64"},
}[ARCH]


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def deb(program):
    return PACKAGES / f"{program}_{VERSION}_{ARCH}.deb"


def png_size(path):
    data = path.read_bytes()[:24]
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", data[16:24])


class UnpackedPackages(unittest.TestCase):
    """Both packages unpacked into one scratch root (`root`) for the class."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="packages-")
        cls.root = Path(cls.scratch.name)
        for program in PROGRAMS:
            subprocess.run(["dpkg-deb", "-x", str(deb(program)), str(cls.root)], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()


class DebianPackages(UnpackedPackages):
    def test_lintian_finds_no_error_or_warning(self):
        result = run("lintian", "--fail-on", "none", *(str(deb(p)) for p in PROGRAMS), timeout=600)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # Debian 13's lintian passes on appstreamcli's url-homepage-missing as
        # appstream-metadata-validation-failed; the metadata's own test validates
        # it, keeping only that warning (the project has no home page).
        faults = [line for line in re.findall(r"(?m)^[EW]: .*$", result.stdout)
                  if " appstream-metadata-validation-failed" not in line]
        self.assertEqual(faults, [], result.stdout + result.stderr)

    def test_control_fields(self):
        for program, (_, _, quoted) in PROGRAMS.items():
            with self.subTest(program):
                fields = run("dpkg-deb", "-f", str(deb(program))).stdout
                field = lambda name: re.search(rf"^{name}: (.*)$", fields, re.M).group(1)  # noqa: E731
                self.assertEqual(field("Package"), program)
                self.assertEqual(field("Version"), VERSION)
                self.assertEqual(field("Architecture"), ARCH)
                self.assertEqual(field("Section"), "games")
                # shlibdeps found the SDL libraries; the fonts are named by hand.
                depends = field("Depends")
                for needed in ("libsdl2-2.0-0", "libsdl2-ttf-2.0-0", "libc6", "fonts-liberation"):
                    self.assertRegex(depends, rf"(^|, ){re.escape(needed)}( |,|$)")
                self.assertRegex(fields, r"Description: \S.*\n( \S.*\n){2,}", "a summary and a description")
                self.assertIn(quoted, re.sub(r"\n ", " ", fields), "the description reads as written")

    def test_files_where_a_desktop_looks_for_them(self):
        usr = self.root / "usr"
        for program, (_, sizes, _) in PROGRAMS.items():
            with self.subTest(program):
                self.assertTrue((usr / "games" / program).is_file())
                for size in sizes:
                    icon = usr / f"share/icons/hicolor/{size}x{size}/apps/{program}.png"
                    self.assertEqual(png_size(icon), (size, size), icon)
                for man in (f"share/man/man6/{program}.6.gz", f"share/man/pt_BR/man6/{program}.6.gz"):
                    page = run("man", "-l", str(usr / man), env={"MANWIDTH": "80", "LC_ALL": "C.UTF-8"}).stdout
                    self.assertIn(program, page)
                self.assertIn(f"{program} ({VERSION})", run("zcat", str(usr / f"share/doc/{program}/changelog.gz")).stdout)
                self.assertTrue((usr / f"share/doc/{program}/copyright").is_file())

    def test_desktop_entries_validate_and_speak_portuguese(self):
        for program in PROGRAMS:
            with self.subTest(program):
                entry = self.root / f"usr/share/applications/{APP_ID_PREFIX}.{program}.desktop"
                result = run("desktop-file-validate", str(entry))
                self.assertEqual((result.returncode, result.stdout), (0, ""))
                text = entry.read_text(encoding="utf-8")
                for key in ("Name", "Comment", "Name[pt_BR]", "Comment[pt_BR]"):
                    self.assertRegex(text, rf"(?m)^{re.escape(key)}=\S")
                self.assertRegex(text, rf"(?m)^Exec={program}$")
                self.assertRegex(text, r"(?m)^Categories=Game;Amusement;$")

    def test_unpacked_programs_find_their_libraries_and_open_their_windows(self):
        for program, (title, _, _) in PROGRAMS.items():
            with self.subTest(program):
                binary = self.root / "usr/games" / program
                libraries = run(*ARCHES["list_libraries"], str(binary))
                self.assertEqual(libraries.returncode, 0, libraries.stderr)
                self.assertNotIn("not found", libraries.stdout)
                proc = subprocess.Popen(ARCHES["start"] + [str(binary)], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
                try:
                    window = xdriver.wait_for_window(title, timeout=20)
                    self.assertIsNotNone(window, f"{program} opened no window titled {title}")
                    xdriver.request_close(window)
                    self.assertEqual(proc.wait(timeout=10), 0)
                finally:
                    if proc.poll() is None:
                        proc.kill()
                        proc.wait()


class WindowsZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.name = f"quorvana-zembrilo_{VERSION}_windows"
        cls.zip = zipfile.ZipFile(PACKAGES / f"{cls.name}.zip")

    def test_holds_the_read_me_and_both_programs_for_both_architectures(self):
        files = {n for n in self.zip.namelist() if not n.endswith("/")}
        expected = {f"{self.name}/{f}" for f in ("LEIA-ME.txt", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt")}
        expected |= {f"{self.name}/{arch}/{exe}" for arch in PE_MACHINE for exe in ("quorvana.exe", "zembrilo.exe")}
        self.assertEqual(files, expected)

    def test_each_program_is_built_for_its_folder_and_needs_only_system_dlls(self):
        for arch, machine in PE_MACHINE.items():
            for exe in ("quorvana.exe", "zembrilo.exe"):
                with self.subTest(f"{arch}/{exe}"):
                    pe = pefile.PE(data=self.zip.read(f"{self.name}/{arch}/{exe}"))
                    self.assertEqual(pe.FILE_HEADER.Machine, machine)
                    self.assertEqual(pe.OPTIONAL_HEADER.Subsystem, 2, "a windowed program")
                    dlls = {e.dll.decode().lower() for e in pe.DIRECTORY_ENTRY_IMPORT}
                    self.assertLessEqual(dlls, SYSTEM_DLLS)

    def test_read_me_is_portuguese_for_notepad(self):
        raw = self.zip.read(f"{self.name}/LEIA-ME.txt")
        self.assertTrue(raw.startswith(b"\xef\xbb\xbf"), "UTF-8 byte-order mark")
        self.assertNotRegex(raw, rb"[^\r]\n", "every line ends in CRLF")
        text = raw.decode("utf-8")
        self.assertIn(f"quorvana e zembrilo {VERSION} para Windows", text)
        self.assertIn("32-bits", text)


class WebSite(unittest.TestCase):
    def test_archive_holds_every_file_of_the_site(self):
        site = ROOT / "build/web/site"
        if not (site / "index.html").is_file():
            self.skipTest("no web build")
        name = f"quorvana-zembrilo_{VERSION}_web"
        with tarfile.open(PACKAGES / f"{name}.tar.gz") as archive:
            packed = {m.name: m.size for m in archive.getmembers() if m.isfile()}
        on_disk = {f"{name}/{f.relative_to(site)}": f.stat().st_size for f in site.rglob("*") if f.is_file()}
        self.assertIn(f"{name}/quorvana.html", packed)
        self.assertEqual(packed, on_disk)



# --- What makes the release one that anyone may pass on and a software centre
# lists: the licence in every package, AppStream metadata, hardened Linux
# programs and Windows programs whose manifests match their build.

LICENCE_HOLDER = "The quorvana and zembrilo developers"
EXPAT_WORDS = "Permission is hereby granted, free of charge, to any person obtaining a copy"
# What each archive's THIRD-PARTY-NOTICES.txt must name: the parts our files carry.
NOTICES = {"windows": ("winpthreads", "mingw-w64-libraries/winpthreads/*", "License: expat"),
           "web": ("musl", "Copyright © 2005-2020 Rich Felker", "emscripten", "Liberation Sans")}
# The words of the fonts' licence in the web site's notices, by what the fonts
# themselves say they are under: Liberation 1.x its GPL with exceptions (given
# with the GPL), 2.x the SIL Open Font License (and no GPL named for them).
FONT_LICENCES = {"Liberation Fonts license": (("LIBERATION font software", "Version 2, June 1991"), ()),
                 "SIL Open Font License": (("SIL OPEN FONT LICENSE Version 1.1",),
                                           ("which Liberation Sans's licence names",))}
RT_MANIFEST = 24
MANIFEST_ARCH = {0x14C: "x86", 0x8664: "amd64"}
SUPPORTED_OS = {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}":
                "Windows 8", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
                "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 and 11"}
DYNAMIC_BASE, NX_COMPAT, HIGH_ENTROPY_VA = 0x40, 0x100, 0x20


def licence_faults(files, target):
    """What is missing from an archive's licence files ({name: text}), as readable faults."""
    faults = [f"no {name}" for name in ("LICENSE.txt", "THIRD-PARTY-NOTICES.txt") if name not in files]
    if "LICENSE.txt" in files and not all(w in files["LICENSE.txt"] for w in (LICENCE_HOLDER, EXPAT_WORDS)):
        faults.append("LICENSE.txt is not the Expat licence of the project")
    faults += [f"THIRD-PARTY-NOTICES.txt does not name {word!r}" for word in NOTICES[target]
               if word not in files.get("THIRD-PARTY-NOTICES.txt", word)]
    return faults


def font_licence_faults(notices, ttf):
    """Whether the notices carry the licence a font (TrueType bytes) says it is under, and only that."""
    own = font_licence(ttf)
    kind = next((k for k in FONT_LICENCES if k in own), None)
    if kind is None:
        return [f"the font's licence is not one the notices are known to carry: {own!r}"]
    words, wrong = FONT_LICENCES[kind]
    return ([f"THIRD-PARTY-NOTICES.txt does not name {w!r}, the font's {kind}" for w in words if w not in notices] +
            [f"THIRD-PARTY-NOTICES.txt says {w!r} of a font under the {kind}" for w in wrong if w in notices])


def font_licence(ttf):
    """A TrueType font's own statement of its licence: its name table's record 13, in US English."""
    tables, = struct.unpack(">H", ttf[4:6])
    for i in range(tables):
        tag, _, offset, _ = struct.unpack(">4sIII", ttf[12 + 16 * i:28 + 16 * i])
        if tag != b"name":
            continue
        _, count, strings = struct.unpack(">3H", ttf[offset:offset + 6])
        for r in range(count):
            platform, _, language, name_id, length, at = struct.unpack(">6H", ttf[offset + 6 + 12 * r:offset + 18 + 12 * r])
            if (platform, language, name_id) == (3, 0x409, 13):
                start = offset + strings + at
                return ttf[start:start + length].decode("utf-16-be")
    return ""


def manifest_text(pe):
    resources = pe.DIRECTORY_ENTRY_RESOURCE.entries if hasattr(pe, "DIRECTORY_ENTRY_RESOURCE") else []
    for rtype in resources:
        if rtype.id == RT_MANIFEST:
            data = rtype.directory.entries[0].directory.entries[0].data.struct
            return pe.get_data(data.OffsetToData, data.Size).decode("utf-8")
    return None


def windows_program_faults(pe):
    """What keeps a Windows program from starting on every Windows or from being
    hardened there, as readable faults: its manifest (present, architecture and
    version of this build, Windows 7 to 11), ASLR and DEP, DLLs beyond the system's."""
    faults = []
    manifest = manifest_text(pe)
    if manifest is None:
        faults.append("no manifest")
    else:
        identity = re.search(r"<assemblyIdentity\b[^>]*>", manifest)
        attrs = dict(re.findall(r'(\w+)="([^"]*)"', identity.group(0))) if identity else {}
        arch = MANIFEST_ARCH[pe.FILE_HEADER.Machine]
        if attrs.get("processorArchitecture") != arch:
            faults.append(f"manifest names processorArchitecture {attrs.get('processorArchitecture')!r} in an {arch} program")
        version = (VERSION.split(".") + ["0"] * 4)[:4]
        if attrs.get("version", "").split(".") != version:
            faults.append(f"manifest version {attrs.get('version')!r}, not the project's {'.'.join(version)}")
        declared = set(re.findall(r'<supportedOS Id="([^"]+)"', manifest))
        faults += [f"manifest does not declare {name}" for guid, name in SUPPORTED_OS.items() if guid not in declared]
    wanted = DYNAMIC_BASE | NX_COMPAT | (HIGH_ENTROPY_VA if pe.FILE_HEADER.Machine == 0x8664 else 0)
    characteristics = pe.OPTIONAL_HEADER.DllCharacteristics
    faults += [f"DllCharacteristics lacks {name}" for name, bit in
               (("DYNAMIC_BASE", DYNAMIC_BASE), ("NX_COMPAT", NX_COMPAT), ("HIGH_ENTROPY_VA", HIGH_ENTROPY_VA))
               if wanted & bit and not characteristics & bit]
    dlls = {e.dll.decode().lower() for e in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])}
    faults += [f"imports {dll}, not a system DLL" for dll in sorted(dlls - SYSTEM_DLLS)]
    return faults


# Two lines of hardening-check cannot say yes on Debian 12 whatever the flags:
# it finds stack-clash probes only in functions whose frame is larger than a
# page (ours have none), and the linker drops the IBT/SHSTK note because
# glibc's start files (Scrt1.o, crti.o) carry none. For these two answers the
# flag is checked on every compile of the package build instead; where the
# start files do carry the note, the control-flow line must say yes. Each
# architecture's line can never say yes on the other: "Control flow
# integrity" (x86's CET) on aarch64, and Debian 13's "Branch Protection"
# (aarch64's BTI and PAC) on x86-64; there the architecture's own flag is
# checked, and its own line must say yes.
EXPLAINED_ANSWERS = {
    "Stack clash protection: unknown, no -fstack-clash-protection instructions found": "-fstack-clash-protection",
    "Control flow integrity: no, not found!": ARCHES["cf_flag"],
    ARCHES["other_arch_line"]: ARCHES["cf_flag"],
}
START_FILE = Path(f"/usr/lib/{ARCHES['triplet']}/Scrt1.o")
PACKAGE_BUILD = ROOT / ARCHES["build"]


def system_start_files_lack_cet():
    return ARCHES["cf_note"] is None or ARCHES["cf_note"] not in run("readelf", "-n", str(START_FILE)).stdout


def compiles_without(flag):
    commands = json.loads((PACKAGE_BUILD / "compile_commands.json").read_text())
    return [c["file"] for c in commands if flag not in c["command"].split()]


def hardening_faults(binary):
    """The lines of hardening-check that do not say yes (and are not explained above)."""
    result = run("hardening-check", str(binary))
    lines = [line.strip() for line in result.stdout.splitlines()[1:] if line.strip()]
    if not lines:
        return [f"hardening-check gave nothing: {result.stderr.strip()}"]
    faults = []
    for line in lines:
        if line.split(":", 1)[1].strip().startswith("yes"):
            continue
        flag = EXPLAINED_ANSWERS.get(line)
        if line != ARCHES["other_arch_line"] and flag == ARCHES["cf_flag"] and not system_start_files_lack_cet():
            flag = None
        if flag is None:
            faults.append(line)
        elif missing := compiles_without(flag):
            faults.append(f"{line}; and {len(missing)} sources were compiled without {flag}, {missing[0]} first")
    return faults


class ReleaseDebianPackages(UnpackedPackages):
    def test_copyright_is_machine_readable_and_names_expat(self):
        for program in PROGRAMS:
            with self.subTest(program):
                text = (self.root / f"usr/share/doc/{program}/copyright").read_text(encoding="utf-8")
                self.assertTrue(text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
                self.assertRegex(text, rf"(?m)^Files: \*\nCopyright: \d{{4}} {LICENCE_HOLDER}\nLicense: Expat$")
                self.assertIn(EXPAT_WORDS, text, "the Expat licence's full text")

    def test_appstream_metadata_validates_and_describes_the_program(self):
        for program in PROGRAMS:
            with self.subTest(program):
                app_id = f"{APP_ID_PREFIX}.{program}"
                metainfo = self.root / f"usr/share/metainfo/{app_id}.metainfo.xml"
                self.assertTrue(metainfo.is_file(), f"no AppStream metadata {metainfo.name}")
                result = run("appstreamcli", "validate", "--pedantic", "--no-net", str(metainfo))
                faults = [line for line in re.findall(r"(?m)^[EW]: .*$", result.stdout)
                          if not any(f" {tag}" in line for tag in APPSTREAM_WARNINGS_KEPT)]
                self.assertEqual(faults, [], result.stdout + result.stderr)
                if not re.search(r"(?m)^[EW]:", result.stdout):
                    self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                text = metainfo.read_text(encoding="utf-8")
                self.assertIn(f"<id>{app_id}</id>", text)
                self.assertIn(f'<launchable type="desktop-id">{app_id}.desktop</launchable>', text)
                self.assertTrue((self.root / f"usr/share/applications/{app_id}.desktop").is_file())
                self.assertIn(f"<binary>{program}</binary>", text)
                self.assertIn("<project_license>MIT</project_license>", text)
                self.assertRegex(text, rf'<release version="{re.escape(VERSION)}" date="\d{{4}}-\d\d-\d\d"/>')
                self.assertRegex(text, r'<summary xml:lang="pt_BR">\S')

    def test_packages_recommend_the_wayland_decoration_plugin_and_zembrilo_the_alert_sound(self):
        decoration = "libdecor-0-plugin-1-cairo | libdecor-0-plugin-1"
        expected = {"quorvana": [decoration], "zembrilo": [decoration, "libcanberra0", "sound-theme-freedesktop"]}
        for program in PROGRAMS:
            with self.subTest(program):
                fields = run("dpkg-deb", "-f", str(deb(program)), "Recommends").stdout.strip()
                self.assertEqual([f.strip() for f in fields.split(",")], expected[program])

    def test_programs_are_hardened_on_every_line_of_hardening_check(self):
        for program in PROGRAMS:
            with self.subTest(program):
                self.assertEqual(hardening_faults(self.root / "usr/games" / program), [])


class ReleaseWindowsZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.name = f"quorvana-zembrilo_{VERSION}_windows"
        cls.zip = zipfile.ZipFile(PACKAGES / f"{cls.name}.zip")

    def test_carries_the_licence_and_the_notices(self):
        files = {n.rsplit("/", 1)[-1]: self.zip.read(n).decode("utf-8") for n in self.zip.namelist()
                 if n.endswith(".txt") and n.count("/") == 1}
        self.assertEqual(licence_faults(files, "windows"), [])

    def test_each_program_has_the_manifest_of_its_build_and_is_hardened(self):
        for arch in PE_MACHINE:
            for exe in ("quorvana.exe", "zembrilo.exe"):
                with self.subTest(f"{arch}/{exe}"):
                    pe = pefile.PE(data=self.zip.read(f"{self.name}/{arch}/{exe}"))
                    self.assertEqual(windows_program_faults(pe), [])


class ReleaseWebSite(unittest.TestCase):
    def test_carries_the_licence_and_the_notices(self):
        archive_path = PACKAGES / f"quorvana-zembrilo_{VERSION}_web.tar.gz"
        if not archive_path.is_file():
            self.skipTest("no web build")
        with tarfile.open(archive_path) as archive:
            files = {m.name.split("/", 1)[1]: archive.extractfile(m).read().decode("utf-8")
                     for m in archive.getmembers() if m.isfile() and m.name.count("/") == 1 and m.name.endswith(".txt")}
            font = next(archive.extractfile(m).read() for m in archive.getmembers()
                        if m.name.endswith("/fonts/LiberationSans-Regular.ttf"))
        self.assertEqual(licence_faults(files, "web"), [])
        self.assertEqual(font_licence_faults(files.get("THIRD-PARTY-NOTICES.txt", ""), font), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)

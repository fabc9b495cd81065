"""What `cmake --workflow --preset package` leaves in build/packages, seen as a
user gets it: the two Debian packages pass lintian, carry what a desktop needs
and, unpacked into a scratch root, start and open their windows (on the
private X display that with-xvfb.sh gives); the Windows zip holds both
programs for 32-bit x86 and x86-64, each alone with no DLL of its own, and
the read-me; when a web build exists, the site's archive holds all of it.

usage: test_packages.py <packages dir>   (run through tests/blackbox/with-xvfb.sh)"""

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
PROGRAMS = {
    "quorvana": ("Quorvana!!!", (32, 48), "“Sobre...”"),
    "zembrilo": ("Erro do sistema", (32,), "“Erro do sistema”"),
}
# DLLs that every Windows has: anything else would have to ship beside the .exe.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "winmm.dll", "msvcrt.dll", "advapi32.dll",
               "shell32.dll", "comctl32.dll", "ole32.dll", "uxtheme.dll", "shcore.dll", "msimg32.dll"}
PE_MACHINE = {"32-bits": 0x14C, "64-bits": 0x8664}


def run(*args, **kwargs):
    return subprocess.run(args, capture_output=True, text=True, **kwargs)


def deb(program):
    return PACKAGES / f"{program}_{VERSION}_amd64.deb"


def png_size(path):
    data = path.read_bytes()[:24]
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", data[16:24])


class DebianPackages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="packages-")
        cls.root = Path(cls.scratch.name)
        for program in PROGRAMS:
            subprocess.run(["dpkg-deb", "-x", str(deb(program)), str(cls.root)], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def test_lintian_finds_no_error_or_warning(self):
        result = run("lintian", "--fail-on", "error,warning", *(str(deb(p)) for p in PROGRAMS), timeout=600)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_control_fields(self):
        for program, (_, _, quoted) in PROGRAMS.items():
            with self.subTest(program):
                fields = run("dpkg-deb", "-f", str(deb(program))).stdout
                field = lambda name: re.search(rf"^{name}: (.*)$", fields, re.M).group(1)  # noqa: E731
                self.assertEqual(field("Package"), program)
                self.assertEqual(field("Version"), VERSION)
                self.assertEqual(field("Architecture"), "amd64")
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
                entry = self.root / f"usr/share/applications/{program}.desktop"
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
                self.assertNotIn("not found", run("ldd", str(binary)).stdout)
                proc = subprocess.Popen([str(binary)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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
        expected = {f"{self.name}/LEIA-ME.txt"}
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


if __name__ == "__main__":
    unittest.main(verbosity=2)

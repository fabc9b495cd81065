# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""The release's check of the web site before it is packed
(packaging/check_site.cmake): a site folder passes only with exactly the files
its build listed, built from the commit packed.

usage: test_site_check.py <cmake>"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CMAKE = sys.argv.pop(1) if len(sys.argv) > 1 else "cmake"
CHECK = Path(__file__).resolve().parents[2] / "packaging/check_site.cmake"
BUILT = ["index.html", "fonts/a.woff2", "quorvana.wasm"]
COMMIT = "a" * 40


def check(on_disk, listed, built_from, packed):
    """(status, output) of the check on a site holding on_disk, with a listing (or none)."""
    with tempfile.TemporaryDirectory() as tmp:
        site = Path(tmp, "site")
        for name in on_disk:
            (site / name).parent.mkdir(parents=True, exist_ok=True)
            (site / name).write_text(name)
        site.mkdir(exist_ok=True)
        if listed is not None:
            Path(tmp, "site-files.txt").write_text(f"commit {built_from}\n" + "".join(f"{n}\n" for n in listed))
        run = subprocess.run([CMAKE, f"-DSITE={site}", f"-DCOMMIT={packed}", "-P", str(CHECK)],
                             capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr


class SiteCheck(unittest.TestCase):
    def test_cases(self):
        # what, files on disk, files listed, built from, packed commit, passes, words the failure names
        cases = [
            ("exactly the build's files", BUILT, BUILT, COMMIT, COMMIT, True, []),
            ("no git on either side", BUILT, BUILT, "none", COMMIT, True, []),
            ("a stray file", BUILT + ["notes.txt"], BUILT, COMMIT, COMMIT, False, ["notes.txt", "stray"]),
            ("a stale file in a folder", BUILT + ["fonts/old.woff2"], BUILT, COMMIT, COMMIT, False, ["fonts/old.woff2"]),
            ("a file deleted", BUILT[:2], BUILT, COMMIT, COMMIT, False, ["missing: quorvana.wasm"]),
            ("built from another commit", BUILT, BUILT, "b" * 40, COMMIT, False, ["b" * 40, COMMIT]),
            ("no listing", BUILT, None, COMMIT, COMMIT, False, ["site-files.txt"]),
        ]
        for what, on_disk, listed, built_from, packed, passes, words in cases:
            with self.subTest(what):
                status, output = check(on_disk, listed, built_from, packed)
                self.assertEqual(status == 0, passes, output)
                for word in words:
                    self.assertIn(word, output.replace("\n", " "))


if __name__ == "__main__":
    unittest.main(verbosity=2)

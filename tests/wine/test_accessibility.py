# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""quorvana.exe and zembrilo.exe as a screen reader on Windows reads them:
accessibility_reader.exe (built with the programs) reads each window through
MSAA under Wine, the names, roles and places of its children are checked, and
pressing "Sim" through it ends zembrilo with 0. Prints both trees.

usage: test_accessibility.py <windows build dir>"""

import subprocess
import sys
import unittest
from pathlib import Path

import xdesk
from wine_env import WineEnv, exit_code

ROOT = Path(__file__).resolve().parents[2]
BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else ROOT / "build/windows").resolve()
QUORVANA = BUILD / "cowsounds/quorvana.exe"
ZEMBRILO = BUILD / "fakeerror/zembrilo.exe"
READER = BUILD / "tests/wine/accessibility_reader.exe"
wine = WineEnv(BUILD)

# MSAA roles.
CLIENT, GRAPHIC, GROUPING, LINK, PUSHBUTTON, STATICTEXT = 10, 40, 20, 30, 43, 41
FOCUSED, FOCUSABLE = 0x4, 0x100000


def setUpModule():
    wine.prepare()


def tearDownModule():
    wine.stop_all()


def read(title, *press):
    """The reader's rows (child, role, name, description, shortcut, state, (x, y, w, h)) and its exit status."""
    env = dict(wine.env, HOME=str(wine.silent_home))
    done = subprocess.run(["wine", str(READER), title, *press], env=env, capture_output=True, timeout=60)
    rows = []
    for line in done.stdout.decode("utf-8").splitlines():
        child, role, name, description, shortcut, state, rect = line.split("\t")
        rows.append((int(child), int(role), name, description, shortcut, int(state),
                     tuple(int(n) for n in rect.split())))
    print(f"--- {title}", *("\t".join(map(str, r)) for r in rows), sep="\n")
    return rows, done.returncode


class Running:
    def __init__(self, exe, pattern):
        self.proc = wine.start(exe, wine.silent_home)
        self.window = xdesk.wait_for_window(pattern)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


class Readers(unittest.TestCase):
    def test_quorvana_reads_as_pictures_buttons_and_a_link(self):
        with Running(QUORVANA, r"^Quorvana!!!$") as q:
            self.assertIsNotNone(q.window)
            rows, status = read("Quorvana!!!")
            self.assertEqual(status, 0)
            self.assertEqual([(r[1], r[2]) for r in rows], [
                (CLIENT, "Quorvana!!!"),
                (GROUPING, "Vaca com QUORVANA"), (PUSHBUTTON, "Vaca com QUORVANA"),
                (STATICTEXT, "Se o som da sua vaca \u00e9 esse, ent\u00e3o sugerimos peixe."),
                (GROUPING, "Vaca Normal"), (PUSHBUTTON, "Vaca Normal"),
                (STATICTEXT, "Se sua vaca faz esse som, ent\u00e3o manda ver no churrasco."),
                (LINK, "Sobre..."),
                (STATICTEXT, 'Como identificar se sua VACA sofre de "QUORVANA"...'),
                (STATICTEXT, "Clique nas fotos para ouvir os sons."),
            ])
            self.assertEqual(rows[0][6], (0, 0, 473, 294))
            self.assertEqual(rows[5][6], (32, 40, 193, 185), "Vaca Normal's place")
            self.assertEqual(rows[5][3], "Se sua vaca faz esse som, ent\u00e3o manda ver no churrasco.")
            self.assertTrue(all(r[5] & FOCUSED == 0 for r in rows), "no focus before the first Tab")

    def test_zembrilo_reads_and_pressing_sim_ends_with_0(self):
        with Running(ZEMBRILO, r"^Erro do sistema$") as z:
            self.assertIsNotNone(z.window)
            rows, status = read("Erro do sistema", "press", "Sim")
            self.assertEqual(status, 0)
            buttons = [(r[2], r[4], r[5] & FOCUSED != 0) for r in rows if r[1] == PUSHBUTTON]
            self.assertEqual(buttons, [("Sim", "Alt+S", True), ("N\u00e3o", "Alt+N", False)])
            # Scaled with the text's height under Wine: side by side, one size, inside the window.
            (sx, sy, sw, sh), (nx, ny, nw, nh) = [r[6] for r in rows if r[1] == PUSHBUTTON]
            _, _, width, height = rows[0][6]
            self.assertEqual((sy, sw, sh), (ny, nw, nh))
            self.assertTrue(0 < sx < sx + sw < nx < nx + nw < width and 0 < sy < sy + sh < height, rows)
            self.assertEqual([r[1] for r in rows].count(STATICTEXT), 4)
            self.assertEqual([r[1] for r in rows].count(GRAPHIC), 1)
            self.assertEqual(exit_code(z.proc), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)

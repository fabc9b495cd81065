# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""quorvana.exe and zembrilo.exe as a screen reader on Windows reads them:
accessibility_reader.exe (built with the programs) reads each window through
MSAA under Wine, the names, roles and places of its children are checked, and
pressing "Sim" through it ends zembrilo with 0. Prints both trees.

usage: test_accessibility.py <windows build dir> [SCENARIO ...]   (under with-xvfb.sh)"""

import subprocess

from scenarios import Scenarios
from wine_env import WineBuild, exit_code
from xdriver import check

# MSAA roles.
ALERT, CLIENT, GRAPHIC, GROUPING, LINK, PUSHBUTTON, STATICTEXT = 8, 10, 40, 20, 30, 43, 41
FOCUSED, FOCUSABLE = 0x4, 0x100000


class Wine(WineBuild):
    """The Windows build under test with its accessibility reader."""

    def __init__(self, build):
        super().__init__(build)
        self.reader = self.build / "tests/wine/accessibility_reader.exe"

    def running(self, exe, home=None):
        """The program started under Wine without a sound device, with its main window."""
        return super().running(exe, home or self.env.silent_home)

    def read(self, title, *press):
        """The reader's rows (child, role, name, description, shortcut, state, (x, y, w, h)) and its exit status."""
        env = dict(self.env.env, HOME=str(self.env.silent_home))
        done = subprocess.run(["wine", str(self.reader), title, *press], env=env, capture_output=True, timeout=60)
        rows = []
        for line in done.stdout.decode("utf-8").splitlines():
            child, role, name, description, shortcut, state, rect = line.split("\t")
            rows.append((int(child), int(role), name, description, shortcut, int(state),
                         tuple(int(n) for n in rect.split())))
        print(f"--- {title}", *("\t".join(map(str, r)) for r in rows), sep="\n")
        return rows, done.returncode


def caption(facts, program, control):
    """The control's caption as a reader says it: without the "&" that marks its shortcut."""
    return facts.control_caption(program, control).replace("&", "")


SCENARIOS = Scenarios()


@SCENARIOS.add
def quorvana_reads_as_pictures_buttons_and_a_link(wine):
    facts = wine.facts
    title = facts.caption("quorvana")
    with wine.running(wine.quorvana):
        rows, status = wine.read(title)
        check(status == 0, f"the reader ended with {status}")
        tree = [(r[1], r[2]) for r in rows]
        check(tree == [
            (CLIENT, title),
            (GROUPING, caption(facts, "quorvana", "Frame2")), (PUSHBUTTON, caption(facts, "quorvana", "Frame2")),
            (STATICTEXT, caption(facts, "quorvana", "Label3")),
            (GROUPING, caption(facts, "quorvana", "Frame1")), (PUSHBUTTON, caption(facts, "quorvana", "Frame1")),
            (STATICTEXT, caption(facts, "quorvana", "Label2")),
            (LINK, caption(facts, "quorvana", "Label5")),
            (STATICTEXT, caption(facts, "quorvana", "Label4")),
            (STATICTEXT, caption(facts, "quorvana", "Label1")),
        ], f"quorvana's tree: {tree}")
        check(rows[0][6] == (0, 0, *facts.client_size("quorvana")), f"the window's place: {rows[0][6]}")
        check(rows[5][6] == facts.rect("quorvana", "Picture1"), f"Vaca Normal's place: {rows[5][6]}")
        check(rows[5][3] == caption(facts, "quorvana", "Label2"), f"Vaca Normal's description: {rows[5][3]!r}")
        check(all(r[5] & FOCUSED == 0 for r in rows), "no focus before the first Tab")


@SCENARIOS.add
def zembrilo_reads_and_pressing_sim_ends_with_0(wine):
    facts = wine.facts
    sim, nao = caption(facts, "zembrilo", "btnSim"), caption(facts, "zembrilo", "btnNao")
    with wine.running(wine.zembrilo) as window:
        rows, status = wine.read(facts.caption("zembrilo"), "press", sim)
        check(status == 0, f"the reader ended with {status}")
        buttons = [(r[2], r[4], r[5] & FOCUSED != 0) for r in rows if r[1] == PUSHBUTTON]
        check(buttons == [(sim, "Alt+S", True), (nao, "Alt+N", False)], f"zembrilo's buttons: {buttons}")
        # Scaled with the text's height under Wine: side by side, one size, inside the window.
        (sx, sy, sw, sh), (nx, ny, nw, nh) = [r[6] for r in rows if r[1] == PUSHBUTTON]
        _, _, width, height = rows[0][6]
        check((sy, sw, sh) == (ny, nw, nh), f"the buttons stand at different heights or differ in size: {rows}")
        check(0 < sx < sx + sw < nx < nx + nw < width and 0 < sy < sy + sh < height, f"the buttons' places: {rows}")
        roles = [r[1] for r in rows]
        message = "".join(caption(facts, "zembrilo", n) for n in ("Label1", "Label2", "Label3")) + " " + \
            caption(facts, "zembrilo", "Label4")
        check(rows[0][1:4] == (ALERT, facts.caption("zembrilo"), message), f"zembrilo's window: {rows[0]}")
        check(roles.count(STATICTEXT) == 4, f"zembrilo's texts: {roles}")
        check(roles.count(GRAPHIC) == 1, f"zembrilo's pictures: {roles}")
        code = exit_code(window.program.proc)
        check(code == 0, f"zembrilo ended with {code} after {sim}")


if __name__ == "__main__":
    SCENARIOS.main(arguments=1, setup=Wine.session)

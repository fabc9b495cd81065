# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Both programs as a screen reader on Linux sees them: a private session bus
(run under dbus-run-session) with its own accessibility bus (at-spi-bus-launcher
and the registry it starts), read through pyatspi.

    accessibility_atspi.py QUORVANA ZEMBRILO

Reads both windows' trees (printed as a reader sees them), presses "Sobre..."
(the About box opens) and a photograph (its sound plays), focuses "Não" and
"Sim" and presses "Sim" (zembrilo ends with 0).
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xtest  # noqa: E402
from xtest import check  # noqa: E402

try:
    import pyatspi
except ImportError:
    print("python3-pyatspi is not installed", file=sys.stderr)
    sys.exit(xtest.SKIP)

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def application(title):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == title:
                return app
        return None
    return xtest.wait_until(find, timeout=10, what=f'"{title}" on the accessibility bus')


def flatten(acc, depth=0):
    """(depth, role, name, description, extents in the window) of each object below `acc`."""
    rows = []
    for child in acc:
        e = child.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        rows.append((depth, child.getRoleName(), child.name, child.description, (e.x, e.y, e.width, e.height)))
        rows += flatten(child, depth + 1)
    return rows


def show(title, rows):
    print(f"--- {title}")
    for depth, role, name, description, extents in rows:
        print("  " * depth + f"{role} {name!r}" + (f" ({description!r})" if description else "") + f" {extents}")


def find(acc, role, name):
    for child in acc:
        if child.getRoleName() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def focused(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED)


def press(acc):
    action = acc.queryAction()
    check(action.nActions == 1, f"{acc.name} offers {action.nActions} actions")
    action.doAction(0)


def test_quorvana(binary):
    with tempfile.TemporaryDirectory() as tmp:
        audio = os.path.join(tmp, "audio.raw")
        env = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": audio, "SDL_DISKAUDIODELAY": "1"}
        program = xtest.Program([binary], env)
        try:
            win = xtest.wait_for_window("Quorvana!!!", program.pid)
            app = application("Quorvana!!!")
            rows = flatten(app)
            show("quorvana", rows)
            tree = [(d, r, n) for d, r, n, _, _ in rows]
            normal = "Se sua vaca faz esse som, ent\u00e3o manda ver no churrasco."
            fish = "Se o som da sua vaca \u00e9 esse, ent\u00e3o sugerimos peixe."
            check(tree == [
                (0, "frame", "Quorvana!!!"),
                (1, "grouping", "Vaca com QUORVANA"), (2, "push button", "Vaca com QUORVANA"), (2, "label", fish),
                (1, "grouping", "Vaca Normal"), (2, "push button", "Vaca Normal"), (2, "label", normal),
                (1, "link", "Sobre..."),
                (1, "label", 'Como identificar se sua VACA sofre de "QUORVANA"...'),
                (1, "label", "Clique nas fotos para ouvir os sons."),
            ], f"quorvana's tree: {tree}")
            picture = find(app, "push button", "Vaca Normal")
            check(picture.description == normal, f"the picture's description: {picture.description!r}")
            check(rows[5][4] == (32, 40, 193, 185), f"the picture's extents: {rows[5][4]}")

            link = find(app, "link", "Sobre...")
            check(not focused(link), "no focus before the first Tab")
            check(link.queryComponent().grabFocus(), "the link takes the focus")
            xtest.wait_until(lambda: focused(link), what="the link focused")
            press(link)
            box = xtest.wait_for_window("Sobre...", program.pid)
            xtest.press_key(box, "Return")
            xtest.wait_until(lambda: not xtest.find_windows("Sobre...", program.pid), what="the About box closed")

            check(not os.path.exists(audio) or os.path.getsize(audio) == 0, "a sound before any press")
            press(picture)
            xtest.wait_until(lambda: os.path.exists(audio) and os.path.getsize(audio) > 0, what="the cow's sound")
            xtest.request_close(win)
            code = program.wait(timeout=10)
            check(code == 0, f"quorvana ended with {code} on a close request")
            said = [line for line in program.stderr().splitlines() if not line.startswith("CRITICAL: ")]
            check(not said, f"quorvana said: {said}")  # but for the disk driver's own notice
        finally:
            program.stop()


def test_zembrilo(binary):
    program = xtest.Program([binary], {"SDL_AUDIODRIVER": "nonexistent"})
    try:
        xtest.wait_for_window("Erro do sistema", program.pid)
        app = application("Erro do sistema")
        rows = flatten(app)
        show("zembrilo", rows)
        roles = [(d, r, n) for d, r, n, _, _ in rows]
        check(roles[0] == (0, "frame", "Erro do sistema"), f"zembrilo's window: {roles[0]}")
        check([n for _, r, n in roles if r == "push button"] == ["Sim", "N\u00e3o"], f"zembrilo's buttons: {roles}")
        check(len([r for _, r, _ in roles if r == "label"]) == 4, f"zembrilo's texts: {roles}")
        sim = find(app, "push button", "Sim")
        nao = find(app, "push button", "N\u00e3o")
        check(focused(sim), '"Sim" has the focus at start')
        check(sim.queryAction().getKeyBinding(0) == "Alt+S", "Sim's shortcut")
        before = nao.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        check(nao.queryComponent().grabFocus(), '"Não" takes the focus')
        xtest.wait_until(lambda: focused(nao), what='"Não" focused')
        press(nao)
        time.sleep(0.3)
        after = nao.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        check((after.x, after.y) == (before.x, before.y), '"Não" jumped for a press')
        check(program.proc.poll() is None, "pressing Não ended the program")
        check(sim.queryComponent().grabFocus(), '"Sim" takes the focus')
        xtest.wait_until(lambda: focused(sim), what='"Sim" focused')
        press(sim)
        code = program.wait(timeout=10)
        check(code == 0, f"zembrilo ended with {code} after Sim")
        said = program.stderr()
        check(not said, f"zembrilo said: {said}")
    finally:
        program.stop()


def main():
    quorvana, zembrilo = sys.argv[1:3]
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    try:
        xtest.wait_until(bus_ready, timeout=10, what="the accessibility bus")
        test_quorvana(quorvana)
        test_zembrilo(zembrilo)
    finally:
        launcher.terminate()
        launcher.wait(timeout=10)


def bus_ready():
    out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                          "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=10)
    return out.returncode == 0


if __name__ == "__main__":
    xtest.run_test(main)

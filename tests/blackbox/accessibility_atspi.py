# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""Both programs as a screen reader on Linux sees them: a private session bus
(run under dbus-run-session) with its own accessibility bus (at-spi-bus-launcher
and the registry it starts), read through pyatspi.

    accessibility_atspi.py QUORVANA ZEMBRILO [quorvana|zembrilo ...]

Reads both windows' trees (printed as a reader sees them), presses "Sobre..."
(the About box opens) and a photograph (its sound plays), reads the About box
as a dialog and closes it with its OK button, reads the error box of a sound
that cannot play as an alert (its OK ends quorvana with 1), focuses "Não" and
"Sim" and presses "Sim" (zembrilo ends with 0).
"""

import contextlib
import os
import subprocess
import sys
import tempfile
import time

import product_facts
import scenarios
import xdriver
from scenarios import Scenarios
from xdriver import check

try:
    import pyatspi
    from gi.repository import Gio
except ImportError:
    print("python3-pyatspi is not installed", file=sys.stderr)
    sys.exit(scenarios.SKIP)

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
FACTS = product_facts.load()
QUORVANA, ZEMBRILO = FACTS.caption("quorvana"), FACTS.caption("zembrilo")
ABOUT_TITLE, ABOUT_TEXT = FACTS.about()
ABOUT_TEXT = ABOUT_TEXT.replace("\r", "\n")  # as readers get it: line feeds, not carriage returns
# The roles this test names, by their role constants: each AT-SPI version names
# them its own way (a push button is "push button" in 2.46, "button" in 2.56).
ROLES = {pyatspi.ROLE_FRAME: "frame", pyatspi.ROLE_DIALOG: "dialog", pyatspi.ROLE_ALERT: "alert",
         pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_LABEL: "label", pyatspi.ROLE_LINK: "link"}


def role_of(acc):
    """The object's role as this test names it; the bus's own name for any other role."""
    return ROLES.get(acc.getRole(), acc.getRoleName())


def caption(program, control):
    """The control's caption as a reader says it: without the "&" that marks its shortcut."""
    return FACTS.control_caption(program, control).replace("&", "")


def application(title):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == title:
                return app
        return None
    return xdriver.wait_until(find, timeout=10, what=f'"{title}" on the accessibility bus')


def flatten(acc, depth=0):
    """(depth, role, name, description, extents in the window) of each object below `acc`."""
    rows = []
    for child in acc:
        e = child.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        rows.append((depth, role_of(child), child.name, child.description, (e.x, e.y, e.width, e.height)))
        rows += flatten(child, depth + 1)
    return rows


def descendants(acc):
    for child in acc:
        yield child
        yield from descendants(child)


def state_bits(acc):
    return sum(1 << int(s) for s in acc.getState().getStates())


def open_accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
                              Gio.DBusCallFlags.NONE, 5000, None)
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(reply.unpack()[0], flags, None, None)


def check_cache(app):
    """The objects a reader's library caches from the program's Cache.GetItems, and keeps from then on by the
    events alone: each object below the application, with the parent, name, role, description and states that
    the object itself answers (looked at again while the window may still be taking the keyboard)."""
    bus = open_accessibility_bus()
    seen = []

    def agree():
        reply = bus.call_sync(app.app.bus_name, "/org/a11y/atspi/cache", "org.a11y.atspi.Cache", "GetItems", None,
                              None, Gio.DBusCallFlags.NONE, 5000, None)
        cached = {ref[1]: (parent[1], name, role, description, states[0] | states[1] << 32)
                  for ref, _app, parent, _index, _count, _interfaces, name, role, description, states
                  in reply.unpack()[0]}
        answered = {acc.path: (acc.parent.path, acc.name, int(acc.getRole()), acc.description, state_bits(acc))
                    for acc in descendants(app)}
        seen[:] = [cached, answered]
        return cached == answered
    try:
        xdriver.wait_until(agree, what="the cache as the objects answer")
    except xdriver.Failure:
        check(False, f"the cache: {seen[0]}; the objects answer: {seen[1]}")
    finally:
        bus.close_sync(None)


def show(title, rows):
    print(f"--- {title}")
    for depth, role, name, description, extents in rows:
        print("  " * depth + f"{role} {name!r}" + (f" ({description!r})" if description else "") + f" {extents}")


def find(acc, role, name):
    for child in acc:
        if role_of(child) == role and child.name == name:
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


SCENARIOS = Scenarios()


@SCENARIOS.add
def quorvana(binary, _zembrilo):
    with tempfile.TemporaryDirectory() as tmp:
        audio = os.path.join(tmp, "audio.raw")
        env = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": audio, "SDL_DISKAUDIODELAY": "1"}
        with xdriver.Program([binary], env) as program:
            win = xdriver.wait_for_window(QUORVANA, program.pid)
            app = application(QUORVANA)
            rows = flatten(app)
            show("quorvana", rows)
            tree = [(d, r, n) for d, r, n, _, _ in rows]
            normal, fish = caption("quorvana", "Label2"), caption("quorvana", "Label3")
            check(tree == [
                (0, "frame", QUORVANA),
                (1, "grouping", caption("quorvana", "Frame2")), (2, "push button", caption("quorvana", "Frame2")),
                (2, "label", fish),
                (1, "grouping", caption("quorvana", "Frame1")), (2, "push button", caption("quorvana", "Frame1")),
                (2, "label", normal),
                (1, "link", caption("quorvana", "Label5")),
                (1, "label", caption("quorvana", "Label4")),
                (1, "label", caption("quorvana", "Label1")),
            ], f"quorvana's tree: {tree}")
            check_cache(app)
            picture = find(app, "push button", caption("quorvana", "Frame1"))
            check(picture.description == normal, f"the picture's description: {picture.description!r}")
            check(rows[5][4] == FACTS.rect("quorvana", "Picture1"), f"the picture's extents: {rows[5][4]}")

            link = find(app, "link", caption("quorvana", "Label5"))
            check(not focused(link), "no focus before the first Tab")
            check(link.queryComponent().grabFocus(), "the link takes the focus")
            xdriver.wait_until(lambda: focused(link), what="the link focused")
            press(link)
            box = xdriver.wait_for_window(ABOUT_TITLE, program.pid)
            xdriver.press_key(box, "Return")
            xdriver.wait_until(lambda: not xdriver.find_windows(ABOUT_TITLE, program.pid), what="the About box closed")

            check(not os.path.exists(audio) or os.path.getsize(audio) == 0, "a sound before any press")
            press(picture)
            xdriver.wait_until(lambda: os.path.exists(audio) and os.path.getsize(audio) > 0, what="the cow's sound")
            xdriver.request_close(win)
            code = program.wait(timeout=10)
            check(code == 0, f"quorvana ended with {code} on a close request")
            said = [line for line in program.stderr().splitlines() if not line.startswith("CRITICAL: ")]
            check(not said, f"quorvana said: {said}")  # but for the disk driver's own notice


def about_dialog(app):
    def find_dialog():
        return next((w for w in app if w is not None and role_of(w) == "dialog"), None)
    return xdriver.wait_until(find_dialog, timeout=10, what="the About box on the accessibility bus")


@SCENARIOS.add
def quorvana_about(binary, _zembrilo):
    with xdriver.Program([binary], {"SDL_AUDIODRIVER": "nonexistent"}) as program:
        xdriver.wait_for_window(QUORVANA, program.pid)
        app = application(QUORVANA)
        link = find(app, "link", caption("quorvana", "Label5"))
        check(link.queryComponent().grabFocus(), "the link takes the focus")
        xdriver.wait_until(lambda: focused(link), what="the link focused")
        press(link)
        xdriver.wait_for_window(ABOUT_TITLE, program.pid)
        dialog = about_dialog(app)
        rows = flatten(dialog)
        show("quorvana's About box", [(0, "dialog", dialog.name, dialog.description, ())] +
             [(d + 1, *rest) for d, *rest in rows])
        check((dialog.name, dialog.description) == (ABOUT_TITLE, ABOUT_TEXT),
              f"the dialog: {dialog.name!r}, {dialog.description!r}")
        check([(d, r, n) for d, r, n, _, _ in rows] == [(0, "label", ABOUT_TEXT), (0, "push button", "OK")],
              f"the dialog's children: {rows}")
        check(role_of(app[0]) == "frame" and app[0].name == QUORVANA, "the main window stays on the bus")
        ok = find(dialog, "push button", "OK")
        # The box's button has the focus once the box has the keyboard, which a
        # slow (an emulated) machine gives it a moment after it is shown.
        xdriver.wait_until(lambda: focused(ok), what="OK has the focus")
        # A control is focused only while its window has the keyboard.
        check(not focused(link), "the link not focused while the box has the keyboard")
        check(ok.queryAction().getName(0) == "click", f"OK's action: {ok.queryAction().getName(0)!r}")
        press(ok)
        xdriver.wait_until(lambda: not xdriver.find_windows(ABOUT_TITLE, program.pid), what="the About box closed")
        xdriver.wait_until(lambda: app.childCount == 1, what="the dialog gone from the bus")
        check(program.running(), "quorvana ended when OK was pressed")
        check(app[0].name == QUORVANA, "the main window after the box")


def check_alert_text(alert):
    """An alert's message is its text too, where readers look first, counted in characters (not UTF-8 bytes)."""
    message = alert.description
    text = alert.queryText()
    check(text.characterCount == len(message), f"the alert's text has {text.characterCount} characters")
    check(text.getText(0, -1) == message, f"the alert's text: {text.getText(0, -1)!r}")
    check(text.getText(len(message) - 12, len(message)) == message[-12:],
          f"the alert's last characters: {text.getText(len(message) - 12, len(message))!r}")


@SCENARIOS.add
def quorvana_error_box(binary, _zembrilo):
    """A sound that cannot play: the error box is an alert, named by the window's title and described by its text,
    with OK focused; OK ends quorvana with 1."""
    with xdriver.Program([binary], {"SDL_AUDIODRIVER": "nonexistent"}) as program:
        xdriver.wait_for_window(QUORVANA, program.pid)
        app = application(QUORVANA)
        press(find(app, "push button", caption("quorvana", "Frame1")))

        def find_alert():
            return next((w for w in app if w is not None and role_of(w) == "alert"), None)
        alert = xdriver.wait_until(find_alert, timeout=10, what="the error box on the accessibility bus")
        rows = flatten(alert)
        show("quorvana's error box", [(0, "alert", alert.name, alert.description, ())] +
             [(d + 1, *rest) for d, *rest in rows])
        check(alert.name == QUORVANA, f"the error box's name: {alert.name!r}")
        check("Não foi possível tocar o som de" in alert.description,
              f"the error box's description: {alert.description!r}")
        check([r for _, r, _, _, _ in rows] == ["label", "push button"], f"the error box's children: {rows}")
        check_alert_text(alert)
        ok = find(alert, "push button", "OK")
        # The box's button has the focus once the box has the keyboard, which a
        # slow (an emulated) machine gives it a moment after it is shown.
        xdriver.wait_until(lambda: focused(ok), what="OK has the focus")
        press(ok)
        code = program.wait(timeout=10)
        check(code == 1, f"quorvana ended with {code} after the error box")


@SCENARIOS.add
def zembrilo(_quorvana, binary):
    sim_name, nao_name = caption("zembrilo", "btnSim"), caption("zembrilo", "btnNao")
    with xdriver.Program([binary], {"SDL_AUDIODRIVER": "nonexistent"}) as program:
        xdriver.wait_for_window(ZEMBRILO, program.pid)
        app = application(ZEMBRILO)
        rows = flatten(app)
        show("zembrilo", rows)
        roles = [(d, r, n) for d, r, n, _, _ in rows]
        check(roles[0] == (0, "alert", ZEMBRILO), f"zembrilo's window: {roles[0]}")
        check([n for _, r, n in roles if r == "push button"] == [sim_name, nao_name], f"zembrilo's buttons: {roles}")
        check(len([r for _, r, _ in roles if r == "label"]) == 4, f"zembrilo's texts: {roles}")
        check_alert_text(app.getChildAtIndex(0))
        check_cache(app)
        sim = find(app, "push button", sim_name)
        nao = find(app, "push button", nao_name)
        xdriver.wait_until(lambda: focused(sim), what=f'"{sim_name}" has the focus at start')
        check(sim.queryAction().getKeyBinding(0) == "Alt+S", "Sim's shortcut")
        before = nao.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        check(nao.queryComponent().grabFocus(), f'"{nao_name}" takes the focus')
        xdriver.wait_until(lambda: focused(nao), what=f'"{nao_name}" focused')
        press(nao)
        time.sleep(0.3)
        after = nao.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        check((after.x, after.y) == (before.x, before.y), f'"{nao_name}" jumped for a press')
        check(program.running(), f"pressing {nao_name} ended the program")
        check(sim.queryComponent().grabFocus(), f'"{sim_name}" takes the focus')
        xdriver.wait_until(lambda: focused(sim), what=f'"{sim_name}" focused')
        press(sim)
        code = program.wait(timeout=10)
        check(code == 0, f"zembrilo ended with {code} after {sim_name}")
        said = program.stderr()
        check(not said, f"zembrilo said: {said}")


def bus_ready():
    out = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                          "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=10)
    return out.returncode == 0


@contextlib.contextmanager
def accessibility_bus(quorvana_binary, zembrilo_binary):
    """The session's accessibility bus, started for the scenarios and ended after them."""
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
    try:
        xdriver.wait_until(bus_ready, timeout=10, what="the accessibility bus")
        yield quorvana_binary, zembrilo_binary
    finally:
        launcher.terminate()
        launcher.wait(timeout=10)


if __name__ == "__main__":
    SCENARIOS.main(arguments=2, setup=accessibility_bus)

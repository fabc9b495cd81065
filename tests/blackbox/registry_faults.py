# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""zembrilo's keys when the accessibility registry misbehaves: a stand-in
registry on a private accessibility bus (AT_SPI_BUS_ADDRESS) that is told of
every key and answers late, never, or keeps every key for itself; then goes
away, or takes the bus with it. No key is lost for good: Return, once no
reader keeps it, presses "Sim" and zembrilo ends with 0.

    registry_faults.py ZEMBRILO [late|never|keeps_then_gone|keeps_then_no_bus ...]
    registry_faults.py --registry MODE KEYS_LOG   (the stand-in registry itself)
"""

import contextlib
import os
import subprocess
import sys
import tempfile
import time

import product_facts
import xdriver
from scenarios import Scenarios
from xdriver import check

REGISTRY = "org.a11y.atspi.Registry"
CONTROLLER = "/org/a11y/atspi/registry/deviceeventcontroller"
INTERFACES = """<node>
  <interface name="org.a11y.atspi.Socket">
    <method name="Embed"><arg direction="in" type="(so)"/><arg direction="out" type="(so)"/></method>
  </interface>
  <interface name="org.a11y.atspi.DeviceEventController">
    <method name="NotifyListenersSync"><arg direction="in" type="(uinnisb)"/><arg direction="out" type="b"/></method>
  </interface>
</node>"""
LATE_SECONDS = 2


def run_registry(mode, keys_log):
    """Owns the registry's name on the bus; writes each key it is told of to `keys_log`."""
    from gi.repository import Gio, GLib
    bus = Gio.DBusConnection.new_for_address_sync(
        os.environ["AT_SPI_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACES)
    held = []  # calls never answered stay referenced

    def call(_conn, _sender, _path, _iface, method, params, invocation):
        if method == "Embed":
            invocation.return_value(GLib.Variant("((so))", ((bus.get_unique_name(), "/org/a11y/atspi/accessible/root"),)))
            return
        kind, _keysym, _code, _mods, _time, name, _text = params.unpack()[0]
        with open(keys_log, "a") as f:
            f.write(f"{'press' if kind == 0 else 'release'} {name}\n")
        if mode == "never":
            held.append(invocation)
        elif mode == "late":
            GLib.timeout_add_seconds(LATE_SECONDS, lambda: invocation.return_value(GLib.Variant("(b)", (False,))))
        else:
            invocation.return_value(GLib.Variant("(b)", (mode == "keeps",)))

    for path, iface in (("/org/a11y/atspi/accessible/root", 0), (CONTROLLER, 1)):
        bus.register_object(path, info.interfaces[iface], call, None, None)
    Gio.bus_own_name_on_connection(bus, REGISTRY, Gio.BusNameOwnerFlags.NONE, None, None)
    GLib.MainLoop().run()


class Setting:
    """A private bus with the stand-in registry on it, and the log of the keys it was told of."""

    def __init__(self, tmp, mode):
        self.keys_log = os.path.join(tmp, "keys")
        config = os.path.join(tmp, "bus.conf")
        with open(config, "w") as f:
            f.write(f"<busconfig><type>session</type><listen>unix:dir={tmp}</listen>"
                    "<auth>EXTERNAL</auth><policy context='default'><allow send_destination='*' eavesdrop='true'/>"
                    "<allow eavesdrop='true'/><allow own='*'/></policy></busconfig>")
        self.bus = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address", f"--config-file={config}"],
                                    stderr=subprocess.DEVNULL,
                                    stdout=subprocess.PIPE, text=True)
        self.address = self.bus.stdout.readline().strip()
        env = dict(os.environ, AT_SPI_BUS_ADDRESS=self.address)
        self.registry = subprocess.Popen([sys.executable, __file__, "--registry", mode, self.keys_log], env=env)
        xdriver.wait_until(self.registry_ready, timeout=10, what="the stand-in registry on the bus")

    def registry_ready(self):
        out = subprocess.run(["dbus-send", f"--bus={self.address}", "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{REGISTRY}"],
                             capture_output=True, text=True, timeout=10)
        return "boolean true" in out.stdout

    def keys(self):
        try:
            with open(self.keys_log) as f:
                return f.read().split("\n")[:-1]
        except FileNotFoundError:
            return []

    @staticmethod
    def end(proc):
        if proc.poll() is None:
            proc.terminate()
            proc.wait(timeout=10)

    def close(self):
        self.end(self.registry)
        self.end(self.bus)


@contextlib.contextmanager
def setting(mode):
    with tempfile.TemporaryDirectory(prefix="registry-") as tmp:
        s = Setting(tmp, mode)
        try:
            yield s
        finally:
            s.close()


def zembrilo_on(s, binary):
    return xdriver.Program([binary], {"SDL_AUDIODRIVER": "dummy", "AT_SPI_BUS_ADDRESS": s.address})


def registered(s):
    """Waits until the program has embedded itself, so the next key goes to the registry."""
    out = subprocess.run(["dbus-send", f"--bus={s.address}", "--print-reply", "--dest=org.freedesktop.DBus",
                          "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"],
                         capture_output=True, text=True, timeout=10)
    return out.stdout.count('string ":') >= 4  # the registry, the program's two connections, dbus-send


SCENARIOS = Scenarios()
TITLE = product_facts.load().caption("zembrilo")


def unanswered(binary, mode):
    """A registry that answers late or never: each key still reaches zembrilo."""
    with setting(mode) as s, zembrilo_on(s, binary) as program:
        win = xdriver.wait_for_window(TITLE, program.pid)
        xdriver.wait_until(lambda: registered(s), timeout=10, what="zembrilo on the accessibility bus")
        pressed = time.monotonic()
        xdriver.press_key(win, "Return")
        code = program.wait(timeout=10)
        print(f"{mode}: zembrilo ended {time.monotonic() - pressed:.2f} s after Return was pressed")
        check(code == 0, f"zembrilo ended with {code} on Return")
        check("press Return" in s.keys(), f"the registry was told of: {s.keys()}")


SCENARIOS.cases("{}", {"late": "late", "never": "never"}, unanswered)


def kept_then(binary, fault):
    """A reader keeps every key (zembrilo never sees Return); then the registry or the whole bus goes away, and
    Return reaches zembrilo again."""
    with setting("keeps") as s, zembrilo_on(s, binary) as program:
        win = xdriver.wait_for_window(TITLE, program.pid)
        xdriver.wait_until(lambda: registered(s), timeout=10, what="zembrilo on the accessibility bus")
        xdriver.press_key(win, "Return")
        xdriver.wait_until(lambda: "release Return" in s.keys(), timeout=10, what="the registry told of Return")
        check(program.running_after(1), "Return reached zembrilo though the reader kept it")
        Setting.end(s.registry if fault == "gone" else s.bus)
        if fault == "no_bus":
            Setting.end(s.registry)
        xdriver.press_key(win, "Return")
        code = program.wait(timeout=10)
        check(code == 0, f"zembrilo ended with {code} on Return once the reader was gone")


SCENARIOS.cases("keeps_then_{}", {"gone": "gone", "no_bus": "no_bus"}, kept_then)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--registry":
        run_registry(sys.argv[2], sys.argv[3])
    else:
        SCENARIOS.main(arguments=1)

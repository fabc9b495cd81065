# SPDX-FileCopyrightText: 2026 The quorvana and zembrilo developers
# SPDX-License-Identifier: MIT
"""One way to declare and run the scenarios of a test that drives a program.

A test file makes a `Scenarios` table, adds each scenario to it (`@table.add`,
or `table.cases(...)` for scenarios that differ only in data) and ends with
`table.main(arguments=N)`. The command line is then

    test.py ARG1 .. ARGN [SCENARIO ...]

the N arguments are handed to every scenario (or to `setup`, whose result
is handed instead), and the scenarios named run in their table's order (all
of them when none is named). Each prints "ok", "SKIP" or "FAIL" with its
name; the exit status is 1 when any failed, 77 (what CTest is told means
"skipped") when every one was skipped, 0 otherwise.
"""

import contextlib
import sys
import traceback

from xdriver import Failure

SKIP = 77


class Skip(Exception):
    """Raised by a scenario that cannot run here (what it needs is missing)."""


class Scenarios:
    def __init__(self):
        self._table = {}

    def add(self, fn, name=None):
        """Adds fn under its own name (usable as a decorator)."""
        name = name or fn.__name__
        if name in self._table:
            raise ValueError(f"two scenarios named {name}")
        self._table[name] = fn
        return fn

    def cases(self, name, data, fn):
        """Adds one scenario a row of `data` ({key: value}): `name` with {} as
        the key, running fn(*arguments, value)."""
        for key, value in data.items():
            self.add(lambda *args, value=value: fn(*args, value), name.format(key))

    def names(self):
        return list(self._table)

    def main(self, arguments=0, setup=None):
        """Runs the scenarios named on the command line; setup(*arguments), a
        context manager, may turn the arguments into what the scenarios get."""
        args, wanted = sys.argv[1:1 + arguments], sys.argv[1 + arguments:]
        unknown = [name for name in wanted if name not in self._table]
        if len(args) < arguments or unknown:
            sys.exit(f"usage: {sys.argv[0]} ({arguments} arguments) [{' | '.join(self._table)}]"
                     + (f"; no scenario {', '.join(unknown)}" if unknown else ""))
        chosen = [name for name in self._table if not wanted or name in wanted]
        with (setup(*args) if setup else contextlib.nullcontext(args)) as given:
            results = [self._run(name, given) for name in chosen]
        if "FAIL" in results:
            sys.exit(1)
        sys.exit(SKIP if results and all(r == "SKIP" for r in results) else 0)

    def _run(self, name, given):
        try:
            self._table[name](*given)
        except Skip as e:
            print(f"SKIP {name}: {e}", flush=True)
            return "SKIP"
        except (Failure, AssertionError) as e:
            print(f"FAIL {name}: {e}", flush=True)
            return "FAIL"
        except Exception:  # a fault of the test itself: report it and go on with the next scenario
            print(f"FAIL {name}: {traceback.format_exc()}", flush=True)
            return "FAIL"
        print(f"ok   {name}", flush=True)
        return "ok"

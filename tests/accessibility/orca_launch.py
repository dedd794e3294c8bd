#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Orca as Debian's /usr/bin/orca does, with the same arguments.

Two things differ. The stock launcher refuses to start while any process
named "orca" runs for the user, and renames itself "orca": on a shared
machine another user's or another test's Orca would stop this one, and this
one would stop theirs. Here it keeps its own process name and starts beside
any other. And its debug file is written line by line, so that the test
reads each spoken line as soon as Orca speaks it.
"""

import builtins
import sys
import types

LAUNCHER = "/usr/bin/orca"


def line_buffered_open(file, mode="r", *args, **kwargs):
    if "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return builtins.open(file, mode, *args, **kwargs)


def replace(launcher, names, stand_in):
    """Replaces the launcher's function of whichever of names it has."""
    found = [name for name in names if callable(getattr(launcher, name, None))]
    if not found:
        sys.exit("orca_launch.py: %s has none of %s; Orca was changed" % (LAUNCHER, ", ".join(names)))
    for name in found:
        setattr(launcher, name, stand_in)


def main():
    with open(LAUNCHER, encoding="utf-8") as source:
        code = compile(source.read(), LAUNCHER, "exec")
    launcher = types.ModuleType("orca_launcher")
    launcher.__file__ = LAUNCHER
    exec(code, launcher.__dict__)  # defines main() without running it
    # Orca 43 and 48 name these in camel case, Orca 51 in snake case. One
    # that is not replaced would stop this Orca whenever another runs.
    replace(launcher, ("otherOrcas", "other_orcas"), lambda: [])
    replace(launcher, ("setProcessName", "set_process_name"), lambda name: True)
    launcher.open = line_buffered_open
    sys.argv[0] = LAUNCHER
    # Orca knows its own windows' events by its application's name and
    # leaves them alone; under another name it would wait on itself.
    from gi.repository import GLib
    GLib.set_prgname("orca")
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())

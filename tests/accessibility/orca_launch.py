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


def main():
    with open(LAUNCHER, encoding="utf-8") as source:
        code = compile(source.read(), LAUNCHER, "exec")
    launcher = types.ModuleType("orca_launcher")
    launcher.__file__ = LAUNCHER
    exec(code, launcher.__dict__)  # defines main() without running it
    launcher.otherOrcas = lambda: []
    launcher.setProcessName = lambda name: None
    launcher.open = line_buffered_open
    sys.argv[0] = LAUNCHER
    # Orca knows its own windows' events by its application's name and
    # leaves them alone; under another name it would wait on itself.
    from gi.repository import GLib
    GLib.set_prgname("orca")
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())

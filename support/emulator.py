# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starting a program built for the target, as the tests start the game.

In a cross build ctest runs the test programs through an emulator
(qemu-user), and a test starts the game, or another program of the
target's, through the same one: without a binfmt handler this machine
cannot start them by itself. KARTELLO_EMULATOR names it, its words
separated by ";", and is empty or unset in a native build.
"""

import os


def target_command(program, *arguments):
    """The command line that starts PROGRAM with ARGUMENTS."""
    emulator = [word for word in os.environ.get("KARTELLO_EMULATOR", "").split(";") if word]
    return emulator + [program, *arguments]

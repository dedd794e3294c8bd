# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Starting a program built for the target, as the tests start the game;
# bash, sourced. In a cross build ctest runs the test programs through an
# emulator (qemu-user), and a test starts the game, or another program of the
# target's, through the same one: without a binfmt handler this machine
# cannot start them by itself. KARTELLO_EMULATOR names it, its words
# separated by ";", and is empty or unset in a native build.

# The words to put before such a program's path; none in a native build.
# shellcheck disable=SC2034  # for the scripts that source this
IFS=';' read -r -a emulator <<<"${KARTELLO_EMULATOR:-}"

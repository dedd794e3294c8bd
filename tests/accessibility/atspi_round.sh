#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a round of Kartello by AT-SPI alone, as a screen reader would, on an
# X server and a D-Bus session of its own, and checks what the strips and the
# question say against what a player must hear (expected_round.json).
#   atspi_round.sh [--elsewhere] [--language de|en] GAME EXPECTED_JSON [TREE_DIR]
# The game starts in its own folder, as its desktop entry starts it; with
# --elsewhere in an empty folder, as from a terminal anywhere, where it must
# find its own pictures. It speaks German unless --language says English. With TREE_DIR, the accessible tree at the first
# question and after the round are written there.
# A missing part (X server, D-Bus, the accessibility bus, pyatspi) is a
# failure, not a reason to skip: ./build.sh installs all of them.
set -euo pipefail

elsewhere=false
language=(--language de)
while true; do
    case "${1:-}" in
    --elsewhere) elsewhere=true; shift ;;
    --language) language=(--language "$2"); shift 2 ;;
    *) break ;;
    esac
done
game=$(realpath "$1")
expected=$(realpath "$2")
tree_dir=("${@:3}")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"

start_x_session
folder=()
if $elsewhere; then
    mkdir "$work/elsewhere"
    folder=(--in "$work/elsewhere")
fi

timeout --kill-after=10 200 dbus-run-session -- \
    /usr/bin/python3 "$here/atspi_round.py" "${folder[@]}" "${language[@]}" "$game" "$expected" "${tree_dir[@]}"

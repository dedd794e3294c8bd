#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays rounds of Kartello with the Orca screen reader listening, pressing
# real keys, and checks what Orca speaks against the model's deal.
#   orca_rounds.sh [--language de|en] GAME SPOKEN_ROUNDS [HOLD...]
# Each HOLD (seconds a key is held down) plays its own rounds; by default
# 0.02, 0.12, 0.15, 0.2 and 0.3. The game speaks German unless --language
# says English, and then Orca speaks English with its English voice. With
# ORCA_TRANSCRIPT set, what Orca spoke is written to that file.
# Everything it starts (X server, window manager, D-Bus session, the
# accessibility bus, speech-dispatcher, Orca, the game) it stops again.
set -euo pipefail

language=de
if [ "${1:-}" = --language ]; then
    language=$2
    shift 2
fi
game=$(realpath "$1")
spoken_rounds=$2
holds=("${@:3}")
[ ${#holds[@]} -gt 0 ] || holds=(0.02 0.12 0.15 0.2 0.3)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"
# shellcheck source=../../support/emulator.sh
. "$here/../../support/emulator.sh"

start_x_session openbox xdotool speech-dispatcher /usr/bin/orca localedef
# A window manager, as on a desktop: it gives the focus back to the main
# window when a dialog closes.
start_private_openbox "$work" || exit 1
"${emulator[@]}" "$spoken_rounds" ${#holds[@]} "$language" >"$work/expected.json"

# A home and settings of its own, as the runtime folder is: nothing of the user's
# Orca or speech settings is read or changed, and parallel runs never meet.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME"
if [ "$language" = en ]; then
    # The English round: Orca's own words and its voice in English. Orca
    # takes both from its locale, en_US.UTF-8, made here as the machine need
    # not have it (under C.UTF-8, Orca 48 asks the speech server for a voice
    # of the language "c", and Orca 51 for none).
    mkdir -p "$work/locale"
    if ! localedef -i en_US -f UTF-8 "$work/locale/en_US.UTF-8" >"$work/localedef.log" 2>&1; then
        echo "FAIL: localedef could not make en_US.UTF-8 (./build.sh installs locales):" >&2
        cat "$work/localedef.log" >&2
        exit 1
    fi
    # The shell may say it cannot switch to the locale itself: no news.
    { export LOCPATH=$work/locale LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8; } 2>/dev/null
else
    # Orca's own words in English, whatever the machine's language.
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
fi
unset LANGUAGE

timeout --kill-after=10 560 dbus-run-session -- \
    /usr/bin/python3 -B "$here/orca_rounds.py" --language "$language" "$game" "$work/expected.json" "$work" \
    "${holds[@]}"

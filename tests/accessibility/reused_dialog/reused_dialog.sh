#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Not part of the suite: shows Orca leaving questions of ReusedDialog unsaid,
# for a report to Orca. Each question is answered with Y DELAY seconds (by
# default 0) after Orca has spoken it; the count of questions spoken is
# printed, and each one left unsaid with the steps of Orca's log that left it
# so. On an X server, D-Bus session and Orca of its own, as OrcaRounds.
#   reused_dialog.sh REUSED_DIALOG [QUESTIONS [DELAY]]
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../x_session.sh"

start_x_session openbox xdotool speech-dispatcher /usr/bin/orca
start_private_openbox "$work" || exit 1
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE

dbus-run-session -- /usr/bin/python3 -B "$here/reused_dialog.py" "$program" "$work" "${2:-40}" "${3:-0}"

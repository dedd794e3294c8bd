#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a round of Kartello by AT-SPI alone, as a screen reader would, on an
# X server and a D-Bus session of its own, and checks what the strips and the
# question say against the deal the model gives.
#   atspi_round.sh GAME EXPECTED_ROUND [TREE_DIR]
# With TREE_DIR, the accessible tree at the first question and after the
# round are written there.
# A missing part (X server, D-Bus, the accessibility bus, pyatspi) is a
# failure, not a reason to skip: ./build.sh installs all of them.
set -euo pipefail

game=$(realpath "$1")
expected_round=$2
tree_dir=("${@:3}")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/private_xvfb.sh"

missing=()
for tool in Xvfb xwininfo dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd /usr/bin/python3; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
# Looked up, not imported: importing it without a session bus would start one.
if [ -x /usr/bin/python3 ] &&
    ! /usr/bin/python3 -c 'import importlib.util, sys; sys.exit(importlib.util.find_spec("pyatspi") is None)'; then
    missing+=(pyatspi)
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: missing ${missing[*]}; ./build.sh installs them" >&2
    exit 1
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    local status=$?
    # What the X server said is often why the game could not start.
    if [ "$status" -ne 0 ] && [ -s "$work/xvfb.log" ]; then
        echo "Xvfb on ${DISPLAY:-no display}, exit status $status; its log:" >&2
        cat "$work/xvfb.log" >&2
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

"$expected_round" >"$work/expected.json"

start_private_xvfb "$work" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=$xvfb_display
# The accessibility bus puts its socket here: one of its own for each run.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

timeout --kill-after=10 200 dbus-run-session -- \
    /usr/bin/python3 "$here/atspi_round.py" "$game" "$work/expected.json" "${tree_dir[@]}"

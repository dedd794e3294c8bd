#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server every X11 test starts for itself must stay the same server
# from the moment it lets a client in: a server that starts itself over once
# its last client leaves drops the clients that connect meanwhile, and a game
# started right after the readiness check then finds no display on a busy
# machine. Such a restart also clears the root window's properties, which is
# what this checks: a mark set by one client must still be there for the next.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../support/private_xvfb.sh
. "$here/../../support/private_xvfb.sh"

work=$(mktemp -d)
trap 'stop_private_xvfb; rm -rf "$work"' EXIT
start_private_xvfb "$work" 320x240 || { echo "FAIL: Xvfb did not start" >&2; exit 1; }

xprop -display "$xvfb_display" -root -f KARTELLO_MARK 8s -set KARTELLO_MARK kept
# The client above has gone; the next one finds the server as it left it.
mark=$(xprop -display "$xvfb_display" -root KARTELLO_MARK)
if [ "$mark" != 'KARTELLO_MARK(STRING) = "kept"' ]; then
    echo "FAIL: the server started over after its last client left; it said: $mark" >&2
    exit 1
fi

# What the helpers started ends when they stop it, even a process that
# misses its SIGTERM, as that Xvfb now and then does: one that ignores it,
# once it says so, stands in for it. A stop that only waited for it would
# wait for ever, so the stop runs in a shell of its own beside a bound.
(
    bash -c 'trap "" TERM; echo $$ >"$1/deaf"; while :; do sleep 0.1; done' deaf "$work" &
    deaf_pid=$!
    until [ -s "$work/deaf" ]; do sleep 0.05; done
    stop_started deaf_pid
) &
stopper=$!
for _ in $(seq 200); do
    kill -0 "$stopper" 2>/dev/null || break
    sleep 0.1
done
deaf=$(cat "$work/deaf" 2>/dev/null || true)
if kill -0 "$stopper" 2>/dev/null || { [ -n "$deaf" ] && kill -0 "$deaf" 2>/dev/null; }; then
    kill -KILL "$stopper" ${deaf:+"$deaf"} 2>/dev/null || true
    echo "FAIL: a process that ignores SIGTERM was still running 20 s after it was stopped" >&2
    exit 1
fi
echo "PASS: the server on $xvfb_display kept its state past its last client, and a process deaf to SIGTERM was stopped"

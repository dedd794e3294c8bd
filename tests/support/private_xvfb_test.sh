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
echo "PASS: the server on $xvfb_display kept its state past its last client"

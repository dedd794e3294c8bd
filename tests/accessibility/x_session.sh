# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen-reader tests start from; bash, sourced.
# shellcheck shell=bash

x_session_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=../../support/private_xvfb.sh
. "$x_session_dir/../../support/private_xvfb.sh"

# start_x_session TOOL...: checks that what every screen-reader test needs
# (an X server, D-Bus, the accessibility bus, pyatspi) and TOOL... are
# installed; a missing one is a failure, not a reason to skip, as
# ./build.sh installs them all. Then makes the run's folder, $work, starts
# an X server of the run's own and exports its DISPLAY and an
# XDG_RUNTIME_DIR in $work, where the accessibility bus puts its socket.
# Both go on exit; the server's log is shown if the test failed.
start_x_session() {
    local missing=() tool
    for tool in Xvfb xwininfo dbus-run-session /usr/libexec/at-spi-bus-launcher \
        /usr/libexec/at-spi2-registryd /usr/bin/python3 "$@"; do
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
    xvfb_pid= wm_pid=
    trap stop_x_session EXIT
    start_private_xvfb "$work" || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=$xvfb_display XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

stop_x_session() {
    local status=$?
    # What the X server said is often why the game could not start.
    if [ "$status" -ne 0 ] && [ -s "$work/xvfb.log" ]; then
        echo "Xvfb on ${DISPLAY:-no display}, exit status $status; its log:" >&2
        cat "$work/xvfb.log" >&2
    fi
    stop_private_openbox
    stop_private_xvfb
    rm -rf "$work"
}

# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An X server of one's own, and a window manager on it, for the tests, the
# benchmark and the scripts alike; bash, sourced.

# start_private_xvfb FOLDER [WIDTHxHEIGHT]: starts Xvfb on a screen of that
# size, 1280 x 1024 unless given, its log and
# display number in FOLDER, and sets xvfb_pid and xvfb_display (":N") once it
# accepts clients. -displayfd: the server picks the first display whose
# abstract socket no other server holds and tells its number then, so that
# parallel runs never share one, neither on this machine nor in a chroot of
# it, which shares those sockets though not /tmp. (With -nolisten local they
# would: every such server would take :0, replacing the others' socket.)
# -noreset: by default the server starts itself over when its last client
# leaves, and drops every client that connected meanwhile, before answering
# it; the game then aborts with "could not connect to display". Our own
# check below is such a last client, and on a loaded machine the game's
# connect falls into the restart that follows it. Returns 1, with the
# server's log on stderr, when it did not start or let no client in; needs
# xwininfo (x11-utils). The caller stops it.
start_private_xvfb() {
    local folder=$1 size=${2:-1280x1024} refused=
    rm -f "$folder/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/xvfb.log" &
    xvfb_pid=$!
    if ! wait_while_running "$xvfb_pid" test -s "$folder/display"; then
        cat "$folder/xvfb.log" >&2
        return 1
    fi
    xvfb_display=":$(head -n 1 "$folder/display")"
    # The number is told once the server listens; a client is let in only
    # a moment later on a loaded machine, and a game that finds no display
    # aborts at once. Wait until a client of our own gets in.
    client_gets_in() { refused=$(xwininfo -root -display "$xvfb_display" 2>&1 >/dev/null); }
    wait_while_running "$xvfb_pid" client_gets_in && return 0
    echo "Xvfb on $xvfb_display let no client in: $refused" >&2
    cat "$folder/xvfb.log" >&2
    return 1
}

# wait_while_running PID COMMAND...: runs COMMAND every 0.1 s until it
# succeeds; fails when PID has ended first or 30 s have passed.
wait_while_running() {
    local pid=$1 tries
    shift
    for tries in $(seq 300); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# stop_started VARIABLE: stops the process whose id VARIABLE holds, if any,
# waits for it and empties VARIABLE. Asked to end, it has 5 s to do so, and
# is then killed: Xvfb (Debian 12's 21.1.7 and unstable's 21.1.25 alike)
# now and then lets a SIGTERM go by and serves on, and the test that waits
# for it would wait for ever.
stop_started() {
    local -n started_pid=$1
    [ -n "${started_pid:-}" ] || return 0
    kill "$started_pid" 2>/dev/null || true
    local tries
    for tries in $(seq 50); do
        kill -0 "$started_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$started_pid" 2>/dev/null || true
    wait "$started_pid" 2>/dev/null || true
    started_pid=
}

# stop_private_xvfb: stops the server start_private_xvfb started, if it runs.
stop_private_xvfb() { stop_started xvfb_pid; }

# start_private_openbox FOLDER: starts openbox on $DISPLAY, its log in
# FOLDER, and sets wm_pid once openbox has taken the screen. A window mapped
# while openbox is still starting may never be managed, and then never
# shows: openbox tells through --startup when it is ready. Returns 1, with
# its log on stderr, when it did not get there. The caller stops it.
start_private_openbox() {
    local folder=$1
    rm -f "$folder/openbox-ready"
    openbox --sm-disable --startup "touch $folder/openbox-ready" >"$folder/openbox.log" 2>&1 &
    wm_pid=$!
    wait_while_running "$wm_pid" test -e "$folder/openbox-ready" && return 0
    echo "openbox on $DISPLAY did not get ready" >&2
    cat "$folder/openbox.log" >&2
    return 1
}

# stop_private_openbox: stops the openbox start_private_openbox started, if
# it runs.
stop_private_openbox() { stop_started wm_pid; }

# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by build-windows.sh: the Wine prefix that the cross build's tests
# run in (through wine-run.sh), and the one wineserver that serves them all.
#
# Debian's wineserver ends as soon as its last program has ended: Debian
# starts it with -p0, where Wine's own default waits 3 s. A program whose
# connection is still in the server's queue at that moment is cut off
# before it starts ("wine client error:0: recvmsg: Connection reset by
# peer"), and a parallel run of short tests has a moment with no test
# running every few seconds. So the prefix gets its server first, one that
# persists (-p) and serves every program until wine_prefix_stop.

# wine_prefix_start PREFIX LOG: makes a prefix in the new folder PREFIX and
# starts its server, whose own messages go to LOG. The caller's trap calls
# wine_prefix_stop on every way out; a run killed outright (SIGKILL) runs
# no trap, so a watcher in a session of its own stops the server once the
# calling shell is gone.
wine_prefix_start() {
    local prefix=$1 log=$2
    mkdir "$prefix"
    # It returns once the server listens, so every program after it finds
    # this server rather than starting one of Debian's own.
    WINEPREFIX=$prefix /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>"$log" ||
        { cat "$log" >&2; return 1; }
    setsid bash -c 'tail --pid="$1" -f /dev/null; WINEPREFIX=$2 /usr/lib/wine/wineserver -k' \
        wine-prefix-watcher "$$" "$prefix" </dev/null >/dev/null 2>&1 &
    wine_prefix_watcher=$!
    # No display: the tests draw offscreen, and Wine then opens no window.
    DISPLAY= WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= \
        /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
    # A crash goes to the test's output, not to a dialog that waits for a click.
    DISPLAY= KARTELLO_WINEPREFIX=$prefix "$(dirname "${BASH_SOURCE[0]}")/wine-run.sh" \
        reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
}

# wine_prefix_stop PREFIX: ends the prefix's server, every program it still
# serves, and the watcher.
wine_prefix_stop() {
    WINEPREFIX=$1 /usr/lib/wine/wineserver -k 2>/dev/null || true
    if [ -n "${wine_prefix_watcher:-}" ]; then
        kill -- "-$wine_prefix_watcher" 2>/dev/null || true
        wine_prefix_watcher=
    fi
}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The windows in the player's colours on Windows' own platform, drawn by
# Wine on an X server of their own: SchemeTest run once for each state of
# the registry it checks, in one prefix, in this order.
#   colour_scheme.sh SCHEME_TESTS_EXE COLOURS_REG SHOTS_DIR
# COLOURS_REG is a full set of system colours (high_contrast_black.reg);
# the windows as each run showed them are kept in SHOTS_DIR.
set -euo pipefail
test_exe=$1
colours=$(realpath "$2")
shots=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../support/private_xvfb.sh"
. "$here/wine_fonts.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kartello-scheme.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wine=/usr/lib/wine/wine64
xvfb_pid=
cleanup() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    stop_private_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

start_private_xvfb "$work" 1280x1024
export DISPLAY=$xvfb_display
timeout 120 "$wine" wineboot -i >/dev/null 2>&1
install_wine_fonts "$WINEPREFIX"
"$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
rm -rf "$shots"
mkdir -p "$shots"

# The game chooses the platform only where nothing names one.
unset QT_QPA_PLATFORM WINEQT_QPA_PLATFORM
export KARTELLO_SCHEME_SHOTS=$shots KARTELLO_SYSTEM_COLOURS=$colours
light() {
    "$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
        /v AppsUseLightTheme /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
run() {  # WHAT FUNCTION...: one run of the tests, named in the output
    local what=$1 status=0
    shift
    echo "== $what"
    KARTELLO_WINEPREFIX=$WINEPREFIX timeout 120 "$here/../../scripts/wine-run.sh" "$test_exe" "$@" || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: $what" >&2; exit 1; }
}

light 1
run "AppsUseLightTheme 1: light windows" lightWhenWindowsIsLight highContrastIsRead
light 0
run "AppsUseLightTheme 0: dark windows" darkWhenWindowsIsDark
light 1
run "the setting switched while the dialog is open, and back" followsTheSwitchWhileOpen
# Read as the desktop starts: a new wineserver starts one.
"$wine" regedit /S "Z:$colours"
/usr/lib/wine/wineserver -w
run "system colours written before the start" takesTheSystemColours
light 0
KARTELLO_HIGH_CONTRAST=1 run "dark, in high contrast from the start" takesTheSystemColours
run "dark, high contrast going on and off while the dialog is open" followsHighContrastWhileOpen

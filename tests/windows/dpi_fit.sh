#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The designed geometry on Windows' own platform, as a Windows user at a
# display scale sees it: the windows drawn by Wine on an X server of their
# own, at Wine's DPI setting, in Wine's own fonts.
#   dpi_fit.sh DESIGNED_GEOMETRY_TESTS_EXE LOGPIXELS
# LOGPIXELS is 96, 144 or 192 (100 %, 150 %, 200 %). The screen holds the
# designed 1280 x 1024 at 200 %, so every window stands at its designed
# place.
set -euo pipefail
test_exe=$1
dpi=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../support/private_xvfb.sh"
. "$here/wine_fonts.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/kartello-dpi.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wine=/usr/lib/wine/wine64
cleanup() {
    /usr/lib/wine/wineserver -k 2>/dev/null || true
    stop_private_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

start_private_xvfb "$work" 2560x2048
export DISPLAY=$xvfb_display
timeout 120 "$wine" wineboot -i >/dev/null 2>&1
install_wine_fonts "$WINEPREFIX"
"$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
# The setting is read when the desktop starts: a new wineserver starts one.
/usr/lib/wine/wineserver -w

# The bit buttons' faces are measured offscreen in DejaVu Sans; here, what
# fits where. Wine has no Microsoft Sans Serif, and Qt does not match its
# outline MS Sans Serif by that name, so Tahoma it is.
export KARTELLO_PLATFORM_FACE=Tahoma
KARTELLO_WINEPREFIX=$WINEPREFIX QT_QPA_PLATFORM=windows timeout 120 "$here/../../scripts/wine-run.sh" \
    "$test_exe" designedRectangle textFits

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the cross build under Wine, in the prefix that
# KARTELLO_WINEPREFIX names: the cross build's emulator, so that CMake's test
# discovery and CTest run the Windows tests as they run the Linux ones.
set -euo pipefail
: "${KARTELLO_WINEPREFIX:?names the Wine prefix to run in}"
export WINEPREFIX=$KARTELLO_WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialog, which would stop a test until it times out.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

# Wine hands a Windows program no QT_ variable, only each one written as
# WINEQT_. A Unix path in one, such as an offscreen screen's file, works
# as it is: without a drive it names the current drive's, Z:, which is /.
while IFS='=' read -r name _; do
    case "$name" in
    QT_*) export "WINE$name=${!name}" ;;
    esac
done < <(env)
# Without a console, Qt would log to the debugger; the tests' output is
# wanted on stderr. The offscreen platform on Windows looks for fonts only
# where this says, and the tests' text is drawn in DejaVu Sans.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-Z:/usr/share/fonts/truetype/dejavu}
# Wine starts its own helpers, the desktop process (explorer.exe) among
# them, when a program first needs them, and they inherit the program's
# standard output and error. A reader that waits for the output's end, as
# CTest does, then waits for them too, and they stay as long as the
# prefix's wineserver, which build-windows.sh keeps to the run's end, so
# that a test that had finished ran out of time. The
# program writes to files instead, which the helpers may keep open, and
# they are handed on once the program has exited.
output=$(mktemp -d "${TMPDIR:-/tmp}/kartello-wine-run.XXXXXX")
trap 'rm -rf "$output"' EXIT
status=0
started=$(date +%s%N)
/usr/lib/wine/wine64 "$@" >"$output/stdout" 2>"$output/stderr" || status=$?
cat "$output/stdout"
cat "$output/stderr" >&2
# A program that Wine ends before it could say anything leaves a failed
# test with no output at all; this line is then all there is to go on.
if [ "$status" -ne 0 ]; then
    echo "wine-run.sh: wine64 ended with status $status after $((($(date +%s%N) - started) / 1000000)) ms," \
        "having written $(wc -c <"$output/stdout") bytes to stdout and $(wc -c <"$output/stderr") to stderr" >&2
fi
exit "$status"

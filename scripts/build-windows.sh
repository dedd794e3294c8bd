#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ./build.sh windows: cross-builds Kartello for 64-bit Windows on Debian 12,
# runs its tests under Wine and makes the zip and the installer.
#   1. a static Qt for Windows from Debian's qt6-base source, once (cached)
#   2. the card pictures and icons from a native build of the same tree
#   3. the game and its tests with mingw-w64
#   4. the tests under wine64, and the installer end to end on Xvfb
#   5. Kartello-<version>-windows-x64.zip and Kartello-<version>-setup.exe
#   6. a round of the zip's game under Debian 13's Wine 10, in a chroot
#      (made once, cached), read by a UI Automation client
# With --deliverables it makes only what a player downloads: steps 1 and 2,
# the game alone of step 3, and step 5 (as scripts/check-reproducible-windows.sh
# builds them twice to compare).
# Run through sudo or as root, it installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$PWD"
. scripts/packages.sh
. scripts/windows-qt.sh

case "$*" in
"") deliverables=no ;;
--deliverables) deliverables=yes ;;
*) echo "usage: $0 [--deliverables]" >&2; exit 2 ;;
esac

if [ "$(id -u)" -eq 0 ]; then windows_qt_source_entry; fi
require_packages --build-deps "${packages_windows[@]}"
if [ "$(id -u)" -eq 0 ] && [ "$deliverables" = no ]; then tests/windows/uia_round.sh --prepare; fi
run_as_sudo_user "$PWD/scripts/build-windows.sh" "$@"

# The same commit gives the same bytes, wherever and whenever it is built.
# Where a time has to be written, it is the last commit's, read from here:
# the time stamp in Kartello.exe's header (the linker's, and strip's, which
# writes the header anew), the files' times in the game's Qt resources
# (rcc), in the zip and in the installer.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || {
    echo "The Windows files bear the last commit's time: run this in a git checkout." >&2
    exit 1
}
export SOURCE_DATE_EPOCH

jobs=$(nproc)
out=$PWD/build-windows
if [ -e "$out" ] && [ ! -w "$out" ]; then
    echo "$out is not writable by $(id -un); an earlier run as root made it? Remove it first." >&2
    exit 1
fi
version=$(kartello_version)
mkdir -p "$out"

step_start=$SECONDS
step() {  # step NAME: reports how long the step before took
    [ -z "${step_name:-}" ] || echo "== $step_name: $((SECONDS - step_start)) s"
    step_name=$1
    step_start=$SECONDS
    [ -z "$step_name" ] || echo "== $step_name"
}

# The game's build folder, configured alike for both kinds of run. One
# made at another commit keeps what it made then, with that commit's time
# inside: the resources and the game are made anew, as a fresh folder would.
cross_configure() {
    local stamp=$out/cross/source-date-epoch
    if [ -d "$out/cross" ] && [ "$(cat "$stamp" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
        find "$out/cross" \( -path '*/.rcc/qrc_*.cpp' -o -path "$out/cross/bin/Kartello.exe" \) -delete
    fi
    mkdir -p "$out/cross"
    echo "$SOURCE_DATE_EPOCH" >"$stamp"
    cmake --preset windows >/dev/null
}

step "Static Qt for Windows"
windows_qt_build "$jobs"
# The cross build's preset finds its Qt here.
export KARTELLO_WINDOWS_QT=$qt_prefix

step "Card pictures and icons (native build)"
cmake --preset windows-cards >/dev/null
cmake --build --preset windows-cards --parallel "$jobs"

. scripts/windows-package.sh
if [ "$deliverables" = yes ]; then
    # The same configuration as the full build's, so that the game is the
    # same program; only its tests are left out.
    step "Game for Windows"
    cross_configure
    cmake --build --preset windows-game --parallel "$jobs"
    step "Zip and installer"
    windows_package "$out" "$version"
    step ""
    windows_package_summary
    exit 0
fi

# A Wine prefix and a wineserver of this run's own, one server from the
# prefix's first program to the last test (scripts/wine-prefix.sh says
# why), stopped and removed on every way out.
. scripts/wine-prefix.sh
wine_dir=$(mktemp -d "${TMPDIR:-/tmp}/kartello-wine.XXXXXX")
export KARTELLO_WINEPREFIX=$wine_dir/prefix
stop_wine() {
    wine_prefix_stop "$KARTELLO_WINEPREFIX"
    rm -rf "$wine_dir"
}
trap stop_wine EXIT

step "Wine prefix"
wine_prefix_start "$KARTELLO_WINEPREFIX" "$wine_dir/wineserver.log"

step "Game and tests for Windows"
cross_configure
cmake --build --preset windows --parallel "$jobs"

step "Tests under Wine"
# Any Windows error box would wait for a click: the test preset gives every
# test a short bound, so that one fails in seconds instead of hanging the run.
tests/run_ctest.sh windows --parallel "$jobs"

step "Zip and installer"
windows_package "$out" "$version"

step "Installer end to end under Wine"
tests/windows/installer_round.sh "$installer" tests/accessibility/expected_round.json "$out/screenshots" "$zip"

step "A screen reader's view under Wine 10 (UI Automation)"
# Debian 12's Wine 8 cannot walk the tree nor raise focus events to a client
# (tests/windows/uia_round.sh says what each call gives): Wine 10 runs in a
# Debian 13 chroot.
status=0
tests/windows/uia_round.sh "$zip" "$out/cross/bin/UiaClient.exe" tests/windows/expected_uia_round.json "$out/uia" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"

step ""
windows_package_summary

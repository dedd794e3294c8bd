#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and then plays, tests or packages Kartello on Debian 12.
#   ./build.sh run      build, then start the game beside its card pictures
#   ./build.sh test     build, then run every test, also under the sanitizers
#   ./build.sh package  build the Debian package and print its path
# Run through sudo, it installs what is missing as root and then builds and
# runs as the user who called sudo.
set -euo pipefail
cd "$(dirname "$0")"
# The checkout may belong to another user than the one building, as a clone
# made by CI or by sudo's caller does: git, and reuse through it, read it all
# the same.
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$PWD"

usage() { echo "usage: $0 run|test|package" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run|test|package) ;; *) usage ;; esac

# The game itself, and the Debian package made from it: all that package needs.
packages=(
    # the game: its build draws the card pictures and the icon from the
    # Standard deck of KDE's card decks with QtSvg
    cmake make g++ qt6-base-dev qt6-svg-dev kdegames-card-data-kf5
    # the Debian package, made from the files git tracks; dpkg-buildpackage
    # refuses to start without build-essential
    dpkg-dev debhelper build-essential git
)
# What the tests and the benchmarks use besides, which run and test build too.
test_packages=(
    # the tests, and the benchmarks against stb_image; the windows' text in
    # the tests is drawn in DejaVu Sans, the sans-serif font fontconfig picks
    libgtest-dev libbenchmark-dev libstb-dev fonts-dejavu-core
    # the install test: the validators, the icons' sizes, lintian, the
    # installed game's window on an X server (xvfb, below) seen by xwininfo;
    # the licence check
    desktop-file-utils appstream file lintian x11-utils reuse
    # the accessibility tests: Qt's private headers switch accessibility on
    # in-process; end to end, an X server, a D-Bus session with the
    # accessibility bus, and a screen reader's client library
    qt6-base-private-dev xvfb dbus-daemon at-spi2-core python3-pyatspi
    # the screen reader itself, listening to rounds played with real keys:
    # Orca, its speech server with libao's null output, a window manager,
    # and XTest key presses
    orca speech-dispatcher speech-dispatcher-audio-plugins libao4 openbox xdotool
)
[ "$mode" = package ] || packages+=("${test_packages[@]}")
. scripts/require-packages.sh
require_packages "${packages[@]}"

run_as_sudo_user "$PWD/build.sh" "$mode"

# A folder an earlier run as root left behind cannot be built in.
for dir in build build-sanitize; do
    if [ -e "$dir" ] && [ ! -w "$dir" ]; then
        echo "$PWD/$dir is not writable by $(id -un); an earlier run as root made it? Remove it first." >&2
        exit 1
    fi
done

jobs=$(nproc)

build() {  # build DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -DKARTELLO_WERROR=ON "$@"
    cmake --build "$dir" --parallel "$jobs"
}

# Builds the source and the binary package from the files git tracks, as
# they are in the checkout, in build/package: dpkg-buildpackage writes its
# results beside the tree it builds, so the tree is a copy in there. Sets
# deb and dsc to the two packages' paths.
package() {
    local version arch out tree file
    version=$(dpkg-parsechangelog -S Version)
    arch=$(dpkg --print-architecture)
    out=$PWD/build/package
    tree=$out/kartello-$version
    git rev-parse --is-inside-work-tree >/dev/null ||
        { echo "The package is made from the files git tracks: run this in a git checkout." >&2; exit 1; }
    rm -rf "$out"
    mkdir -p "$tree"
    git ls-files -z | while IFS= read -r -d '' file; do
        [ ! -e "$file" ] || printf '%s\0' "$file"  # deleted but not yet committed
    done | tar -c --null -T - -f - | tar -x -C "$tree" -f -
    (cd "$out" && dpkg-source --build "kartello-$version")
    (cd "$tree" && dpkg-buildpackage -us -uc -b -J"$jobs")
    deb=$out/kartello_${version}_$arch.deb
    dsc=$out/kartello_$version.dsc
    [ -f "$deb" ] && [ -f "$dsc" ] || { echo "dpkg-buildpackage made no $deb" >&2; exit 1; }
}

if [ "$mode" = package ]; then
    package
    echo "The Debian package: $deb"
    echo "Install it with:    sudo apt install $deb"
    exit 0
fi

if [ "$mode" = run ]; then
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARTELLO_BENCHMARKS=ON -DKARTELLO_PACKAGE_DEB=
    # The game loads its pictures by relative name from the current directory.
    cd build/bin
    exec ./Kartello
fi

# The package is built once, and checked by the plain pass alone.
package
build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARTELLO_BENCHMARKS=ON \
    -DKARTELLO_PACKAGE_DEB="$deb" -DKARTELLO_PACKAGE_DSC="$dsc"
ctest --test-dir build --output-on-failure --parallel "$jobs"

# The same suite again under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer. The suppressions name only leaks that are the toolkit's own.
build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKARTELLO_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

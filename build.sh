#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and then plays, tests or packages Kartello on Debian 12,
# Debian 13 and Debian unstable.
#   ./build.sh run      build the game alone, then start it beside its card pictures
#   ./build.sh test     build everything, then run every test, also under the sanitizers
#   ./build.sh package  build the Debian package and print its path
#   ./build.sh windows  cross-build for Windows, test it under Wine, and make
#                       the zip and the installer (scripts/build-windows.sh)
# Run through sudo, it installs what is missing as root and then builds and
# runs as the user who called sudo.
set -euo pipefail
cd "$(dirname "$0")"
# The checkout may belong to another user than the one building, as a clone
# made by CI or by sudo's caller does: git, and reuse through it, read it all
# the same.
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$PWD"

usage() { echo "usage: $0 run|test|package|windows" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in
run|test|package) ;;
windows) exec scripts/build-windows.sh ;;
*) usage ;;
esac

# The Debian packages each mode installs: the build dependencies that
# debian/control names, for `run` without the tests' (the nocheck build
# profile), and beside them what scripts/packages.sh names for each mode.
. scripts/packages.sh
case "$mode" in
    run) require_packages --build-deps=nocheck "${packages_run[@]}" ;;
    package) require_packages --build-deps "${packages_deb[@]}" ;;
    test) require_packages --build-deps "${packages_deb[@]}" "${packages_bench_build[@]}" "${packages_test[@]}" ;;
esac

run_as_sudo_user "$PWD/build.sh" "$mode"

# A folder an earlier run as root left behind cannot be built in.
for dir in build build-sanitize; do
    if [ -e "$dir" ] && [ ! -w "$dir" ]; then
        echo "$PWD/$dir is not writable by $(id -un); an earlier run as root made it? Remove it first." >&2
        exit 1
    fi
done

jobs=$(nproc)

# Configures and builds one of CMakePresets.json's presets, where the
# folder's options stand; further cmake options go to the configure step.
build() {  # build PRESET [cmake options...]
    local preset=$1 log
    log=$(mktemp)
    if ! cmake --preset "$@" 2>&1 | tee "$log"; then
        # A build folder keeps the generator it was first made with: one made
        # with another than its preset's starts afresh. CMake says so before
        # it configures anything.
        grep -q 'Does not match the generator used previously' "$log" || { rm -f "$log"; exit 1; }
        echo "The folder of the preset $preset was made with another generator: it starts afresh."
        cmake --preset "$@" --fresh
    fi
    rm -f "$log"
    cmake --build --preset "$preset" --parallel "$jobs"
}

# Builds the source and the binary package from the files git tracks, as
# they are in the checkout, in build/package: dpkg-buildpackage writes its
# results beside the tree it builds, so the tree is a copy in there. Sets
# deb and dsc to the two packages' paths.
package() {
    local version arch out tree file
    version=$(kartello_version_deb)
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
    tell_as_root "Install it" "apt install $deb" 2>&1
    exit 0
fi

if [ "$mode" = run ]; then
    build game
    # The game loads its pictures by relative name from the current directory.
    cd build/bin
    exec ./Kartello
fi

# The package is built once, and checked by the plain pass alone.
package
# The faces of a Debian desktop, in which the windows' texts are checked,
# unpacked into the build folder and not installed: the machine's own fonts
# stay as they are.
fetch_fonts "$PWD/build/test-fonts" "${packages_desktop_fonts[@]}"
faces=-DKARTELLO_TEST_FACES_DIR=$PWD/build/test-fonts/root/usr/share/fonts
build tests -DKARTELLO_PACKAGE_DEB="$deb" -DKARTELLO_PACKAGE_DSC="$dsc" "$faces"
tests/run_ctest.sh tests --parallel "$jobs"

# The same suite again under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, with their run-time options from the test preset.
build sanitize "$faces"
tests/run_ctest.sh sanitize --parallel "$jobs"

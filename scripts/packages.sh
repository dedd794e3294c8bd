# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by every set-up script (build.sh, bench/run.sh, fuzz/run.sh and
# scripts/build-windows.sh, check-debian.sh and screenshot.sh): the Debian
# packages each needs, the version, and this machine's Debian mirror, each
# stated here alone. Brings require_packages and its helpers with it.
#
# "new|old" names one package that Debian releases call differently; the
# first name the release has is installed (require-packages.sh).

# shellcheck source=require-packages.sh
. "$(dirname "${BASH_SOURCE[0]}")/require-packages.sh"

# The game: its build draws the card pictures and the icon from the Standard
# deck of KDE's card decks with QtSvg; Qt's own words in German come from
# Qt's translations. All that `./build.sh run` installs.
packages_game=(
    cmake make g++ qt6-base-dev qt6-svg-dev 'kdegames-card-data|kdegames-card-data-kf5' qt6-translations-l10n
)
# The Debian package, made from the files git tracks; dpkg-buildpackage
# refuses to start without build-essential.
packages_deb=(dpkg-dev debhelper build-essential git)
# The benchmarks' build, against stb_image; the windows' text in the tests
# and the benchmarks is drawn in DejaVu Sans, the sans-serif font fontconfig
# picks.
packages_bench_build=(libbenchmark-dev libstb-dev fonts-dejavu-core)
# Where bench/run.sh measures: an X server of its own with a window manager,
# as a player's desktop has, a D-Bus session, and the X client library that
# bench/outside.py plays the game by keys with.
packages_bench_run=(xvfb openbox x11-utils dbus-daemon python3-xlib)
# The tests, built with Make and, under the sanitizers, with Ninja.
packages_test=(
    libgtest-dev ninja-build
    # the install test: the validators, the icons' sizes, lintian, the
    # installed game's window on an X server (xvfb, below) seen by xwininfo,
    # and that server's root window read by xprop; the licence check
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
# ./build.sh windows, on Debian 12 alone (its wine64 and mingw-w64).
packages_windows=(
    # the native build, which draws the pictures and the icon
    "${packages_game[@]}"
    # Qt's source and its build; the cross compiler with POSIX threads, whose
    # C++11 threads Qt needs
    dpkg-dev ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    # the tests: GoogleTest, its source too, the font they measure, Qt's
    # private headers that the native test build's configuration asks
    # for, Wine and its own fonts, in which the windows are drawn on its
    # screen; the installer's check on an X server of its own, which reads
    # the totals off the screen. wine64 only suggests its preloader, which
    # reserves the address ranges Wine keeps for Windows before anything
    # else is mapped: without it the system's random placement of libraries
    # takes one of them now and then, and a program ends at its start with
    # nothing said (one start in about 3000).
    libgtest-dev fonts-dejavu-core qt6-base-private-dev wine64 wine64-preloader fonts-wine
    xvfb x11-utils openbox xdotool imagemagick tesseract-ocr tesseract-ocr-eng
    # the deliverables
    nsis zip unzip
    # the chroot with Wine 10 for the UI Automation client
    mmdebstrap
)
# scripts/check-reproducible-windows.sh: the second build's clock moved
# ahead, and the report on files that differ.
packages_reproducible=(faketime 'diffoscope-minimal|diffoscope')
# The fuzzer, built with clang. libFuzzer and the sanitizers' runtime come
# in a package of clang's own major version, which differs from release to
# release: packages_fuzz_runtime names it once clang is there.
packages_fuzz=(cmake make clang)
packages_fuzz_runtime() { local major; major=$(clang -dumpversion); echo "libclang-rt-${major%%.*}-dev"; }
# scripts/screenshot.sh: the game on an X server and window manager of its
# own, played by xdotool, its text in DejaVu Sans, the picture cut out by
# ImageMagick.
packages_screenshot=(xvfb x11-utils openbox xdotool imagemagick fonts-dejavu-core)
# The release check, on this machine: the chroots, and the X server and
# tools that see the chroot's game map its window.
packages_check=(mmdebstrap xvfb x11-utils xdotool)

# The version, set in CMake's project() alone; debian/changelog has to
# agree (tests/install/version_test.sh, and kartello_version_deb).
kartello_version() {
    local root version
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    version=$(sed -n 's/^project(Kartello VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
    [ -n "$version" ] || { echo "No project(Kartello VERSION ...) in $root/CMakeLists.txt" >&2; return 1; }
    echo "$version"
}

# The version, after checking that debian/changelog's newest entry is the
# same: the Debian package's file names come from the changelog. Needs
# dpkg-parsechangelog (dpkg-dev).
kartello_version_deb() {
    local root version changelog
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    version=$(kartello_version) || return 1
    changelog=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version) || return 1
    [ "$changelog" = "$version" ] || {
        echo "debian/changelog's newest entry is $changelog, CMakeLists.txt's project() says $version" >&2
        return 1
    }
    echo "$version"
}

# The machine's Debian mirror, the first one apt reads: from the deb822
# entries (sources.list.d/*.sources, as Debian 12 and later install) or from
# the one-line ones (sources.list and sources.list.d/*.list), whichever the
# machine has. debian_mirror [APT_DIR], by default /etc/apt; prints nothing
# and fails when there is neither.
debian_mirror() {
    local apt=${1:-/etc/apt} file
    for file in "$apt/sources.list.d/debian.sources" "$apt"/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed -n 's/^URIs: *\([^ ]*\).*/\1/p' "$file" | head -n 1 | grep . && return 0
    done
    for file in "$apt/sources.list" "$apt"/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        # deb [options] URI suite components
        sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/p' "$file" |
            head -n 1 | grep . && return 0
    done
    return 1
}

# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by every set-up script (build.sh, bench/run.sh, fuzz/run.sh,
# scripts/build-windows.sh, check-debian.sh, check-architectures.sh and
# screenshot.sh, and tests/windows/uia_round.sh for its chroot): the Debian
# packages each needs beyond what the tree's Debian package already names,
# the version, and this machine's Debian mirror, each stated here alone.
# Brings require_packages and its helpers with it.
#
# The build's own packages stand in debian/control alone: require_packages
# --build-deps installs them with apt-get build-dep, and the build profile
# nocheck leaves out those only the tests need. What an installed package's
# tests need stands in debian/tests/control, read by control_packages.
#
# "new|old" names one package that Debian releases call differently; the
# first name the release has is installed (require-packages.sh).

# shellcheck source=require-packages.sh
. "$(dirname "${BASH_SOURCE[0]}")/require-packages.sh"

# control_packages FILE KEY VALUE FIELD: the packages that FIELD names in
# the stanza of the deb822 file FILE (debian/control, debian/tests/control)
# whose KEY is VALUE, one a line in require_packages' form: alternatives
# "a|b", with no version, architecture or profile, and without
# autopkgtest's "@", the package itself.
control_packages() {
    awk -v key="$2" -v value="$3" -v field="$4" '
        function stanza_ends() {
            if (have[key] && fields[key] == value) print fields[field]
            split("", fields); split("", have); last = ""
        }
        /^#/ { next }
        /^[ \t]*$/ { stanza_ends(); next }
        /^[ \t]/ { if (last != "") fields[last] = fields[last] " " $0; next }
        {
            i = index($0, ":"); last = substr($0, 1, i - 1)
            fields[last] = substr($0, i + 1); have[last] = 1
            sub(/^[ \t]+/, "", fields[last]); sub(/[ \t]+$/, "", fields[last])
        }
        END { stanza_ends() }' "$1" |
        sed 's/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/:any//g' | tr ',' '\n' |
        sed 's/[[:space:]]//g' | grep -v '^@$' | grep -v '^$' || true
}

# ./build.sh run: the build dependencies without the tests' (nocheck), and
# what the package recommends beside the game, which plays without it:
# Qt's own words in German, and its Wayland platform.
mapfile -t packages_run < <(control_packages "$kartello_tree/debian/control" Package kartello Recommends)
# The Debian package is made from the files git tracks; the rest of what
# dpkg-buildpackage needs comes with the build dependencies.
packages_deb=(git)
# The benchmarks' build, against stb_image; the windows' text in the
# benchmarks is drawn in DejaVu Sans, the sans-serif font a minimal Debian's
# fontconfig picks with it (the tests hold in any face).
packages_bench_build=(libbenchmark-dev libstb-dev fonts-dejavu-core)
# Where bench/run.sh measures: an X server of its own with a window manager,
# as a player's desktop has, a D-Bus session, and the X client library that
# bench/outside.py plays the game by keys with.
packages_bench_run=(xvfb openbox x11-utils dbus-daemon python3-xlib)
# The fonts that Debian's desktop tasks install: the windows' texts are
# checked in each of their sans-serif faces, with the CJK and emoji faces
# beside them. ./build.sh test unpacks them for the tests alone
# (fetch_fonts), and the release check installs them in its desktop
# chroots.
packages_desktop_fonts=(
    fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-cantarell fonts-liberation2 fonts-dejavu
)
# The tests, built with Make and, under the sanitizers, with Ninja, beside
# the build dependencies that the package build's own tests need.
packages_test=(
    ninja-build
    # the install test: the validators, the icons' sizes, lintian, the
    # installed game's window on an X server (xvfb, below) seen by xwininfo,
    # and that server's root window read by xprop; the licence check
    desktop-file-utils appstream file lintian x11-utils reuse
    # the accessibility tests, end to end: what the autopkgtest that plays
    # the same round installs (an X server, a D-Bus session with the
    # accessibility bus, and a screen reader's client library)
    $(control_packages "$kartello_tree/debian/tests/control" Tests round Depends)
    # the screen reader itself, listening to rounds played with real keys:
    # Orca, its speech server with libao's null output, a window manager,
    # XTest key presses, and the English locale Orca is started in, made
    # from the locales' sources
    orca speech-dispatcher speech-dispatcher-audio-plugins libao4 openbox xdotool locales
    # bench/outside.py asked for no runs, which still loads the X client
    # library it plays the game with
    python3-xlib
)
# ./build.sh windows, on Debian 12 alone (its wine64 and mingw-w64), beside
# the build dependencies: the native build, which draws the pictures and the
# icon, and whose tests' configuration the cross build's shares.
packages_windows=(
    # Qt's source and its build; the cross compiler with POSIX threads, whose
    # C++11 threads Qt needs
    ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
    # the tests: Wine and its own fonts, in which the windows are drawn on
    # its screen; the installer's check on an X server of its own, which
    # reads the totals off the screen. wine64 only suggests its preloader,
    # which reserves the address ranges Wine keeps for Windows before
    # anything else is mapped: without it the system's random placement of
    # libraries takes one of them now and then, and a program ends at its
    # start with nothing said (one start in about 3000).
    wine64 wine64-preloader fonts-wine
    xvfb x11-utils openbox xdotool imagemagick tesseract-ocr tesseract-ocr-eng
    # the deliverables, and Qt's German words, which Kartello.exe carries
    # in itself
    nsis zip unzip qt6-translations-l10n
    # the chroot with Wine 10 for the UI Automation client
    mmdebstrap
)
# Inside that chroot, Debian 13 (tests/windows/uia_round.sh): Wine 10 and
# what the round needs, an X server, a window manager, XTest keys, Python for
# the driver, Wine's own fonts, and import for a screenshot when a check
# fails.
packages_uia_chroot=(wine64 xvfb x11-utils openbox xdotool python3 fonts-wine imagemagick)
# The fuzzer, built with clang beside the build dependencies. libFuzzer and
# the sanitizers' runtime come in a package of clang's own major version,
# which differs from release to release: packages_fuzz_runtime names it once
# clang is there.
packages_fuzz=(clang)
packages_fuzz_runtime() { local major; major=$(clang -dumpversion); echo "libclang-rt-${major%%.*}-dev"; }
# scripts/screenshot.sh: the game on an X server and window manager of its
# own, played by xdotool, its text in DejaVu Sans, the picture cut out by
# ImageMagick.
packages_screenshot=(xvfb x11-utils openbox xdotool imagemagick fonts-dejavu-core)
# The release check, on this machine: the chroots, the X server and tools
# that see the chroot's game map its window, and autopkgtest, which tests
# the installed package in a chroot of its own.
packages_check=(mmdebstrap xvfb x11-utils xdotool autopkgtest)
# reprotest, for the .deb in each release's chroot of the release check and
# for the Windows files (scripts/check-reproducible-windows.sh), and what its
# variations need: the clock moved (faketime), the folders' order shuffled
# (disorderfs), another locale (locales, which makes it), and the report on
# files that differ.
packages_reprotest=(reprotest faketime disorderfs locales 'diffoscope-minimal|diffoscope')
# scripts/check-architectures.sh: on this machine the chroot alone; in its
# Debian 12 chroot, for each architecture ARCH (written @ here), the cross
# toolchain, the target's Qt with its X11 platform and private headers (the
# accessibility test), its QtSvg (the pictures drawn by the target's own
# tool), Qt's translation tools' CMake functions for its English, and its
# GoogleTest, and qemu-user, whose binfmt handlers stay
# unregistered: the kernel is this machine's.
packages_check_architectures=(mmdebstrap)
packages_cross=(
    crossbuild-essential-@ qt6-base-dev:@ qt6-base-private-dev:@ qt6-qpa-plugins:@ qt6-svg-dev:@ qt6-tools-dev:@
    libgtest-dev:@
    qemu-user-static
)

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

# Where apt keeps the machine's Debian entries, and in which form: the
# deb822 entries (sources.list.d/*.sources, as Debian 12 and later install)
# or the one-line ones (sources.list and sources.list.d/*.list), whichever
# the machine has. Each function below takes the apt folder, by default
# /etc/apt, so that a test can hand it one of its own.

# apt_file_mirror FILE: the first URI of a binary entry in one of apt's
# files, read in the form its name says; fails when it has none.
apt_file_mirror() {
    local mirror
    case $1 in
    *.sources) mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/;T;p;q' "$1") ;;
    # deb [options] URI suite components
    *) mirror=$(sed -n 's/^[[:space:]]*deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]\+\).*/\2/;T;p;q' "$1") ;;
    esac
    [ -n "$mirror" ] && echo "$mirror"
}

# debian_apt_file [APT_DIR]: the first of apt's files that holds a binary
# entry, deb822 before one-line, passing over the source entry that
# debian_source_entry wrote; fails when there is none.
debian_apt_file() {
    local apt=${1:-/etc/apt} file
    for file in "$apt/sources.list.d/debian.sources" "$apt"/sources.list.d/*.sources \
        "$apt/sources.list" "$apt"/sources.list.d/*.list; do
        case ${file##*/} in kartello-deb-src.*) continue ;; esac
        [ -f "$file" ] && apt_file_mirror "$file" >/dev/null && { echo "$file"; return 0; }
    done
    return 1
}

# debian_mirror [APT_DIR]: the machine's Debian mirror, the first one apt
# reads; prints nothing and fails when there is none.
debian_mirror() {
    local file
    file=$(debian_apt_file "$@") && apt_file_mirror "$file"
}

# debian_source_entry FOLDER [APT_DIR]: writes, into FOLDER, an entry for
# the source packages of the same mirrors, suites and keys as that file's
# binary entries, in its form (kartello-deb-src.sources or .list), and
# prints its path; fails when there is no binary entry.
debian_source_entry() {
    local folder=$1 file entry
    file=$(debian_apt_file "${2:-/etc/apt}") || return 1
    case $file in
    *.sources)
        entry=$folder/kartello-deb-src.sources
        sed -n 's/^Types:.*\bdeb\b.*/Types: deb-src/; /^#/d; p' "$file" >"$entry" ;;
    *)
        entry=$folder/kartello-deb-src.list
        sed -n 's/^[[:space:]]*deb\([[:space:]]\)/deb-src\1/p' "$file" >"$entry" ;;
    esac
    echo "$entry"
}

# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by build-windows.sh, after packages.sh. windows_qt_source_entry
# (as root) lets apt fetch source packages from the machine's own Debian
# mirror (debian_source_entry);
# windows_qt_build builds a static Qt for x86_64 Windows from Debian's
# qt6-base source, once, and sets qt_prefix to where it is installed.
#
# Building Qt takes minutes, so the result is kept outside the checkout, in
# the user's cache, under a key made of everything it is built from: the
# source package's version, the configure line and the cross compiler. A
# fresh clone on the same machine reuses it; a change to any of those
# builds a new one beside it.

# The modules the game and its tests use, the Windows platform for the
# game and the offscreen one for the tests. Debian's "+dfsg" source drops
# the tablet header (wintab.h) that tablet events on Windows are built on.
windows_qt_configure=(
    -release -static -static-runtime -opensource -confirm-license
    -nomake examples -nomake tests
    -no-feature-tabletevent
    -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-concurrent -no-feature-printsupport
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-feature-icu
    # The same source gives the same libraries, whoever builds them and
    # wherever: a relocatable Qt writes no install path into QtCore (the
    # program finds its plugins and translations in itself), and the
    # compiler writes the paths of Qt's own files (__FILE__) relative to the
    # build folder. The times Qt's build writes (its resources', the MIME
    # database's) are the source package's, from its changelog.
    -feature-relocatable
)
windows_qt_flags() {  # WORK: the compiler flags, for the folder it builds in
    echo "-ffile-prefix-map=$1=."
}
windows_qt_cc=x86_64-w64-mingw32-gcc-posix
windows_qt_cxx=x86_64-w64-mingw32-g++-posix

# The host Qt's version: the tools that run during the build come from it,
# so the source has to be the same release.
windows_qt_version() { dpkg-query -W -f='${source:Version}' qt6-base-dev; }

windows_qt_source_entry() {
    local entry
    apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx 'Sources' && return 0
    if ! entry=$(debian_source_entry /etc/apt/sources.list.d) || [ ! -s "$entry" ]; then
        echo "No Debian mirror in /etc/apt/sources.list.d/*.sources or /etc/apt/sources.list to take Qt's source from." >&2
        exit 1
    fi
    echo "Adding the mirror's source packages to apt: $entry"
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q
}

windows_qt_toolchain() {  # FILE
    cat >"$1" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $windows_qt_cc)
set(CMAKE_CXX_COMPILER $windows_qt_cxx)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN
}

windows_qt_build() {  # JOBS
    local jobs=$1 version key cache work src start lock
    version=$(windows_qt_version)
    key=$( { echo "$version"; printf '%s\n' "${windows_qt_configure[@]}" "$(windows_qt_flags WORK)" \
                 "SOURCE_DATE_EPOCH=changelog";
             "$windows_qt_cxx" --version | head -n1;
             dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev; } |
           sha256sum | cut -c1-16)
    # The user's own home, not $HOME: through sudo, HOME may still be root's.
    cache=${XDG_CACHE_HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)/.cache}/kartello
    qt_prefix=$cache/qt-$version-windows-x64-$key
    windows_qt_source_version=$version
    if [ -f "$qt_prefix/.complete" ]; then
        echo "Static Qt for Windows: reusing $qt_prefix"
        return 0
    fi
    # Two builds at once (two checkouts) would build into the same folders:
    # the second waits, then reuses the first's.
    mkdir -p "$cache"
    exec {lock}>"$cache/qt-build-$key.lock"
    flock "$lock"
    if [ -f "$qt_prefix/.complete" ]; then
        echo "Static Qt for Windows: reusing $qt_prefix, built meanwhile"
        exec {lock}>&-
        return 0
    fi
    start=$SECONDS
    work=$cache/qt-build-$key
    rm -rf "$qt_prefix" "$work"
    echo "Building a static Qt $version for Windows in $work (minutes; once)"
    mkdir -p "$work"
    (cd "$work" && apt-get source -q "qt6-base=$version") || {
        echo "apt-get found no qt6-base $version source package; run ./build.sh windows as root once," >&2
        echo "which adds the mirror's deb-src entry." >&2
        exit 1
    }
    src=$(echo "$work"/qt6-base-*/)
    # Qt's own toolchain file, which the game's build uses, loads this one:
    # it stays with the installed Qt.
    mkdir -p "$qt_prefix" "$work/build"
    windows_qt_toolchain "$qt_prefix/mingw-w64-toolchain.cmake"
    (cd "$work/build" &&
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp) &&
        export SOURCE_DATE_EPOCH &&
        "$src/configure" -prefix "$qt_prefix" -qt-host-path /usr "${windows_qt_configure[@]}" -- \
            -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-toolchain.cmake" \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_C_FLAGS="$(windows_qt_flags "$work")" -DCMAKE_CXX_FLAGS="$(windows_qt_flags "$work")" &&
        cmake --build . --parallel "$jobs" &&
        cmake --install .)
    # The licence of what is linked in goes with the program, and the source
    # it came from is named beside it.
    cp "$src/debian/copyright" "$qt_prefix/debian-copyright"
    cp "$src/LICENSES/LGPL-3.0-only.txt" "$qt_prefix/"
    echo "$version" >"$qt_prefix/debian-source-version"
    rm -rf "$work"
    touch "$qt_prefix/.complete"
    exec {lock}>&-
    echo "Static Qt for Windows built in $((SECONDS - start)) s: $qt_prefix"
}

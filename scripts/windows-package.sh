# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by build-windows.sh, after windows-qt.sh has set qt_prefix.
# windows_package OUT VERSION puts the game, its pictures and the licences
# of all it contains in OUT/stage, and makes the zip and the installer from
# that one folder; sets zip and installer to their paths.

# The licences, as the Debian package carries them: the game's, with the
# deck's note in the game's copyright file; Qt's, linked in statically; and
# the mingw-w64 runtime's and GCC's runtime libraries', linked in as well.
windows_licences() {  # DIR
    local dir=$1
    mkdir -p "$dir"
    cp LICENSES/GPL-3.0-or-later.txt "$dir/Kartello-GPL-3.0.txt"
    cp debian/copyright "$dir/Kartello-copyright.txt"
    cp "$qt_prefix/LGPL-3.0-only.txt" "$dir/Qt-LGPL-3.0.txt"
    cp "$qt_prefix/debian-copyright" "$dir/Qt-copyright.txt"
    cat >"$dir/Qt-source.txt" <<SOURCE
Kartello.exe contains the Qt libraries (Core, Gui, Widgets and the Windows
platform plugin), linked in statically, under the GNU Lesser General Public
License version 3 (Qt-LGPL-3.0.txt, with Kartello-GPL-3.0.txt); their
copyright holders are listed in Qt-copyright.txt.

They were built, unchanged but for Debian's patches, from Debian's source
package qt6-base version $(cat "$qt_prefix/debian-source-version"):
  https://deb.debian.org/debian/pool/main/q/qt6-base/
  or, on Debian 12: apt-get source qt6-base=$(cat "$qt_prefix/debian-source-version")
The game's own source, with the script that builds this program against
that Qt (scripts/build-windows.sh), is available from the Kartello
developers, so that you can relink it with a changed Qt.

Kartello.exe also contains Qt's German translation, qtbase_de.qm from
Debian's package qt6-translations-l10n, under the terms in
Qt-translations-copyright.txt.
SOURCE
    # Qt's German translation, built into the program: GPL 3 with the Qt
    # Company's exception.
    cp /usr/share/doc/qt6-translations-l10n/copyright "$dir/Qt-translations-copyright.txt"
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$dir/mingw-w64-runtime-copyright.txt"
    # libstdc++, libgcc and their threads: GPL 3 with the GCC Runtime
    # Library Exception, which this file quotes in full.
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$dir/gcc-runtime-copyright.txt"
}

windows_package() {  # OUT VERSION
    local out=$1 version=$2 stage name files
    name=Kartello-$version-windows-x64
    stage=$out/stage/$name
    rm -rf "$out/stage"
    mkdir -p "$stage"
    # Without its symbols: half the size, and no player reads them.
    x86_64-w64-mingw32-strip -o "$stage/Kartello.exe" "$out/cross/bin/Kartello.exe"
    cp "$out/cross/bin/"*.bmp "$stage/"
    windows_licences "$stage/licences"
    cp "$out/cross/ui/Kartello.ico" "$out/stage/"
    # The zip and the installer keep each file's time, and the zip its
    # mode: the last commit's time (build-windows.sh) and modes of their
    # own, not the build's clock and umask, so that the same commit gives
    # the same bytes.
    chmod -R u=rwX,go=rX "$out/stage"
    find "$out/stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

    # The names in one order, not the folder's; zip writes its times in
    # local time, here UTC's; -X leaves out the owner and the access time.
    zip=$out/$name.zip
    rm -f "$zip"
    (cd "$out/stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X "$zip" -@)

    # One line for each installed file, for the install and the uninstall.
    files=$out/stage/files.nsh
    (cd "$stage" && find . -type f | sed 's|^\./||' | LC_ALL=C sort |
        sed 's|/|\\|g; s|.*|${ENTRY} "&"|') >"$files"
    installer=$out/Kartello-$version-setup.exe
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
        -DOUTFILE="$installer" packaging/windows/Kartello.nsi
}

# The paths of the zip and the installer, and the SHA-256 of what a player
# downloads, to compare with another build of the same commit.
windows_package_summary() {
    echo "The Windows zip:       $zip"
    echo "The Windows installer: $installer"
    echo "Their SHA-256, and the game's, of commit $(git rev-parse --short HEAD):"
    (cd "$(dirname "$zip")" && sha256sum "$(basename "$zip")" "$(basename "$installer")" \
        "stage/$(basename "$zip" .zip)/Kartello.exe")
}

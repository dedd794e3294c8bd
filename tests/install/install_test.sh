#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build as a user would and checks what lands:
#   install_test.sh BUILD_DIR CARDS_CHECK APP_ID CMAKE CPACK
# 1. `cmake --install` into a temporary DESTDIR, under a prefix other than the
#    one the build was configured with, puts exactly the expected files there;
# 2. the desktop entry and the AppStream metainfo pass their validators
#    without a single remark;
# 3. the entry's Path= is the installed card folder, its 26 pictures decode
#    with our loader to the build's own (CARDS_CHECK), and the installed
#    game started there is still running after two seconds;
# 4. the Debian package holds the same files under /usr, with Path= naming
#    its own card folder and Depends naming the toolkit.
# Every missing tool or file is a failure: build.sh installs all of them.
set -euo pipefail

[ $# -eq 5 ] || { echo "usage: $0 BUILD_DIR CARDS_CHECK APP_ID CMAKE CPACK" >&2; exit 2; }
build=$1 cards_check=$2 app_id=$3 cmake=$4 cpack=$5

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

for tool in desktop-file-validate:desktop-file-utils appstreamcli:appstream \
            dpkg-shlibdeps:dpkg-dev dpkg-deb:dpkg file:file; do
    command -v "${tool%%:*}" >/dev/null ||
        fail "${tool%%:*} is missing (Debian package ${tool#*:}; ./build.sh installs it)"
done

export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d "$build/install-test.XXXXXX")
game_pid=
cleanup() {
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Every file an install under PREFIX holds; the prefix's own folders
# are those GNUInstallDirs gives by default.
expected_files() {
    local prefix=$1 suit rank side
    echo "$prefix/bin/Kartello"
    echo "$prefix/share/applications/$app_id.desktop"
    echo "$prefix/share/metainfo/$app_id.metainfo.xml"
    for side in 32 48 64 128; do
        echo "$prefix/share/icons/hicolor/${side}x$side/apps/$app_id.png"
    done
    for suit in Pik Kreuz; do
        for rank in 2 3 4 5 6 7 8 9 10 Bube Dame Koenig Ass; do
            echo "$prefix/share/kartello/cards/${suit}_$rank.bmp"
        done
    done
}
same_files() {  # same_files WHAT EXPECTED ACTUAL
    local missing extra
    missing=$(LC_ALL=C comm -23 <(LC_ALL=C sort <<<"$2") <(LC_ALL=C sort <<<"$3"))
    extra=$(LC_ALL=C comm -13 <(LC_ALL=C sort <<<"$2") <(LC_ALL=C sort <<<"$3"))
    [ -z "$missing" ] || fail "$1 lacks:"$'\n'"$missing"
    [ -z "$extra" ] || fail "$1 holds files nobody asked for:"$'\n'"$extra"
}
desktop_key() { sed -n "s/^$1=//p"; }

step "1. cmake --install into a DESTDIR"
prefix=/opt/kartello-install-test
root=$work/root
DESTDIR=$root "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
same_files "the install" "$(expected_files "$prefix")" \
    "$(cd "$root" && find . -type f -o -type l | sed 's/^\.//')"
[ -x "$root$prefix/bin/Kartello" ] || fail "bin/Kartello is not executable"
for side in 32 48 64 128; do
    icon=$root$prefix/share/icons/hicolor/${side}x$side/apps/$app_id.png
    kind=$(file -b "$icon")
    [[ $kind == "PNG image data, $side x $side, 8-bit/color RGBA,"* ]] ||
        fail "${icon#"$root"} is \"$kind\", not a $side x $side PNG with transparency"
done
echo "ok: $(expected_files "$prefix" | wc -l) files under $prefix"

step "2. validators"
entry=$root$prefix/share/applications/$app_id.desktop
metainfo=$root$prefix/share/metainfo/$app_id.metainfo.xml
remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the entry:"$'\n'"$remarks"
[ -z "$remarks" ] || fail "desktop-file-validate has remarks on the entry:"$'\n'"$remarks"
echo "desktop-file-validate $app_id.desktop: no remarks"
# --strict fails on errors, warnings and infos; pedantic hints only show, so
# they are looked for in the report.
report=$(appstreamcli validate --no-net --strict --pedantic "$metainfo" 2>&1) ||
    fail "appstreamcli rejects the metainfo:"$'\n'"$report"
! grep -q '^[EWIP]: ' <<<"$report" || fail "appstreamcli has remarks on the metainfo:"$'\n'"$report"
echo "appstreamcli validate --no-net --strict --pedantic $app_id.metainfo.xml: $report"

step "3. the game in its card folder"
card_dir=$(desktop_key Path <"$entry")
[ "$card_dir" = "$prefix/share/kartello/cards" ] ||
    fail "Path=$card_dir, not the installed card folder $prefix/share/kartello/cards"
"$cards_check" "$root$card_dir" "$build/bin" || fail "the pictures in Path= are not all the ones the build drew"
game=$root$prefix/bin/$(desktop_key Exec <"$entry")
# env -C changes folder and then becomes the game, so that the pid is the
# game's own; a subshell around it could outlive a kill or be killed alone.
env -C "$root$card_dir" "$game" >"$work/game.log" 2>&1 &
game_pid=$!
sleep 2
if ! kill -0 "$game_pid" 2>/dev/null; then
    status=0
    wait "$game_pid" || status=$?
    game_pid=
    cat "$work/game.log"
    fail "the installed Kartello ended within two seconds (exit status $status)"
fi
[ "$(readlink -f "/proc/$game_pid/exe")" = "$(readlink -f "$game")" ] ||
    fail "pid $game_pid is $(readlink -f "/proc/$game_pid/exe"), not the installed Kartello"
[ "$(readlink -f "/proc/$game_pid/cwd")" = "$(readlink -f "$root$card_dir")" ] ||
    fail "the installed Kartello runs in $(readlink -f "/proc/$game_pid/cwd"), not in Path="
kill -TERM "$game_pid"
wait "$game_pid" || true
game_pid=
echo "ok: the installed Kartello was still running after 2 s in $card_dir"

step "4. the Debian package"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
shopt -s nullglob
debs=("$work"/package/kartello_*_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "cpack made ${#debs[@]} packages named kartello_<version>_<arch>.deb, not one"
deb=${debs[0]}
same_files "the package" "$(expected_files /usr | sed 's/^/./')" \
    "$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{ print $6 }')"
package_dir=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$app_id.desktop" | desktop_key Path)
[ "$package_dir" = /usr/share/kartello/cards ] ||
    fail "the package's desktop entry says Path=$package_dir, not /usr/share/kartello/cards"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks the toolkit: \"$depends\""
echo "ok: $(basename "$deb"), Depends: $depends"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Kartello as a user gets it and checks what lands, in one of two ways:
#   install_test.sh install BUILD_DIR CARDS_CHECK APP_ID CMAKE
#     `cmake --install` into a temporary DESTDIR, under a prefix other than
#     the one the build was configured with;
#   install_test.sh package DEB DSC BUILD_DIR CARDS_CHECK APP_ID
#     the Debian package dpkg-buildpackage built, unpacked into a temporary
#     folder, and lintian on it and on its source package.
# Both check that exactly the expected files land; that the desktop entry and
# the AppStream metainfo pass their validators without a single remark; that
# the entry's Exec= is the installed game and its Path= the installed card
# folder, whose 26 pictures and their 26 details decode with our loader to the build's own
# (CARDS_CHECK); that the installed game started there shows its main
# window, on an X server of the test's own; and that started in an empty
# folder, as from a terminal anywhere, it plays the round it plays from the
# menu with its own pictures (the screen-reader test's round). Every missing tool or file is a
# failure: build.sh installs all of them.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../support/private_xvfb.sh
. "$here/../../support/private_xvfb.sh"
# shellcheck source=../../support/emulator.sh
. "$here/../../support/emulator.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
usage() {
    echo "usage: $0 install BUILD_DIR CARDS_CHECK APP_ID CMAKE" >&2
    echo "       $0 package DEB DSC BUILD_DIR CARDS_CHECK APP_ID" >&2
    exit 2
}

mode=${1:-}
case "$mode" in
    install) [ $# -eq 5 ] || usage; build=$2 cards_check=$3 app_id=$4 cmake=$5 ;;
    package) [ $# -eq 6 ] || usage; deb=$2 dsc=$3 build=$4 cards_check=$5 app_id=$6 ;;
    *) usage ;;
esac

tools=(desktop-file-validate:desktop-file-utils appstreamcli:appstream file:file Xvfb:xvfb xwininfo:x11-utils)
[ "$mode" = package ] && tools+=(dpkg-deb:dpkg lintian:lintian)
for tool in "${tools[@]}"; do
    command -v "${tool%%:*}" >/dev/null ||
        fail "${tool%%:*} is missing (Debian package ${tool#*:}; ./build.sh installs it)"
done

work=$(mktemp -d "$build/$mode-test.XXXXXX")
root=$work/root
game_pid=
xvfb_pid=
cleanup() {
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    stop_private_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# True once a window titled Kartello is mapped on $display. Qt also makes
# unmapped windows of that name (the client leader), hence the map state.
kartello_mapped() {
    local id
    for id in $(xwininfo -display "$display" -root -tree | awk '$2 == "\"Kartello\":" { print $1 }'); do
        xwininfo -display "$display" -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}

# The program that process PID runs: its executable, or under an emulator
# the program named after the emulator's own words.
running_program() {
    local words
    [ ${#emulator[@]} -gt 0 ] || { readlink -f "/proc/$1/exe"; return; }
    mapfile -d '' -t words <"/proc/$1/cmdline"
    readlink -f "${words[${#emulator[@]}]}"
}

# The picture files, from the game's own table of them.
mapfile -t card_names < <("${emulator[@]}" "$cards_check" --names)
[ "${#card_names[@]}" -eq 52 ] || fail "$cards_check --names gives ${#card_names[@]} picture files, not 52"

# Every file an install under PREFIX holds. The games folders are those the
# Debian policy names; the rest are GNUInstallDirs' defaults.
expected_files() {
    local prefix=$1 side name
    echo "$prefix/games/Kartello"
    echo "$prefix/share/applications/$app_id.desktop"
    echo "$prefix/share/metainfo/$app_id.metainfo.xml"
    for side in 32 48 64 128; do
        echo "$prefix/share/icons/hicolor/${side}x$side/apps/$app_id.png"
    done
    for name in "${card_names[@]}"; do
        echo "$prefix/share/games/kartello/cards/$name"
    done
}
same_files() {  # same_files WHAT EXPECTED ACTUAL
    local missing extra
    missing=$(LC_ALL=C comm -23 <(LC_ALL=C sort <<<"$2") <(LC_ALL=C sort <<<"$3"))
    extra=$(LC_ALL=C comm -13 <(LC_ALL=C sort <<<"$2") <(LC_ALL=C sort <<<"$3"))
    [ -z "$missing" ] || fail "$1 lacks:"$'\n'"$missing"
    [ -z "$extra" ] || fail "$1 holds files nobody asked for:"$'\n'"$extra"
}
# The validator's remarks on the metainfo that have no true fix.
metainfo_remark_accepted() {
    case "$1" in
        # The project has no public homepage yet, and an address made up
        # for the validator would send users nowhere.
        "W: $app_id:~: url-homepage-missing") return 0 ;;
        # AppStream 0.16, as Debian 12 has it, predates <developer>, which
        # AppStream 1.0 asks for in place of <developer_name>.
        "I: $app_id:"*": unknown-tag developer") [[ $(appstreamcli --version) == *" 0."* ]] ;;
        *) return 1 ;;
    esac
}
# appstream_check validate FILE | validate-tree ROOT: the validator's report,
# failing on every remark but those metainfo_remark_accepted names (--strict
# fails on errors, warnings and infos; pedantic hints only show, so they are
# looked for in the report).
appstream_check() {
    local report remarks
    report=$(appstreamcli "$1" --no-net --strict --pedantic "$2" 2>&1) || true
    remarks=$({ grep '^ *[EWIP]: ' <<<"$report" || true; } | while read -r remark; do
        metainfo_remark_accepted "$remark" || echo "$remark"
    done)
    [ -z "$remarks" ] || fail "appstreamcli $1 has remarks:"$'\n'"$report"
    grep -q '^ *[EWIP]: \|[Vv]alidation was successful' <<<"$report" ||
        fail "appstreamcli $1 said neither a remark nor success:"$'\n'"$report"
    echo "appstreamcli $1 --no-net --strict --pedantic ${2#"$root"}: $report"
}
files_under() { (cd "$1" && find . -type f -o -type l | sed 's/^\.//'); }
desktop_key() { sed -n "s/^$1=//p"; }

# check_installed PREFIX: the install under $root$PREFIX, seen as it will be
# seen from PREFIX: its icons, its validators, Exec= and Path=, and the game
# started where its desktop entry starts it.
check_installed() {
    local prefix=$1 side icon kind entry metainfo remarks report card_dir game status
    for side in 32 48 64 128; do
        icon=$root$prefix/share/icons/hicolor/${side}x$side/apps/$app_id.png
        kind=$(file -b "$icon")
        [[ $kind == "PNG image data, $side x $side, 8-bit/color RGBA,"* ]] ||
            fail "${icon#"$root"} is \"$kind\", not a $side x $side PNG with transparency"
    done

    entry=$root$prefix/share/applications/$app_id.desktop
    metainfo=$root$prefix/share/metainfo/$app_id.metainfo.xml
    remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the entry:"$'\n'"$remarks"
    [ -z "$remarks" ] || fail "desktop-file-validate has remarks on the entry:"$'\n'"$remarks"
    echo "desktop-file-validate $app_id.desktop: no remarks"
    appstream_check validate "$metainfo"

    game=$(desktop_key Exec <"$entry")
    [ "$game" = "$prefix/games/Kartello" ] || fail "Exec=$game, not the installed game $prefix/games/Kartello"
    [ -x "$root$game" ] || fail "$game is not executable"
    card_dir=$(desktop_key Path <"$entry")
    [ "$card_dir" = "$prefix/share/games/kartello/cards" ] ||
        fail "Path=$card_dir, not the installed card folder $prefix/share/games/kartello/cards"
    "${emulator[@]}" "$cards_check" "$root$card_dir" "$build/bin" || fail "the pictures in Path= are not all the ones the build drew"

    # env -C changes folder and then becomes the game, so that the pid is the
    # game's own; a subshell around it could outlive a kill or be killed alone.
    DISPLAY=$display QT_QPA_PLATFORM=xcb env -C "$root$card_dir" "${emulator[@]}" "$root$game" >"$work/game.log" 2>&1 &
    game_pid=$!
    # Until the main window is on the screen, or the game has ended; a game
    # that has done neither within the minute is stuck.
    local deadline=$((SECONDS + 60))
    until kartello_mapped; do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            status=0
            wait "$game_pid" || status=$?
            game_pid=
            cat "$work/game.log"
            fail "the installed Kartello ended before it showed its window (exit status $status)"
        fi
        [ "$SECONDS" -lt "$deadline" ] || { cat "$work/game.log"; fail "the installed Kartello showed no window within 60 s"; }
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/game.log"; fail "the installed Kartello ended once its window showed"; }
    [ "$(running_program "$game_pid")" = "$(readlink -f "$root$game")" ] ||
        fail "pid $game_pid runs $(running_program "$game_pid"), not the installed Kartello"
    [ "$(readlink -f "/proc/$game_pid/cwd")" = "$(readlink -f "$root$card_dir")" ] ||
        fail "the installed Kartello runs in $(readlink -f "/proc/$game_pid/cwd"), not in Path="
    kill -TERM "$game_pid"
    wait "$game_pid" || true
    game_pid=
    echo "ok: $game showed its window, running in $card_dir"

    bash "$here/../accessibility/atspi_round.sh" --elsewhere "$root$game" "$here/../accessibility/expected_round.json" ||
        fail "the installed Kartello, started in an empty folder, did not play the round it plays from the menu"
    echo "ok: $game, started in an empty folder, played the round with its own pictures"
}

# An X server for the installed game alone.
start_private_xvfb "$work" || fail "Xvfb did not start"
display=$xvfb_display

if [ "$mode" = install ]; then
    step "cmake --install into a DESTDIR"
    prefix=/opt/kartello-install-test
    DESTDIR=$root "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; fail "cmake --install failed"; }
    same_files "the install" "$(expected_files "$prefix")" "$(files_under "$root")"
    echo "ok: $(expected_files "$prefix" | wc -l) files under $prefix"
    check_installed "$prefix"
    exit 0
fi

step "the package's files"
[ -f "$deb" ] || fail "$deb does not exist: ./build.sh package makes it"
[ -f "$dsc" ] || fail "$dsc does not exist: ./build.sh package makes it"
# The package adds what Debian asks of every package: its changelog,
# its copyright and the game's manual page, in English and in German.
package_files=$(expected_files /usr
    echo /usr/share/doc/kartello/changelog.gz
    echo /usr/share/doc/kartello/copyright
    echo /usr/share/man/man6/Kartello.6.gz
    echo /usr/share/man/de/man6/Kartello.6.gz)
same_files "the package" "$package_files" "$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{ print $6 }' | sed 's/^\.//')"
dpkg-deb -x "$deb" "$root"
same_files "the unpacked package" "$package_files" "$(files_under "$root")"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "Section: $(dpkg-deb -f "$deb" Section), not games"
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks the toolkit: \"$depends\""
echo "ok: $(wc -l <<<"$package_files") files in $(basename "$deb"), Depends: $depends"

step "lintian"
# Lintian of Debian 13 and later runs the AppStream validator over the
# package's files and reports any warning of it, the one accepted above
# included, as appstream-metadata-validation-failed. The same check here,
# which accepts that warning alone, stands in for it: where lintian has the
# tag, it is left out.
appstream_check validate-tree "$root"
suppress=()
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    suppress=(--suppress-tags appstream-metadata-validation-failed)
fi
# Errors and warnings fail; the info and pedantic tags that remain are shown.
for artifact in "$deb" "$dsc"; do
    status=0
    tags=$(lintian -I --pedantic --fail-on error,warning "${suppress[@]}" "$artifact" 2>&1) || status=$?
    [ -z "$tags" ] || echo "$tags"
    ! grep -q '^[EW]: ' <<<"$tags" || fail "lintian finds errors or warnings in $(basename "$artifact")"
    [ "$status" -eq 0 ] || fail "lintian ended with status $status on $(basename "$artifact")"
    echo "ok: lintian on $(basename "$artifact"): no error and no warning"
done

step "the unpacked package"
check_installed /usr

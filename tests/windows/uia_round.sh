#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows screen reader's view of a round, under Debian 13's Wine 10: in a
# Debian 13 chroot of its own, on an X server of its own, the game from the
# zip plays a round while UiaClient.exe listens (uia_round.py).
#   uia_round.sh --prepare
#   uia_round.sh ZIP|GAME_DIR CLIENT_EXE EXPECTED_JSON OUT_DIR
# EXPECTED_JSON (expected_uia_round.json) holds the answers and what a
# player must hear: seat 1 answers "Ja" until its total is over 21, so that
# a question says so too. The chroot is made
# once, as root, with mmdebstrap from this machine's mirror (--prepare does
# only that), and kept in /var/cache/kartello: a tree root owns, which a
# user's cache could not be cleared of. The round then runs as root or, in a
# user namespace, as any user; without the chroot a user's run is skipped
# with exit status 77.
# Debian 12's Wine 8 cannot walk the game's tree: UIA_EXPLORE_WINE8=1 runs
# the same round under the machine's Wine, checks nothing, and reports what
# each call gave.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The chroot's packages and the mirror it is made from, as every set-up
# script takes them.
# shellcheck source=../../scripts/packages.sh
. "$here/../../scripts/packages.sh"
packages=$(IFS=,; echo "${packages_uia_chroot[*]}")
cache=${KARTELLO_CHROOT_CACHE:-/var/cache/kartello}
root=$cache/trixie-wine-$(echo "$packages" | md5sum | cut -c1-12)

prepare() {
    [ ! -x "$root/usr/lib/wine/wine64" ] || return 0
    local mirror
    mirror=${KARTELLO_CHECK_MIRROR:-$(debian_mirror)} ||
        { echo "uia_round.sh: no Debian mirror in /etc/apt's sources; set KARTELLO_CHECK_MIRROR" >&2; return 1; }
    mkdir -p "$cache"
    rm -rf "$root.new"
    echo "Making the Debian 13 chroot with Wine 10 in $root"
    mmdebstrap --variant=apt --include="$packages" trixie "$root.new" "$mirror" >"$cache/mmdebstrap.log" 2>&1 ||
        { tail -n 20 "$cache/mmdebstrap.log" >&2; rm -rf "$root.new"; return 1; }
    mv "$root.new" "$root"
}
if [ "${1:-}" = --prepare ]; then
    [ "$(id -u)" -eq 0 ] || { echo "uia_round.sh --prepare: run as root" >&2; exit 1; }
    prepare
    exit 0
fi

zip=$(realpath "$1")
client=$(realpath "$2")
expected=$(realpath "$3")
out=$(mkdir -p "$4" && realpath "$4")

rm -rf "$out/game" "$out/client"
mkdir -p "$out/game" "$out/client"
if [ -d "$zip" ]; then cp -r "$zip/." "$out/game"; else unzip -q "$zip" -d "$out/game"; fi
game_dir=$(dirname "$(find "$out/game" -name Kartello.exe | head -n 1)")
cp "$client" "$out/client/UiaClient.exe"
cp "$expected" "$out/expected.json"

if [ -n "${UIA_EXPLORE_WINE8:-}" ]; then
    # Wine 8 here, on an X server of this machine's.
    work=$(mktemp -d "${TMPDIR:-/tmp}/kartello-uia8.XXXXXX")
    xvfb_pid= wm_pid=
    . "$here/../../support/private_xvfb.sh"
    trap 'WINEPREFIX=$work/prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
          stop_private_openbox; stop_private_xvfb; rm -rf "$work"' EXIT
    start_private_xvfb "$work"
    export DISPLAY=$xvfb_display
    start_private_openbox "$work"
    WINEPREFIX=$work/prefix WINEDLLOVERRIDES=mscoree,mshtml= \
        timeout 600 python3 -B "$here/uia_round.py" "$game_dir" "$out/client/UiaClient.exe" \
        "$out/expected.json" "$out" --explore
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    prepare
    user_namespace=()
elif [ -x "$root/usr/lib/wine/wine64" ]; then
    # Root in a namespace of the user's own, enough for the chroot.
    user_namespace=(--map-root-user)
else
    echo "SKIP: no Debian 13 chroot in $root; it is made as root (uia_round.sh --prepare, or ./build.sh windows through sudo)"
    exit 77
fi

# The chroot runs in namespaces of its own. Its own network: X servers and
# clients find each other by abstract socket names, which a chroot shares
# with the machine unless its network is its own, and the round's keys must
# reach only its own server. Its own mounts and processes: everything it
# mounted and started ends with it.
timeout --kill-after=10 600 unshare "${user_namespace[@]}" --mount --net --pid --fork --propagation private -- \
    bash -c '
    set -e
    root=$1 out=$2 here=$3 game=$4
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mkdir -p "$root/tmp/out" "$root/tmp/src"
    mount --bind "$out" "$root/tmp/out"
    mount --bind -o ro "$here/../.." "$root/tmp/src"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/tmp/home LANG=C.UTF-8 \
        GAME="/tmp/out/${game#$out/}" bash -c "
        set -e
        mkdir -p /tmp/home /tmp/x
        . /tmp/src/support/private_xvfb.sh
        start_private_xvfb /tmp/x
        export DISPLAY=\$xvfb_display WINEPREFIX=/tmp/prefix WINEDLLOVERRIDES=mscoree,mshtml=
        start_private_openbox /tmp/x
        # The game in German, as the expected round is: Wine takes the Windows
        # language from LC_ALL where the chroot has no such locale generated.
        # Only the round is given it, so that no shell warns of the missing locale.
        LC_ALL=de_DE.UTF-8 python3 -B /tmp/src/tests/windows/uia_round.py \"\$GAME\" /tmp/out/client/UiaClient.exe /tmp/out/expected.json /tmp/out
        "
    ' uia-round "$root" "$out" "$here" "$game_dir"

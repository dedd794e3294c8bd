#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the README's two commands as a new user would, as root on fresh
# minimal installs of Debian 12, Debian 13 and Debian unstable.
set -euo pipefail

default_dir=/var/tmp/kartello-check
arguments=("$@")
usage() {
    cat >&2 <<EOF
usage: $0 [--remove] [DIR]

Checks the commit the checkout is at (HEAD; changes not committed are left
out) on Debian 12 (bookworm), 13 (trixie) and unstable (sid). For each
release, one after the other, it makes a minimal chroot with mmdebstrap
(--variant=minbase, with git and ca-certificates) from this machine's apt
mirror, clones the checkout into it and, as root, runs
  ./build.sh run    until the game maps its window on an Xvfb display, then
                    ends the game;
  ./build.sh test   to its end;
  ./build.sh package
                    once more, in a second clone in another folder, in
                    another time zone, locale and umask, minutes after the
                    first: its .deb has to be the one ./build.sh test made,
                    byte for byte.
It prints one line for each release and a summary, and exits with 0 only if
every release passed. Run it as root; it installs mmdebstrap, Xvfb and
xdotool here when they are missing.

The chroots go under DIR, by default $default_dir, each a few GB with its
builds. Every run makes them afresh: a chroot an earlier run left is
removed first. They are kept after the run, to be looked into or reused
(chroot DIR/SUITE, after mounting /proc, /sys and /dev in it); --remove
removes each one once it is checked. Each release's log is DIR/SUITE.log.

Environment: KARTELLO_CHECK_SUITES (default "bookworm trixie sid"),
KARTELLO_CHECK_MIRROR (default the first mirror of apt's sources here,
deb822 .sources or sources.list).
EOF
    exit 2
}

checkout=$(cd "$(dirname "$0")/.." && pwd)
. "$checkout/scripts/chroot.sh"
check_command_line "$default_dir" usage "$@"
suites=(${KARTELLO_CHECK_SUITES:-bookworm trixie sid})
check_as_root "$checkout"
own_mount_namespace "$0" "${arguments[@]}"

. "$checkout/scripts/packages.sh"
. "$checkout/support/private_xvfb.sh"
require_packages "${packages_check[@]}"

check_dir_and_mirror

declare -A release=([bookworm]="Debian 12" [trixie]="Debian 13" [sid]="Debian unstable")

xvfb_pid=
cleanup() {
    unmount_all
    stop_private_xvfb
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb on this machine serves the chroot's game: X clients find a server
# by its abstract socket, which a chroot shares with the machine.
start_xvfb() {  # start_xvfb FOLDER: its log there, made anew; sets display
    rm -rf "$1"
    mkdir -p "$1"
    start_private_xvfb "$1" || return 1
    display=$xvfb_display
}

# Runs ./build.sh run in ROOT until the game maps its window, then ends it.
check_run() {  # check_run ROOT LOG
    local root=$1 log=$2 display window= status
    start_xvfb "$log.xvfb" || { echo "Xvfb did not start" >>"$log"; return 1; }
    mkdir -m 700 "$root/tmp/runtime"
    # build.sh ends by becoming the game, so that this pid is the game's.
    in_chroot "$root" "$log" DISPLAY="$display" XDG_RUNTIME_DIR=/tmp/runtime ./build.sh run
    local game_pid=$chroot_pid
    # Installing and building come first; a game that does not show within
    # the hour will not.
    for _ in $(seq 3600); do
        kill -0 "$game_pid" 2>/dev/null || break
        window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Kartello$' 2>/dev/null | head -n 1) || true
        [ -z "$window" ] || break
        sleep 1
    done
    if [ -z "$window" ]; then
        status=0
        kill -0 "$game_pid" 2>/dev/null && kill -KILL -- "-$game_pid"
        wait "$game_pid" || status=$?
        chroot_pid=
        echo "check: no window of Kartello was mapped; ./build.sh run ended with $status" >>"$log"
        return 1
    fi
    echo "check: window $window mapped by $(readlink "/proc/$game_pid/exe")" >>"$log"
    [ "$(basename "$(readlink "/proc/$game_pid/exe")")" = Kartello ] || return 1
    kill -TERM "$game_pid"
    wait "$game_pid" || true
    chroot_pid=
    stop_private_xvfb
}

check_test() { run_in_chroot "$1" "$2" ./build.sh test; }  # check_test ROOT LOG

# The .deb a second time, from a clone in another folder, with a time
# zone 14 hours ahead (a POSIX rule: a minimal Debian has no zone files),
# the C locale in place of C.UTF-8 and another umask; compared with the one
# check_test's ./build.sh test made.
check_package() {  # check_package ROOT LOG
    local root=$1 log=$2 again=/root/kartello-built-again status=0 first second difference
    git clone -q --no-checkout "$checkout" "$root$again" >>"$log" 2>&1
    git -C "$root$again" checkout -q --detach "$commit" >>"$log" 2>&1
    in_chroot "$root" "$log" TZ='<+14>-14' LC_ALL=C \
        sh -c "umask 002 && cd $again && exec ./build.sh package"
    wait "$chroot_pid" || status=$?
    chroot_pid=
    [ "$status" -eq 0 ] || return "$status"
    first=$(echo "$root"/root/kartello/build/package/kartello_*.deb)
    second=$root$again/build/package/$(basename "$first")
    if difference=$(cmp -- "$first" "$second" 2>&1); then
        echo "check: the .deb built again is the same: $(sha256sum <"$first" | cut -d' ' -f1)" >>"$log"
        return 0
    fi
    echo "check: the .deb built again differs: $difference" >>"$log"
    if command -v diffoscope >/dev/null; then
        timeout 600 diffoscope --no-progress --text - "$first" "$second" 2>&1 | head -n 60 >>"$log" || true
    fi
    return 1
}

minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# check_step MODE CHECK ROOT LOG: runs ./build.sh MODE in ROOT by CHECK;
# adds its result, the packages it added and its time to line, and clears
# ok when it failed. installed holds the count of packages in ROOT.
check_step() {
    local mode=$1 check=$2 root=$3 log=$4 start=$SECONDS before=$installed
    echo "== ./build.sh $mode" >>"$log"
    if "$check" "$root" "$log"; then line+=" $mode ok"; else line+=" $mode FAILED"; ok=no; fi
    installed=$(packages_in "$root")
    line+=" (+$((installed - before)) packages, $(minutes $((SECONDS - start))))"
}

# check_suite SUITE: sets line to the release's result; fails if any step did.
check_suite() {
    local suite=$1 root=$dir/$1 log=$dir/$1.log base installed ok=yes
    local aptopt=()
    line="$suite (${release[$suite]:-?}):"
    : >"$log"
    # An unstable mirror snapshot's Release file may be past its Valid-Until.
    [ "$suite" != sid ] || aptopt=(--aptopt='Acquire::Check-Valid-Until "false"')
    remove_chroot "$root"
    if ! mmdebstrap --variant=minbase --include=git,ca-certificates "${aptopt[@]}" \
        "$suite" "$root" "$mirror" >>"$log" 2>&1; then
        line+=" mmdebstrap failed"; return 1
    fi
    git clone -q --no-checkout "$checkout" "$root/root/kartello" >>"$log" 2>&1
    git -C "$root/root/kartello" checkout -q --detach "$commit" >>"$log" 2>&1
    mount_in "$root"
    base=$(packages_in "$root")

    installed=$base
    check_step run check_run "$root" "$log"
    line+=","
    check_step test check_test "$root" "$log"
    line+=","
    check_step package check_package "$root" "$log"
    line+=", $((installed - base)) packages added in all"
    line+="; appstreamcli $(chroot "$root" appstreamcli --version 2>/dev/null | sed 's/.* //')"

    cleanup
    [ "$remove" = no ] || remove_chroot "$root"
    [ "$ok" = yes ]
}

echo "Checking $commit from $checkout, chroots under $dir, mirror $mirror"
failed=()
begin=$SECONDS
for suite in "${suites[@]}"; do
    start=$SECONDS
    if check_suite "$suite"; then result=PASS; else result=FAIL; failed+=("$suite"); fi
    echo "$result $line; $(minutes $((SECONDS - start))) in all; log $dir/$suite.log"
done
total=$(minutes $((SECONDS - begin)))
if [ ${#failed[@]} -eq 0 ]; then
    echo "All ${#suites[@]} releases passed (${suites[*]}) in $total."
else
    echo "${#failed[@]} of ${#suites[@]} releases failed (${failed[*]}) in $total; see their logs."
    exit 1
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the README's two commands as a new user would, as root on fresh
# minimal installs of Debian 12, Debian 13 and Debian unstable, and on
# Debian 12 and 13 with the fonts of a desktop.
set -euo pipefail

default_dir=/var/tmp/kartello-check
arguments=("$@")
usage() {
    cat >&2 <<EOF
usage: $0 [--remove] [DIR]

Checks the commit the checkout is at (HEAD; changes not committed are left
out) on Debian 12 (bookworm), 13 (trixie) and unstable (sid), and on Debian
12 and 13 with a desktop's fonts. For each
release, one after the other, it makes a minimal chroot with mmdebstrap
(--variant=minbase, with git and ca-certificates) from this machine's apt
mirror, clones the checkout into it and, as root, runs
  ./build.sh run    until the game maps its window on an Xvfb display, then
                    ends the game;
  ./build.sh package
                    with the build dependencies alone installed, as on
                    Debian's build machines: the package build runs its own
                    tests;
  reprotest         on the source package that made, which it builds twice
                    more, the second time with its variations (below), and
                    compares; the first .deb has to be ./build.sh package's;
  ./build.sh test   to its end;
  autopkgtest       with the .deb and the source package that test made, in
                    a second minimal chroot of the release that holds only
                    what the tests install, as a user.
A SUITE+desktop chroot (bookworm+desktop, trixie+desktop) has the fonts that
Debian's desktop tasks install, too: there fontconfig gives the game the
desktop's sans-serif, with Noto CJK and Noto Color Emoji beside it.
It prints one line for each release and a summary, and exits with 0 only if
every release passed. Run it as root; it installs mmdebstrap, Xvfb, xdotool
and autopkgtest here when they are missing.

reprotest varies everything it can: the environment, the build path, the
kernel's name, address space randomisation, the number of CPUs, the clock
(398 days ahead), the user, the order of the files in each folder, host and
domain name, HOME, the locale (et_EE.UTF-8), PATH, the time zone and the
umask; its second build also runs under the nocheck build profile, which
must not change the package either. reprotest before 0.7.30 (Debian 12's
0.7.23) runs its commands through "sudo -h localhost", which sudo refuses
("a remote host may only be specified when listing privileges", Debian bug
#1108550), and without sudo it changes the host name in a user namespace,
which a chroot cannot make: there the user and the host name are not varied.

The chroots go under DIR, by default $default_dir, each a few GB with its
builds: DIR/SUITE for the builds, DIR/SUITE-testbed for autopkgtest. Every
run makes them afresh: a chroot an earlier run left is removed first. They
are kept after the run, to be looked into or reused (chroot DIR/SUITE, after
mounting /proc, /sys and /dev in it); --remove removes each one once it is
checked. Each release's log is DIR/SUITE.log, reprotest's report under
DIR/SUITE/var/tmp/reprotest-out, autopkgtest's in DIR/SUITE-autopkgtest.

Environment: KARTELLO_CHECK_SUITES (default "bookworm trixie sid
bookworm+desktop trixie+desktop"),
KARTELLO_CHECK_MIRROR (default the first mirror of apt's sources here,
deb822 .sources or sources.list).
EOF
    exit 2
}

checkout=$(cd "$(dirname "$0")/.." && pwd)
. "$checkout/scripts/chroot.sh"
check_command_line "$default_dir" usage "$@"
suites=(${KARTELLO_CHECK_SUITES:-bookworm trixie sid bookworm+desktop trixie+desktop})
check_as_root "$checkout"
own_mount_namespace "$0" "${arguments[@]}"

. "$checkout/scripts/packages.sh"
. "$checkout/support/private_xvfb.sh"
require_packages "${packages_check[@]}"

check_dir_and_mirror

declare -A release=([bookworm]="Debian 12" [trixie]="Debian 13" [sid]="Debian unstable"
    [bookworm+desktop]="Debian 12 with a desktop's fonts" [trixie+desktop]="Debian 13 with a desktop's fonts")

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

check_test() { run_in_chroot "$1" "$2" ./build.sh test; }

# The .deb as Debian's build machines make it, with nothing installed but
# the build dependencies (and git, which ./build.sh package copies the
# tracked files with): a test the package build runs that needs more, or a
# build dependency debian/control leaves out, fails here. Adds the count of
# the package build's tests to detail.
check_package() {  # check_package ROOT LOG
    run_in_chroot "$1" "$2" ./build.sh package || return 1
    detail=$(sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1 tests passed/p' "$2" | tail -n 1)
    [ -n "$detail" ] || { echo "check: the package build ran no tests" >>"$2"; return 1; }
}

# In the release's chroot, as root, from the checkout: reprotest builds the
# source package DSC twice, the second time with every variation it has
# (and the nocheck profile), and compares the two with diffoscope; its
# report lands in /var/tmp/reprotest-out. The chroot is the check's own, so
# it may get a locale and a user for the variations. JOBS is the build's
# parallel=; the first build runs on half of the CPUs, the second on more.
reprotest_in_chroot() {  # reprotest_in_chroot DSC JOBS
    local dsc=$1 jobs=$2 version variations
    . scripts/packages.sh
    # sudo, through which reprotest changes the user and the host name
    require_packages "${packages_reprotest[@]}" sudo
    sed -i 's/^# *\(et_EE.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
    locale-gen
    version=$(dpkg-query -W -f '${Version}' reprotest)
    variations=('--vary=-user_group,-domain_host')
    if dpkg --compare-versions "$version" ge 0.7.30; then
        id kartello-builder >/dev/null 2>&1 || useradd --create-home kartello-builder
        # What a Debian system has and a minimal chroot lacks: fusermount
        # finds its mounts in /etc/mtab, and sudo looks the host name up.
        [ -e /etc/mtab ] || ln -s ../proc/self/mounts /etc/mtab
        grep -qw "$(hostname)" /etc/hosts 2>/dev/null || echo "127.0.1.1 $(hostname)" >>/etc/hosts
        variations=('--vary=user_group.available+=kartello-builder:kartello-builder' '--vary=domain_host.use_sudo=1')
    fi
    echo "reprotest $version: ${variations[*]}"
    rm -rf /var/tmp/reprotest /var/tmp/reprotest-out
    # Both builds' temporary files go here, the other user's too.
    mkdir -m 1777 /var/tmp/reprotest
    # Left to itself reprotest moves the clock in one run of two only.
    TMPDIR=/var/tmp/reprotest DEB_BUILD_OPTIONS=parallel=$jobs reprotest --verbosity 1 \
        --min-cpus $(((jobs + 1) / 2)) --store-dir /var/tmp/reprotest-out "${variations[@]}" \
        --vary=time.faketimes+=+398days+7hours+13minutes \
        "--vary=environment.variables+=DEB_BUILD_OPTIONS=nocheck parallel=$jobs;DEB_BUILD_PROFILES=nocheck" \
        "$dsc" -- null
}

# reprotest on the source package check_package made; its first build's
# .deb has to be that one too, which was built from a copy of the tracked
# files rather than from the source package.
check_reprotest() {  # check_reprotest ROOT LOG
    local root=$1 log=$2 first dsc built again major minor report=/var/tmp/reprotest-out
    first=$(echo "$root"/root/kartello/build/package/kartello_*.deb)
    dsc=$(echo "$root"/root/kartello/build/package/kartello_*.dsc)
    # The other user's disorderfs opens /dev/fuse, which a Debian system
    # lets everyone open; where this machine's is root's alone, the chroot
    # gets a node of its own for the same device, in this script's mount
    # namespace, and the machine's stays as it is.
    if [ -c /dev/fuse ] && [ "$(stat -c %a /dev/fuse)" != 666 ]; then
        read -r major minor < <(stat -c '%t %T' /dev/fuse)
        rm -f "$root/var/tmp/fuse"
        mknod -m 666 "$root/var/tmp/fuse" c $((0x$major)) $((0x$minor))
        mount --bind "$root/var/tmp/fuse" "$root/dev/fuse"
        mounted+=("$root/dev/fuse")
    fi
    run_in_chroot "$root" "$log" bash -c "set -euo pipefail; $(declare -f reprotest_in_chroot); reprotest_in_chroot \"\$@\"" bash \
        "${dsc#"$root"}" "$(nproc)" || {
        [ ! -s "$root$report/experiment-1.diffoscope.out" ] ||
            head -n 60 "$root$report/experiment-1.diffoscope.out" >>"$log"
        return 1
    }
    built=$(sha256sum <"$first" | cut -d' ' -f1)
    again=$(awk -v name="./$(basename "$first")" '$2 == name { print $1 }' "$root$report/SHA256SUMS")
    if [ "$built" != "$again" ]; then
        echo "check: reprotest's .deb is ${again:-missing}, ./build.sh package's $built" >>"$log"
        return 1
    fi
    echo "check: reprotest found no differences; its .deb is ./build.sh package's, $built" >>"$log"
    detail="no differences, $(sed -n 's/^reprotest \([^:]*\): .*/\1/p' "$log" | tail -n 1)"
    grep -q '^reprotest [^:]*: --vary=-user_group' "$log" && detail+=", user and host name not varied"
    return 0
}

# The installed package's own tests, by autopkgtest from this machine, in a
# second minimal chroot of the release that holds only what they install:
# a package a test needs and debian/tests/control leaves out fails there.
# They run as a user of that chroot. Reads suite and aptopt from
# check_suite.
check_autopkgtest() {  # check_autopkgtest ROOT LOG
    local root=$1 log=$2 testbed=$1-testbed out=$1-autopkgtest package=$1/root/kartello/build/package status=0
    remove_chroot "$testbed"
    rm -rf "$out"
    mmdebstrap --variant=minbase --customize-hook='chroot "$1" useradd --create-home kartello-player' \
        "${aptopt[@]}" "$suite" "$testbed" "$mirror" >>"$log" 2>&1 || return 1
    mount_in "$testbed"
    autopkgtest --apt-upgrade --user kartello-player --timeout-test=600 --output-dir "$out" \
        "$package"/kartello_*.deb "$package"/kartello_*.dsc -- chroot "$testbed" >>"$log" 2>&1 || status=$?
    [ ! -f "$out/summary" ] || detail=$(sed 's/  */ /g' "$out/summary" | paste -sd, | sed 's/,/, /g')
    return "$status"
}

minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# check_step NAME CHECK ROOT LOG: runs the step NAME in ROOT by CHECK; adds
# its result, what CHECK left in detail, the packages it added and its time
# to line, and clears ok when it failed. installed holds the count of
# packages in ROOT.
check_step() {
    local name=$1 check=$2 root=$3 log=$4 start=$SECONDS before=$installed detail=
    echo "== $name" >>"$log"
    if "$check" "$root" "$log"; then line+=" $name ok"; else line+=" $name FAILED"; ok=no; fi
    installed=$(packages_in "$root")
    line+=" (${detail:+$detail; }+$((installed - before)) packages, $(minutes $((SECONDS - start))))"
}

# check_suite SUITE: sets line to the release's result; fails if any step did.
check_suite() {
    local suite=$1 root=$dir/$1 log=$dir/$1.log base installed ok=yes
    local aptopt=() include=git,ca-certificates
    line="$suite (${release[$suite]:-?}):"
    : >"$log"
    # An unstable mirror snapshot's Release file may be past its Valid-Until.
    [ "${suite%+desktop}" != sid ] || aptopt=(--aptopt='Acquire::Check-Valid-Until "false"')
    [ "$suite" = "${suite%+desktop}" ] || include+=$(printf ',%s' "${packages_desktop_fonts[@]}")
    remove_chroot "$root"
    if ! mmdebstrap --variant=minbase --include="$include" "${aptopt[@]}" \
        "${suite%+desktop}" "$root" "$mirror" >>"$log" 2>&1; then
        line+=" mmdebstrap failed"; return 1
    fi
    git clone -q --no-checkout "$checkout" "$root/root/kartello" >>"$log" 2>&1
    git -C "$root/root/kartello" checkout -q --detach "$commit" >>"$log" 2>&1
    mount_in "$root"
    base=$(packages_in "$root")

    installed=$base
    check_step "./build.sh run" check_run "$root" "$log"
    line+=","
    # A desktop's fonts change what the windows' texts are drawn in, and so
    # what the README's two commands test; the package's own build, its
    # reproducibility and its installed tests do not depend on them.
    if [ "$suite" = "${suite%+desktop}" ]; then
        check_step "./build.sh package" check_package "$root" "$log"
        line+=","
        check_step reprotest check_reprotest "$root" "$log"
        line+=","
    fi
    check_step "./build.sh test" check_test "$root" "$log"
    if [ "$suite" = "${suite%+desktop}" ]; then
        line+=","
        check_step autopkgtest check_autopkgtest "$root" "$log"
    fi
    line+=", $((installed - base)) packages added in all"
    line+="; appstreamcli $(chroot "$root" appstreamcli --version 2>/dev/null | sed 's/.* //')"

    cleanup
    [ "$remove" = no ] || { remove_chroot "$root"; remove_chroot "$root-testbed"; }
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

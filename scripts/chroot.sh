# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks in chroots share: their command line, their folder and
# mirror, and the chroots, mounted, run in, unmounted and removed; bash,
# sourced by check-debian.sh and check-architectures.sh, which run as root.
# shellcheck shell=bash
# shellcheck disable=SC2034  # remove, dir, commit and mirror are the caller's

# check_command_line DEFAULT_DIR USAGE ARGS...: the checks' command line,
# [--remove] [DIR]; sets remove (yes or no) and dir, and calls the function
# USAGE on anything else.
check_command_line() {
    local default=$1 usage=$2
    shift 2
    remove=no
    dir=
    while [ $# -gt 0 ]; do
        case "$1" in
            --remove) remove=yes ;;
            -h|--help|-*) "$usage" ;;
            *) [ -z "$dir" ] || "$usage"; dir=$1 ;;
        esac
        shift
    done
    dir=${dir:-$default}
}

# check_as_root CHECKOUT: stops unless run as root; sets commit to the
# checkout's HEAD, which git reads whoever owns the checkout.
check_as_root() {
    [ "$(id -u)" -eq 0 ] || { echo "$0: run it as root: it makes chroots and mounts in them." >&2; exit 1; }
    export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$1"
    commit=$(git -C "$1" rev-parse HEAD)
}

# check_dir_and_mirror: makes dir, absolute from then on, and holds its lock
# while the script runs; sets mirror to KARTELLO_CHECK_MIRROR or else this
# machine's (scripts/packages.sh).
check_dir_and_mirror() {
    mirror=${KARTELLO_CHECK_MIRROR:-$(debian_mirror)} ||
        { echo "$0: no Debian mirror in apt's sources of this machine; set KARTELLO_CHECK_MIRROR." >&2; exit 1; }
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
    exec 9>"$dir/.lock"
    flock -n 9 || { echo "$0: another check is using $dir." >&2; exit 1; }
}

# own_mount_namespace SCRIPT ARGS...: runs the script again in a mount
# namespace of its own, unless it already runs in one, so that what it
# mounts vanishes with it however it ends; unmount_all unmounts it all the
# same as soon as a chroot is done with.
own_mount_namespace() {
    if [ -z "${KARTELLO_CHECK_NAMESPACE:-}" ]; then
        KARTELLO_CHECK_NAMESPACE=1 exec unshare --mount --propagation private -- "$@"
    fi
}

mounted=()
# The command running in a chroot: each is started in a process group of
# its own, which is its pid, so that it is ended with all it started.
chroot_pid=

mount_in() {  # mount_in ROOT
    local root=$1 path
    for path in /proc /sys /dev /dev/pts /dev/shm; do
        mount --bind "$path" "$root$path"
        mounted+=("$root$path")
    done
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mounted+=("$root/tmp")
}

# unmount_all: ends the command running in a chroot, with all it started,
# and unmounts what mount_in mounted, the last first.
unmount_all() {
    if [ -n "$chroot_pid" ]; then
        kill -KILL -- "-$chroot_pid" 2>/dev/null || true
        wait "$chroot_pid" 2>/dev/null || true
        chroot_pid=
    fi
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
    mounted=()
}

# Removes a chroot, refusing while anything is mounted in it: removing
# through a bind mount would remove the machine's own files.
remove_chroot() {  # remove_chroot ROOT
    local root=$1
    [ -e "$root" ] || return 0
    if findmnt -rn -o TARGET | grep -q "^$root\(/\|$\)"; then
        echo "$0: something is still mounted under $root; not removing it." >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}

packages_in() { chroot "$1" dpkg-query -W -f '${db:Status-Abbrev}\n' | grep -c '^ii'; }

# in_chroot ROOT LOG [NAME=VALUE...] COMMAND...: starts COMMAND in the
# checkout in ROOT, /root/kartello, as root in a fresh login's environment,
# in the background; sets chroot_pid. LANG names C.UTF-8, the one UTF-8
# locale a minimal Debian has; without it the game warns that it falls back
# to it.
in_chroot() {
    local root=$1 log=$2
    shift 2
    setsid chroot "$root" /usr/bin/env -i -C /root/kartello \
        PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb LANG=C.UTF-8 "$@" >>"$log" 2>&1 &
    chroot_pid=$!
}

# run_in_chroot ROOT LOG [NAME=VALUE...] COMMAND...: the same, to its end;
# its exit status. A wait, unlike a command in the foreground, gives way to
# a signal.
run_in_chroot() {
    local status=0
    in_chroot "$@"
    wait "$chroot_pid" || status=$?
    chroot_pid=
    return "$status"
}

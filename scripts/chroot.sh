# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks' chroots, mounted, run in, unmounted and removed; bash, sourced
# by check-debian.sh and check-architectures.sh, which run as root.
# shellcheck shell=bash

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

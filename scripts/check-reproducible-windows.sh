#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the same commit gives the same Windows files, byte for byte:
# builds Kartello.exe, the zip and the installer twice from the commit the
# checkout is at (HEAD; changes not committed are left out), each in a
# clone of its own in another folder, the second with its clock 27 hours
# and 17 minutes ahead (faketime), in another time zone and under another
# umask, and compares the three. Where they differ it names the file and
# its first differing byte, and shows what diffoscope finds.
#   scripts/check-reproducible-windows.sh [--keep]
# Both builds use the static Qt that ./build.sh windows keeps in the cache
# (and build it there first if it is not there). The clones go in a folder
# under $TMPDIR, removed at the end unless --keep is given or a file
# differs. Run it as root or through sudo, like ./build.sh windows; it
# installs faketime and diffoscope when they are missing.
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0="$checkout"
. "$checkout/scripts/packages.sh"

keep=no
case "$*" in
"") ;;
--keep) keep=yes ;;
*) echo "usage: $0 [--keep]" >&2; exit 2 ;;
esac

require_packages --build-deps "${packages_windows[@]}" "${packages_reproducible[@]}"
run_as_sudo_user "$checkout/scripts/check-reproducible-windows.sh" "$@"

commit=$(git -C "$checkout" rev-parse HEAD)
version=$(kartello_version)
work=$(mktemp -d "${TMPDIR:-/tmp}/kartello-reproducible.XXXXXX")
finish() {
    local status=$?
    if [ "$keep" = no ] && [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "The two builds are kept in $work"; fi
}
trap finish EXIT

# The files a player downloads, and the game as it is in them.
results=(
    "Kartello-$version-windows-x64.zip"
    "Kartello-$version-setup.exe"
    "stage/Kartello-$version-windows-x64/Kartello.exe"
)

# build FOLDER [COMMAND PREFIX...]: clones the commit into FOLDER and builds
# its Windows files there, its output in FOLDER.log.
build() {
    local dir=$1 start=$SECONDS
    shift
    git clone -q --no-checkout "$checkout" "$dir"
    git -C "$dir" checkout -q --detach "$commit"
    if ! "$@" "$dir/scripts/build-windows.sh" --deliverables >"$dir.log" 2>&1; then
        tail -n 30 "$dir.log" >&2
        echo "The build in $dir failed; its output is in $dir.log" >&2
        exit 1
    fi
    echo "Built in $dir in $((SECONDS - start)) s"
}

echo "Building the Windows files of $commit twice, in $work"
# The two folders differ in name and in length, as the paths a compiler
# might write into the program would. The C.UTF-8 locale is the one every
# Debian has besides C and POSIX.
build "$work/first" env TZ=UTC LC_ALL=C
# faketime moves the clock alone: by default it would also shift the times
# that stat reads back from some of the files (not from others), a
# difference no real clock makes.
build "$work/second-build-elsewhere" sh -c 'umask 002; exec "$@"' sh \
    env NO_FAKE_STAT=1 faketime -f +98220 env TZ=Pacific/Kiritimati LC_ALL=C.UTF-8

failed=0
for file in "${results[@]}"; do
    first=$work/first/build-windows/$file
    second=$work/second-build-elsewhere/build-windows/$file
    if difference=$(cmp -- "$first" "$second" 2>&1); then
        echo "same: $file ($(sha256sum <"$first" | cut -d' ' -f1))"
        continue
    fi
    failed=1
    difference=${difference##*differ: byte }
    echo "DIFFERS: $file, first at byte ${difference%%,*} (counted from 1)" >&2
    if command -v diffoscope >/dev/null; then
        # The report of a large program can be long: its start says where.
        timeout 600 diffoscope --no-progress --text - "$first" "$second" 2>&1 | head -n 60 >&2 || true
    fi
done
[ "$failed" -eq 0 ] || { echo "The two builds of $commit differ." >&2; exit 1; }
echo "The Windows files of $commit are the same in both builds."

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the same commit gives the same Windows files, byte for byte:
# reprotest builds Kartello.exe, the zip and the installer twice from the
# commit the checkout is at (HEAD; changes not committed are left out), the
# second time with its variations, and compares the three with diffoscope.
#   scripts/check-reproducible-windows.sh [--keep]
# It varies the environment, the build path, the kernel's name, address
# space randomisation, the number of CPUs, the clock (27 hours and 17
# minutes ahead), the order of the files in each folder, HOME, the locale
# (et_EE.UTF-8, made in a folder of the run's own), PATH, the time zone and
# the umask. Not the user, nor the host name: both builds take the static Qt
# that ./build.sh windows keeps in the user's own cache (and builds there
# first if it is not there). Another user has none, and reprotest changes
# the host name by making the build root in a user namespace, whose cache is
# root's. (Debian 12's reprotest 0.7.23 would change the user and the host
# name through "sudo -h localhost", which sudo refuses: Debian bug
# #1108550.) A machine without FUSE (/dev/fuse) keeps the files' order, and
# the script says so.
# The run goes in a folder under $TMPDIR, removed at the end unless --keep
# is given or a file differs. Run it as root or through sudo, like
# ./build.sh windows; it installs reprotest and what its variations need
# when they are missing.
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

require_packages --build-deps "${packages_windows[@]}" "${packages_reprotest[@]}"
run_as_sudo_user "$checkout/scripts/check-reproducible-windows.sh" "$@"

commit=$(git -C "$checkout" rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/kartello-reproducible.XXXXXX")
finish() {
    local status=$?
    if [ "$keep" = no ] && [ "$status" -eq 0 ]; then rm -rf "$work"; else echo "The two builds are kept in $work"; fi
}
trap finish EXIT

# The files a player downloads, and the game as it is in them.
results="build-windows/Kartello-*-windows-x64.zip build-windows/Kartello-*-setup.exe"
results+=" build-windows/stage/Kartello-*-windows-x64/Kartello.exe"

git clone -q --no-checkout "$checkout" "$work/source"
git -C "$work/source" checkout -q --detach "$commit"

# reprotest's other locale, made here rather than in the machine's own list.
mkdir "$work/locales"
localedef -i et_EE -f UTF-8 "$work/locales/et_EE.UTF-8"
export LOCPATH=$work/locales
# Left to itself reprotest moves the clock in one run of two only.
variations=('--vary=-user_group,-domain_host' '--vary=time.faketimes+=+1day+3hours+17minutes')
if [ ! -c /dev/fuse ]; then
    echo "No /dev/fuse here: the files' order is not varied."
    variations+=(--vary=-fileordering)
fi
jobs=$(nproc)

echo "Building the Windows files of $commit twice with reprotest, in $work"
status=0
TMPDIR=$work reprotest --verbosity 1 --min-cpus $(((jobs + 1) / 2)) --store-dir "$work/out" "${variations[@]}" \
    -c 'scripts/build-windows.sh --deliverables' "$work/source" "$results" -- null >"$work/reprotest.log" 2>&1 ||
    status=$?
grep '^INFO:reprotest:build "\|variation:' "$work/reprotest.log" || true
if [ "$status" -ne 0 ]; then
    # diffoscope's report where the files differ, else how the build failed;
    # a large program's report is long, and its start says where.
    if [ -s "$work/out/experiment-1.diffoscope.out" ]; then
        head -n 60 "$work/out/experiment-1.diffoscope.out" >&2
    else
        tail -n 40 "$work/reprotest.log" >&2
    fi
    echo "The two builds of $commit differ, or one failed (reprotest's status $status); its log is $work/reprotest.log." >&2
    exit 1
fi
sed 's/^\([0-9a-f]*\)  \.\/\(.*\)/same: \2 (\1)/' "$work/out/SHA256SUMS"
echo "The Windows files of $commit are the same in both builds."

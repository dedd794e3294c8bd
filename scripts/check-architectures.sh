#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kartello for arm64 and s390x on Debian 12 with Debian's cross
# toolchains and runs its whole test suite under qemu-user, and builds,
# checks and plays the arm64 Debian package; as root, in a chroot.
set -euo pipefail

default_dir=/var/tmp/kartello-architectures
arguments=("$@")
usage() {
    cat >&2 <<EOF
usage: $0 [--remove] [DIR]

Checks the commit the checkout is at (HEAD; changes not committed are left
out) on the architectures Debian builds it for beside this machine's, on
Debian 12 (bookworm). It makes a minimal chroot with mmdebstrap
(--variant=minbase) from this machine's apt mirror, with this machine's
architecture and the checked ones, clones the checkout into it and, as
root there:
  the .deb      installs crossbuild-essential-arm64 and the build
                dependencies debian/control names (apt-get build-dep -a
                arm64), builds the package with dpkg-buildpackage -a arm64
                (with nocheck, as Debian's cross builds: the build machine
                cannot run the target's tests, which follow under qemu),
                counts its pictures and icons and runs lintian on it; then
                installs it with apt and its arm64 libraries, and under
                qemu-aarch64-static its game prints its version and plays
                the default round in an empty folder, over AT-SPI
                (tests/accessibility/atspi_round.sh);
  each ARCH     builds the tree with cmake/toolchains/TRIPLET.cmake and
                runs every test through qemu-user (tests/run_ctest.sh; for
                arm64 with PackageTest on the .deb), and draws the pictures
                once more with the target's own tool under qemu
                (KARTELLO_DRAW_ON_TARGET), which must be the ones drawn
                natively, byte for byte. CommandLineTests, which Debian
                12's qemu 7.2 cannot run (it skips), runs once more under
                bookworm-backports' qemu, unpacked in /opt/qemu-backports
                and never installed.
It prints one line for each, the reason of each skipped test, and a
summary, and exits with 0 only if all passed. Run it as root; it installs
mmdebstrap here when it is missing. Nothing is installed on this machine
for another architecture, and qemu's binfmt handlers are not registered.

The chroot goes in DIR, by default $default_dir, a few GB with its
builds. Every run makes it afresh, removing the one an earlier run left;
it is kept after the run, to be looked into (chroot DIR/bookworm, after
mounting /proc, /sys and /dev in it), unless --remove is given. The log
of each step is DIR/STEP.log.

Environment: KARTELLO_CHECK_ARCHITECTURES (default "arm64 s390x"; the
first is the one whose .deb is checked), KARTELLO_CHECK_MIRROR (default
the first mirror of apt's sources here).
EOF
    exit 2
}

checkout=$(cd "$(dirname "$0")/.." && pwd)
. "$checkout/scripts/chroot.sh"
check_command_line "$default_dir" usage "$@"
read -r -a architectures <<<"${KARTELLO_CHECK_ARCHITECTURES:-arm64 s390x}"
deb_architecture=${architectures[0]}
check_as_root "$checkout"
own_mount_namespace "$0" "${arguments[@]}"

. "$checkout/scripts/packages.sh"
require_packages "${packages_check_architectures[@]}"

native=$(dpkg --print-architecture)
for architecture in "${architectures[@]}"; do
    [ "$architecture" != "$native" ] ||
        { echo "$0: this machine is $native already; check the others from here." >&2; exit 1; }
done
check_dir_and_mirror
root=$dir/bookworm
trap unmount_all EXIT
trap 'exit 130' INT TERM

minutes() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# in_tree LOG COMMAND...: runs the shell commands in the chroot's checkout,
# with scripts/packages.sh sourced, to their end.
in_tree() {
    local log=$1
    shift
    run_in_chroot "$root" "$log" bash -c "set -euo pipefail; . scripts/packages.sh; $*"
}

# The architecture's packages of packages_cross.
cross_packages() {  # cross_packages ARCH
    local spec
    for spec in "${packages_cross[@]}"; do echo "${spec//@/$1}"; done
}

# check_deb LOG: builds, checks, installs and plays the .deb; sets line.
check_deb() {
    local log=$1 arch=$deb_architecture qemu before count infos
    line="$arch .deb:"
    before=$(packages_in "$root")
    # Nothing but the cross toolchain and what debian/control names, and
    # without the package's own tests, which the build machine cannot run:
    # as Debian's cross builds build it. This machine runs them under qemu
    # below.
    in_tree "$log" "require_packages crossbuild-essential-$arch &&" \
        "DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -q -a $arch -Pnocheck ./ &&" \
        "DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -a $arch -Pnocheck -us -uc -j\$(nproc) --post-clean" ||
        { line+=" dpkg-buildpackage -a $arch FAILED"; return 1; }
    qemu=$(chroot "$root" dpkg-architecture -a "$arch" -q DEB_HOST_GNU_CPU 2>/dev/null)
    deb=$(echo "$root"/root/kartello_*_"$arch".deb)
    dsc=$(echo "$root"/root/kartello_*.dsc)
    [ -f "$deb" ] && [ -f "$dsc" ] || { line+=" dpkg-buildpackage made no .deb and .dsc"; return 1; }
    line+=" dpkg-buildpackage -a $arch -Pnocheck from a fresh clone (+$(($(packages_in "$root") - before)) packages)"
    count=$(dpkg-deb -c "$deb" | grep -c '/share/games/kartello/cards/[^/]*\.bmp$') || true
    line+=", $count pictures"
    [ "$count" -eq 52 ] || { line+=" (not 52)"; return 1; }
    count=$(dpkg-deb -c "$deb" | grep -c '/share/icons/hicolor/.*\.png$') || true
    line+=" and $count icons"
    [ "$count" -eq 4 ] || { line+=" (not 4)"; return 1; }

    # The package as a player installs it, with its Recommends; the tests'
    # tools for the round and lintian.
    before=$(packages_in "$root")
    in_tree "$log" "require_packages \"\${packages_test[@]}\" qemu-user-static &&" \
        "DEBIAN_FRONTEND=noninteractive apt-get install -y -q /root/${deb##*/}" ||
        { line+=", installing it FAILED"; return 1; }
    in_tree "$log" "lintian -I --pedantic --fail-on error,warning /root/${deb##*/} /root/${dsc##*/}" \
        "| tee /root/lintian.txt" || { line+=", lintian FAILED"; return 1; }
    infos=$(grep -o '^[IP]: [^ ]* [^ ]*' "$root/root/lintian.txt" | cut -d' ' -f1,3 | sort -u | paste -sd, -) || true
    line+=", lintian: no error or warning${infos:+ (tags: $infos)}"
    line+="; installed (+$(($(packages_in "$root") - before)) packages)"
    in_tree "$log" "qemu-$qemu-static -L / /usr/games/Kartello --version >/root/version" ||
        { line+=", qemu-$qemu-static /usr/games/Kartello --version FAILED"; return 1; }
    line+=", qemu-$qemu-static: \"$(cat "$root/root/version")\""
    in_tree "$log" "KARTELLO_EMULATOR='qemu-$qemu-static;-L;/'" \
        "tests/accessibility/atspi_round.sh --elsewhere /usr/games/Kartello tests/accessibility/expected_round.json" ||
        { line+=", the default round FAILED"; return 1; }
    line+=", the default round played"
}

# A count from the opening of ctest's JUnit report: tests="N" and so on.
junit_count() {  # junit_count REPORT ATTRIBUTE
    sed -z -n "s/.*<testsuite[^>]*[[:space:]]$2=\"\\([0-9]*\\)\".*/\\1/p" "$1"
}

# check_architecture ARCH LOG: the tree for ARCH, its whole suite under
# qemu-user, and the pictures drawn by the target's tool; sets line and
# reasons.
check_architecture() {
    local arch=$1 log=$2 triplet qemu build drawn package=() report tests failures skipped same=0 files=0 file
    triplet=$(chroot "$root" dpkg-architecture -a "$arch" -q DEB_HOST_MULTIARCH 2>/dev/null)
    qemu=qemu-$(chroot "$root" dpkg-architecture -a "$arch" -q DEB_HOST_GNU_CPU 2>/dev/null)-static
    build=/root/build-$arch
    drawn=/root/drawn-$arch
    line="$arch:"
    reasons=
    in_tree "$log" "require_packages --build-deps \"\${packages_test[@]}\"" \
        "$(cross_packages "$arch" | tr '\n' ' ')" ||
        { line+=" installing its packages FAILED"; return 1; }
    if [ "$arch" = "$deb_architecture" ] && [ -n "${deb:-}" ]; then
        package=("-DKARTELLO_PACKAGE_DEB=/root/${deb##*/}" "-DKARTELLO_PACKAGE_DSC=/root/${dsc##*/}")
    fi
    # The faces of a Debian desktop, as ./build.sh test unpacks them.
    in_tree "$log" "fetch_fonts /root/test-fonts \"\${packages_desktop_fonts[@]}\"" ||
        { line+=" fetching the desktop's fonts FAILED"; return 1; }
    in_tree "$log" "cmake -S . -B $build -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/$triplet.cmake" \
        "-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARTELLO_WERROR=ON ${package[*]}" \
        "-DKARTELLO_TEST_FACES_DIR=/root/test-fonts/root/usr/share/fonts &&" \
        "cmake --build $build --parallel \$(nproc)" ||
        { line+=" the build FAILED"; return 1; }
    local status=0
    in_tree "$log" "tests/run_ctest.sh $build --output-on-failure --parallel \$(nproc)" || status=$?
    report=$root$build/Testing/junit.xml
    [ -f "$report" ] || { line+=" ctest wrote no report"; return 1; }
    tests=$(junit_count "$report" tests)
    failures=$(junit_count "$report" failures)
    skipped=$(junit_count "$report" skipped)
    line+=" $tests tests through $qemu:"
    line+=" $((tests - failures - skipped)) passed, $skipped skipped, $failures failed"
    # SkipReasons.cmake's list, below ctest's summary.
    reasons=$(sed -n '/^Why they were skipped:$/,$p' "$log" | tail -n +2)

    # CommandLineTests starts the game from under the emulator, which
    # Debian 12's qemu 7.2 cannot (it skips, saying why): once more under
    # bookworm-backports' qemu, with this build's emulator options.
    local emulator totals
    emulator=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:STRING=[^;]*//p' "$root$build/CMakeCache.txt")
    emulator="$newer_qemu/${qemu%-static}$emulator"
    in_tree "$log" "KARTELLO_EMULATOR='$emulator' ${emulator//;/ } $build/bin/CommandLineTests | tee /root/commandline" ||
        status=1
    totals=$(sed -n 's/^Totals: \([0-9]* passed, [0-9]* failed, [0-9]* skipped\).*/\1/p' "$root/root/commandline")
    line+="; CommandLineTests under qemu $newer_qemu_version: ${totals:-no totals}"
    [[ $totals == *" 0 failed, 0 skipped" ]] || status=1

    # The same pictures from the target's own tool, under qemu.
    in_tree "$log" "cmake -S . -B $drawn -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/$triplet.cmake" \
        "-DKARTELLO_DRAW_ON_TARGET=ON -DBUILD_TESTING=OFF -DKARTELLO_WERROR=ON &&" \
        "cmake --build $drawn --parallel \$(nproc) --target card_pictures application_icons" ||
        { line+="; drawing under qemu FAILED"; return 1; }
    while IFS= read -r -d '' file; do
        files=$((files + 1))
        cmp -s "$file" "$root$build/${file#"$root$drawn/"}" && same=$((same + 1))
    done < <(find "$root$drawn/bin" "$root$drawn/icons" -type f \( -name '*.bmp' -o -name '*.png' \) -print0)
    line+="; drawn under qemu, $same of $files pictures and icons the same bytes as drawn natively"
    [ "$status" -eq 0 ] && [ "$failures" -eq 0 ] && [ "$files" -eq 56 ] && [ "$same" -eq "$files" ]
}

echo "Checking $commit from $checkout on Debian 12 for ${architectures[*]}, in $root, mirror $mirror"
begin=$SECONDS
remove_chroot "$root"
log=$dir/chroot.log
: >"$log"
start=$SECONDS
chroot_architectures=$native
for architecture in "${architectures[@]}"; do chroot_architectures+=",$architecture"; done
if ! mmdebstrap --variant=minbase --architectures="$chroot_architectures" --include=git,ca-certificates \
    bookworm "$root" "$mirror" >>"$log" 2>&1; then
    echo "FAIL the chroot: mmdebstrap failed; log $log"
    exit 1
fi
git clone -q --no-checkout "$checkout" "$root/root/kartello" >>"$log" 2>&1
git -C "$root/root/kartello" checkout -q --detach "$commit" >>"$log" 2>&1
# The public BMP Suite, where CI lays it, beside the checkout: the decoder
# read on a big-endian machine too. Without it its three tests skip.
bmpsuite=$checkout/../shared/bmpsuite
suite_note="without the BMP Suite"
if [ -d "$bmpsuite" ]; then
    mkdir -p "$root/root/shared"
    cp -a "$bmpsuite" "$root/root/shared/"
    suite_note="with the BMP Suite"
fi
mount_in "$root"
# Debian 12's qemu-user from bookworm-backports, unpacked in a folder of its
# own and not installed, as it would register binfmt handlers.
newer_qemu=/opt/qemu-backports/usr/bin
in_tree "$log" "echo 'deb $mirror bookworm-backports main' >/etc/apt/sources.list.d/backports.list &&" \
    "apt-get update -q && cd /tmp && apt-get download -q -t bookworm-backports qemu-user &&" \
    "dpkg -x qemu-user_*.deb /opt/qemu-backports" ||
    { echo "FAIL the chroot: qemu-user from bookworm-backports could not be unpacked; log $log"; exit 1; }
newer_qemu_version=$(chroot "$root" "$newer_qemu/qemu-aarch64" --version | sed -n '1s/.* version \([^ ]*\).*/\1/p')
echo "ok the chroot: Debian 12 for $chroot_architectures, $(packages_in "$root") packages, $suite_note," \
    "qemu $newer_qemu_version from bookworm-backports; $(minutes $((SECONDS - start)))"

failed=()
deb=
start=$SECONDS
log=$dir/deb-$deb_architecture.log
: >"$log"
if check_deb "$log"; then result=PASS; else result=FAIL; failed+=(".deb"); deb=; fi
echo "$result $line; $(minutes $((SECONDS - start))); log $log"

for architecture in "${architectures[@]}"; do
    start=$SECONDS
    log=$dir/$architecture.log
    : >"$log"
    if check_architecture "$architecture" "$log"; then result=PASS; else result=FAIL; failed+=("$architecture"); fi
    echo "$result $line; $(minutes $((SECONDS - start))); log $log"
    [ -z "$reasons" ] || echo "  skipped, and why:"$'\n'"$reasons"
done

unmount_all
[ "$remove" = no ] || remove_chroot "$root"
total=$(minutes $((SECONDS - begin)))
if [ ${#failed[@]} -eq 0 ]; then
    echo "All passed (the $deb_architecture .deb, ${architectures[*]}) in $total."
else
    echo "${#failed[@]} failed (${failed[*]}) in $total; see their logs."
    exit 1
fi

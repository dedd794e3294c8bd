#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The version is set once, in CMake's project(). Checks that debian/changelog
# and the AppStream metainfo's <releases> both name it as their newest
# release, and that the two lists hold the same releases on the same days:
#   version_test.sh VERSION CHANGELOG METAINFO
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 VERSION CHANGELOG METAINFO" >&2; exit 2; }
version=$1 changelog=$2 metainfo=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
command -v dpkg-parsechangelog >/dev/null ||
    fail "dpkg-parsechangelog is missing (Debian package dpkg-dev; ./build.sh installs it)"

# "VERSION YYYY-MM-DD" per release, newest first. A changelog entry's day is
# the one its own date line names, whatever its time zone.
changelog_releases=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 |
    while IFS= read -r line; do
        case "$line" in
            Version:*) release=${line#Version: } ;;
            Date:*) read -r _ day month year _ <<<"${line#Date: }"
                    echo "$release $(LC_ALL=C date -u -d "$day $month $year" +%F)" ;;
        esac
    done)
metainfo_releases=$( (grep -o '<release [^>]*>' "$metainfo" || true) |
    while IFS= read -r tag; do
        [[ $tag =~ version=\"([^\"]*)\" ]] || fail "$tag has no version"
        release=${BASH_REMATCH[1]}
        [[ $tag =~ date=\"([^\"]*)\" ]] || fail "$tag has no date"
        echo "$release ${BASH_REMATCH[1]}"
    done)
[ "$(grep -c '<release\b' "$metainfo")" -eq "$(grep -c . <<<"$metainfo_releases")" ] ||
    fail "a <release> in $metainfo spans lines or lacks its version or date"

[ "${changelog_releases%% *}" = "$version" ] ||
    fail "debian/changelog's newest release is ${changelog_releases%% *}, project(VERSION) is $version"
[ "${metainfo_releases%% *}" = "$version" ] ||
    fail "the metainfo's newest release is ${metainfo_releases%% *}, project(VERSION) is $version"
[ "$changelog_releases" = "$metainfo_releases" ] ||
    fail "the release lists differ:"$'\n'"debian/changelog:"$'\n'"$changelog_releases"$'\n'"metainfo:"$'\n'"$metainfo_releases"
echo "ok: version $version; releases:"$'\n'"$changelog_releases"

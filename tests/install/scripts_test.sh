#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the set-up scripts read from scripts/packages.sh: the version, as
# project() sets it, the machine's Debian mirror and its source entry, from
# apt's sources in either form, and the packages a Debian control file names.
#   scripts_test.sh VERSION
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 VERSION" >&2; exit 2; }
. "$(dirname "$0")/../../scripts/packages.sh"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ "$(kartello_version)" = "$1" ] || fail "kartello_version says '$(kartello_version)', project() $1"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# mirror_case NAME EXPECTED FILE=CONTENT...: an apt folder of those files;
# EXPECTED empty means that none is found.
mirror_case() {
    local name=$1 expected=$2 apt=$work/$1 got entry status=0
    shift 2
    mkdir -p "$apt/sources.list.d"
    for entry in "$@"; do printf '%b' "${entry#*=}" >"$apt/${entry%%=*}"; done
    got=$(debian_mirror "$apt") || status=$?
    if [ -z "$expected" ]; then
        [ "$status" -ne 0 ] && [ -z "$got" ] || fail "$name: found '$got' where there is no mirror"
    else
        [ "$status" -eq 0 ] && [ "$got" = "$expected" ] || fail "$name: found '$got', expected '$expected'"
    fi
}
mirror_case deb822 http://a.example/debian \
    'sources.list.d/debian.sources=Types: deb\n# a comment\nURIs: http://a.example/debian http://b.example/debian\nSuites: bookworm\n'
mirror_case one-line http://c.example/debian \
    'sources.list=# deb http://commented.example/debian bookworm main\n\ndeb http://c.example/debian bookworm main\n'
mirror_case one-line-with-options http://d.example/debian \
    'sources.list= deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] http://d.example/debian trixie main\n'
mirror_case source-lines-only '' 'sources.list=deb-src http://e.example/debian bookworm main\n'
mirror_case deb822-first http://f.example/debian \
    'sources.list.d/debian.sources=URIs: http://f.example/debian\n' 'sources.list=deb http://g.example/debian sid main\n'
mirror_case deb822-without-uris http://h.example/debian \
    'sources.list.d/debian.sources=Types: deb\nSuites: bookworm\n' 'sources.list=deb http://h.example/debian sid main\n'
mirror_case none ''
mirror_case own-source-entry-passed-over http://k.example/debian \
    'sources.list.d/kartello-deb-src.sources=Types: deb-src\nURIs: http://j.example/debian\n' \
    'sources.list=deb http://k.example/debian sid main\n'

# source_case NAME ENTRY EXPECTED FILE=CONTENT...: the source entry that
# debian_source_entry writes for an apt folder of those files, as the UI
# Automation chroot's and the Windows Qt's set-up take the machine's
# mirror: its name in the folder, or none, and what it says.
source_case() {
    local name=$1 entry=$2 expected=$3 apt=$work/source-$1 got status=0 file
    shift 3
    mkdir -p "$apt/sources.list.d" "$apt/out"
    for file in "$@"; do printf '%b' "${file#*=}" >"$apt/${file%%=*}"; done
    got=$(debian_source_entry "$apt/out" "$apt") || status=$?
    if [ -z "$entry" ]; then
        [ "$status" -ne 0 ] && [ -z "$(ls "$apt/out")" ] || fail "$name: wrote '$got' where there is no mirror"
    elif [ "$status" -ne 0 ] || [ "$got" != "$apt/out/$entry" ]; then
        fail "$name: wrote '$got', expected $entry"
    else
        [ "$(cat "$got")" = "$(printf '%b' "$expected")" ] || fail "$name: $entry says '$(cat "$got")'"
    fi
}
source_case deb822 kartello-deb-src.sources \
    'Types: deb-src\nURIs: http://a.example/debian\nSuites: trixie\n\nTypes: deb-src\nURIs: http://s.example/debian-security' \
    'sources.list.d/debian.sources=# a comment\nTypes: deb\nURIs: http://a.example/debian\nSuites: trixie\n\nTypes: deb\nURIs: http://s.example/debian-security\n'
# A machine with only sources.list, as an older installation or a container
# image has it.
source_case sources-list-alone kartello-deb-src.list \
    'deb-src [signed-by=/k.gpg] http://c.example/debian bookworm main\ndeb-src http://s.example/debian-security bookworm-security main' \
    'sources.list=# deb http://commented.example/debian bookworm main\ndeb [signed-by=/k.gpg] http://c.example/debian bookworm main\ndeb http://s.example/debian-security bookworm-security main\n'
source_case none '' ''

# control_case NAME KEY VALUE FIELD EXPECTED CONTENT: the packages that
# control_packages reads from a deb822 file of that content, one a line, as
# ./build.sh test takes the accessibility round's from debian/tests/control
# and ./build.sh run the package's recommends from debian/control.
control_case() {
    local name=$1 got
    printf '%b' "$6" >"$work/control-$name"
    got=$(control_packages "$work/control-$name" "$2" "$3" "$4" | paste -sd' ')
    [ "$got" = "$5" ] || fail "$name: read '$got', expected '$5'"
}
control_case own-stanza-only Tests round Depends 'xvfb python3-pyatspi' \
    'Tests: version\nDepends: @, curl\n\nTests: round\nDepends: @, xvfb,\n python3-pyatspi\n\nTests: other\nDepends: wget\n'
control_case comments-and-relations Package kartello Recommends 'a|b c d' \
    'Source: kartello\nRecommends: source-field\n\n# the binary package\nPackage: kartello\nRecommends:\n# why a\n a (>= 1.0) | b [amd64],\n c:any <!nocheck>,\n d,\n'
control_case no-such-stanza Tests missing Depends '' 'Tests: round\nDepends: xvfb\n'
control_case field-only-in-another-stanza Tests round Depends '' 'Tests: version\nDepends: xvfb\n\nTests: round\nRestrictions: superficial\n'
control_case last-stanza-without-blank-line Package kartello Depends 'libc6' 'Package: kartello\nDepends: libc6'

[ "$failures" -eq 0 ] || exit 1
echo "PASS"

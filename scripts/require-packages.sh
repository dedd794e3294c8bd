# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the set-up scripts: require_packages [--build-deps[=PROFILES]]
# PKG... makes sure the Debian packages are installed, and with --build-deps
# the build dependencies that the tree's debian/control names too,
# installing the missing ones with apt-get when run as root and otherwise
# naming the exact apt-get line and stopping; tell_as_root gives any other
# line that needs root in the form this user on this machine types it;
# run_as_sudo_user SCRIPT ARGS... then hands the rest of the script to the
# user behind sudo; fetch_fonts unpacks font packages for the tests without
# installing them.
#
# A PKG may name alternatives, "new-name|old-name", where Debian releases
# call one package differently: an installed one satisfies it, and otherwise
# the first that the release has is installed. debian/control writes its
# own alternatives, which apt settles.

# The tree whose debian/control names the build's packages.
kartello_tree=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The installed alternative of SPEC, if there is one.
installed_alternative() {
    local p
    for p in ${1//|/ }; do
        [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] && { echo "$p"; return 0; }
    done
    return 1
}

# The first alternative of SPEC that apt can install on this release. apt
# knows only the releases of its last update, so run it after one.
available_alternative() {
    local p candidate
    for p in ${1//|/ }; do
        candidate=$(apt-cache policy "$p" 2>/dev/null | sed -n 's/^ *Candidate: //p')
        [ -n "$candidate" ] && [ "$candidate" != "(none)" ] && { echo "$p"; return 0; }
    done
    return 1
}

# tell_as_root WHAT COMMAND...: asks the user to do WHAT by running the
# commands, one after the other, as root: through sudo where there is one. A
# minimal Debian has no sudo, and there the line is for a root shell.
tell_as_root() {
    local what=$1 line="" step prefix=""
    shift
    # Root types the line as it is; another user through sudo where there is
    # one, and otherwise in a root shell.
    if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then prefix="sudo "; fi
    for step in "$@"; do
        line+="${line:+ && }$prefix$step"
    done
    if [ "$(id -u)" -eq 0 ] || [ -n "$prefix" ]; then
        echo "$what with:" >&2
    else
        echo "$what as root (su - opens a root shell) with:" >&2
    fi
    echo "  $line" >&2
}

# unmet_build_deps [-P PROFILES]: says which of debian/control's build
# dependencies, with those build profiles active, are not installed, and
# fails when all are; dpkg-checkbuilddeps (dpkg-dev) tells, and where it is
# missing, so is at least build-essential, which brings it.
unmet_build_deps() {
    local report
    command -v dpkg-checkbuilddeps >/dev/null || { echo "build-essential, dpkg-dev and the rest"; return 0; }
    report=$(dpkg-checkbuilddeps "$@" "$kartello_tree/debian/control" 2>&1) && return 1
    echo "${report##*: }"
}

require_packages() {
    local missing=() names=() spec p apt=(apt-get -o DPkg::Lock::Timeout=900)
    local build_deps=no unmet='' profiles=() steps=()
    case ${1:-} in
    --build-deps) build_deps=yes; shift ;;
    --build-deps=*) build_deps=yes; profiles=(-P "${1#*=}"); shift ;;
    esac
    if [ "$build_deps" = yes ]; then unmet=$(unmet_build_deps "${profiles[@]}") || build_deps=no; fi
    for spec in "$@"; do
        # Two needs may name one package.
        [[ " ${missing[*]} " == *" $spec "* ]] && continue
        installed_alternative "$spec" >/dev/null || missing+=("$spec")
    done
    [ "$build_deps" = no ] && [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        # Another install may hold dpkg's lock for a while: wait for it
        # rather than fail.
        DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -q
        if [ "$build_deps" = yes ]; then
            echo "Installing the build dependencies that debian/control names (missing: $unmet)"
            DEBIAN_FRONTEND=noninteractive "${apt[@]}" build-dep -y -q --no-install-recommends \
                "${profiles[@]}" "$kartello_tree"
        fi
        [ ${#missing[@]} -gt 0 ] || return 0
        for spec in "${missing[@]}"; do
            p=$(available_alternative "$spec") ||
                { echo "None of the Debian packages ${spec//|/, } can be installed here." >&2; exit 1; }
            names+=("$p")
        done
        echo "Installing missing Debian packages: ${names[*]}"
        DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -q --no-install-recommends "${names[@]}"
    else
        steps=("apt-get update")
        if [ "$build_deps" = yes ]; then
            echo "Kartello's build lacks what debian/control names: $unmet" >&2
            steps+=("apt-get build-dep -y --no-install-recommends ${profiles[*]:+${profiles[*]} }$(printf %q "$kartello_tree")")
        fi
        # The lists may be older than the release; a name apt does not know
        # yet is printed as its first alternative, the current name.
        for spec in "${missing[@]}"; do
            names+=("$(available_alternative "$spec" || echo "${spec%%|*}")")
        done
        [ ${#names[@]} -eq 0 ] || steps+=("apt-get install -y --no-install-recommends ${names[*]}")
        tell_as_root "Kartello needs these Debian packages. Install them" "${steps[@]}"
        exit 1
    fi
}

# Only the packages need root. Run through sudo, a script goes on as the user
# who called it, so that the checkout gets no root-owned folders and no
# window or benchmark runs as root; runuser keeps the environment sudo passed
# on, the display's included. A plain root login goes on as root.
run_as_sudo_user() {
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        exec runuser -u "$SUDO_USER" -- "$@"
    fi
}

# fetch_fonts FOLDER PKG...: the files of the font packages PKG, and of the
# font packages each depends on (a transitional name brings the package it
# names), unpacked under FOLDER/root from .debs that apt-get download fetches
# into FOLDER/debs: for tests that measure text in faces the machine need
# not have, and must not change its fonts for. They are fetched again only
# when apt offers other versions. As root, a fetch that fails updates apt's
# lists once and tries again; another user is told to.
fetch_fonts() {
    local folder=$1 names wanted deb
    shift
    mapfile -t names < <({
        printf '%s\n' "$@"
        apt-cache depends --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances "$@" |
            sed -n 's/^ *Depends: \(fonts-[^ <>]*\)$/\1/p'
    } | sort -u)
    wanted=$(apt-cache policy "${names[@]}" | sed -n 's/^\([^ ].*\):$/\1/p; s/^ *Candidate: / /p' | paste -d '' - -)
    [ "$(cat "$folder/versions" 2>/dev/null)" != "$wanted" ] || return 0
    rm -rf "$folder"
    mkdir -p "$folder/debs"
    if ! (cd "$folder/debs" && apt-get download -q -o APT::Sandbox::User="$(id -un)" "${names[@]}"); then
        if [ "$(id -u)" -ne 0 ]; then
            tell_as_root "apt's lists are older than the release's packages. Update them" "apt-get update"
            return 1
        fi
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q
        (cd "$folder/debs" && apt-get download -q -o APT::Sandbox::User=root "${names[@]}") || return 1
    fi
    for deb in "$folder"/debs/*.deb; do
        dpkg-deb -x "$deb" "$folder/root"
    done
    echo "$wanted" >"$folder/versions"
}

# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the set-up scripts: require_packages PKG... makes sure the Debian
# packages are installed, installing the missing ones with apt-get when run as
# root and otherwise naming the exact apt-get line and stopping;
# run_as_sudo_user SCRIPT ARGS... then hands the rest of the script to the
# user behind sudo.
require_packages() {
    local missing=() p status
    for p in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing missing Debian packages: ${missing[*]}"
        # Another install may hold dpkg's lock for a while: wait for it
        # rather than fail.
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
    else
        echo "Kartello needs these Debian packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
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

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kartello and runs its benchmarks: each of our costs is printed as a
# ratio to a peer or a floor measured in the same run. The in-process ones
# (decoding, deck, round) come from kartello_bench; start-up and memory from
# bench/outside.py, which starts the game's own executable of a Release build
# against the bare program of the same build, and plays it by keys. Memory is
# measured on the offscreen platform and on X11, on a private Xvfb display
# with openbox managing the windows, as a player's desktop would.
#   bench/run.sh [kartello_bench flags...]   e.g. --benchmark_filter=decode
# KARTELLO_OUTSIDE_RUNS="STARTUP MEMORY" sets outside.py's counts of runs.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/packages.sh
. support/private_xvfb.sh
require_packages --build-deps=nocheck "${packages_bench_build[@]}" "${packages_bench_run[@]}"
run_as_sudo_user "$PWD/bench/run.sh" "$@"

# kartello_bench, and the game as it is shipped beside the bare program,
# which outside.py measures (their presets say how each is built).
for preset in bench bench-release; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)"
done
shipped=$PWD/build-bench-release/bin
outside=$PWD/bench/outside.py
cd build-bench/bin

work=$(mktemp -d)
xvfb_pid= wm_pid=
cleanup() {
    stop_private_openbox
    stop_private_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# On a display of its own, so that runs beside other X servers never share
# one; the windows measured are managed from the first.
start_private_xvfb "$work" || { echo "bench/run.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=$xvfb_display
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_private_openbox "$work" || { echo "bench/run.sh: openbox did not start" >&2; exit 1; }
# A session bus of its own, so that neither the game nor the bare program
# starts one that outlives the run.
dbus-run-session -- ./kartello_bench "$@"
# shellcheck disable=SC2086  # two counts, or none for its defaults
dbus-run-session -- /usr/bin/python3 "$outside" "$shipped/Kartello" "$shipped/kartello_bare" "$shipped" \
    ${KARTELLO_OUTSIDE_RUNS:-}

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kartello as ./build.sh run does and runs its benchmarks: each of our
# costs is printed as a ratio to a peer or a floor measured in the same run.
#   bench/run.sh [kartello_bench flags...]   e.g. --startup_runs=21
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/require-packages.sh
require_packages cmake make g++ qt6-base-dev qt6-svg-dev 'kdegames-card-data|kdegames-card-data-kf5' \
    libbenchmark-dev libstb-dev fonts-dejavu-core
run_as_sudo_user "$PWD/bench/run.sh" "$@"

# The build type the game is played with, so that the figures are the game's.
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARTELLO_WERROR=ON \
    -DKARTELLO_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target kartello_bench
cd build-bench/bin
exec ./kartello_bench "$@"
